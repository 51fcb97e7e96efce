#include "ui/brisol_window.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "res/resource.h"
#include "ui/board_geometry.h"
#include "ui/board_reading.h"
#include "ui/results_store.h"
#include "ui/spoken_board.h"
#include "ui/stats_dialog.h"

TMoveChooser ComputerMoveChooser = ChooseMove;

namespace {

constexpr char kPerson = 'B';
constexpr char kComputer = 'W';
constexpr char kBlank = ' ';

TRect CellRect(int cell) {
  const int left = cell / kBoardCells * kCellSize;
  const int top = cell % kBoardCells * kCellSize;
  return TRect(left, top, left + kCellSize, top + kCellSize);
}

// The search depth of a level. A level the file holds that is none of the three is searched
// as the default level is, so it cannot make the computer think for minutes.
int DepthLimit(int level) {
  switch (level) {
    case 0:
      return 0;
    case 2:
      return 3;
    default:
      return 1;
  }
}

// How the level reads; a level the file holds that is none of the three is played, and so
// read, as the default level.
unsigned LevelTextId(int level) {
  switch (level) {
    case 0:
      return IDS_LEVELBEGINNER;
    case 2:
      return IDS_LEVELEXPERT;
    default:
      return IDS_LEVELINTERMEDIATE;
  }
}

// The three cell pictures, made with the desktop's 3-D colours as they are now.
struct CellBitmaps {
  std::unique_ptr<TBitmap> empty;
  std::unique_ptr<TBitmap> person;
  std::unique_ptr<TBitmap> computer;
};

// Nothing when any of the three bitmap resources is missing or damaged.
std::optional<CellBitmaps> LoadCellBitmaps(const TModule& module) {
  std::optional<TDib> empty = TDib::Load(module, IDB_EMPTY);
  std::optional<TDib> person = TDib::Load(module, IDB_PERSON);
  std::optional<TDib> computer = TDib::Load(module, IDB_COMPUTER);
  if (!empty || !person || !computer) return std::nullopt;
  const unsigned allColours =
      TDib::MapFace | TDib::MapText | TDib::MapShadow | TDib::MapHighlight | TDib::MapFrame;
  empty->MapUIColors(allColours);
  person->MapUIColors(allColours);
  computer->MapUIColors(allColours);
  return CellBitmaps{std::make_unique<TBitmap>(*empty), std::make_unique<TBitmap>(*person),
                     std::make_unique<TBitmap>(*computer)};
}

// The text `textId` says about the store's trouble: "%1" the file, "%2" the cause.
std::string StoreTroubleText(const TApplication& application, unsigned textId,
                             const StoreTrouble& trouble) {
  const unsigned causeId = [&trouble] {
    switch (trouble.cause) {
      case StoreTrouble::Cause::kNoPlace:
        return IDS_SAVENOPLACE;
      case StoreTrouble::Cause::kNoLock:
        return IDS_SAVENOLOCK;
      case StoreTrouble::Cause::kUnreadable:
        return IDS_SAVEUNREADABLE;
      case StoreTrouble::Cause::kReadOnly:
        return IDS_SAVEREADONLY;
      case StoreTrouble::Cause::kTooLarge:
        return IDS_SAVETOOLARGE;
      case StoreTrouble::Cause::kBusy:
        return IDS_SAVEBUSY;
      case StoreTrouble::Cause::kNotWritten:
        break;
    }
    return IDS_SAVENOTWRITTEN;
  }();
  return FillIn(
      application.LoadString(textId),
      {trouble.path.empty() ? kProfileFileName : trouble.path, application.LoadString(causeId)});
}

}  // namespace

const TResponseTable<TBrisolWindow> TBrisolWindow::ResponseTable = {
    {CM_NEWGAME, &TBrisolWindow::NewGame},
    {CM_BEGINNER, &TBrisolWindow::CmBeginner, &TBrisolWindow::CeBeginner},
    {CM_INTERMEDIATE, &TBrisolWindow::CmIntermediate, &TBrisolWindow::CeIntermediate},
    {CM_EXPERT, &TBrisolWindow::CmExpert, &TBrisolWindow::CeExpert},
    {CM_STATISTICS, &TBrisolWindow::CmStatistics},
};

bool TBrisolWindow::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TWindow::HandleCommand(id);
}

bool TBrisolWindow::HandleCommandEnable(TCommandEnabler& ce) {
  return ResponseTable.CommandEnable(*this, ce) || TWindow::HandleCommandEnable(ce);
}

TBrisolWindow::TBrisolWindow(TWindow* parent, const char* title, TModule* module)
    : TWindow(parent, title, module) {
  // The first NewGame sets up the position; until then the board is empty.
  Cells.fill(kBlank);
  TApplication* application = GetApplication();
  std::optional<CellBitmaps> pictures = application ? LoadCellBitmaps(*application) : std::nullopt;
  if (pictures) {
    EmptyBitmap = std::move(pictures->empty);
    PersonBitmap = std::move(pictures->person);
    ComputerBitmap = std::move(pictures->computer);
  } else if (application) {
    // The element does not exist yet, so the box has no owner and blocks the application.
    application->MessageBox(nullptr, "Unable to load bitmaps.", nullptr, MB_OK);
    application->PostQuitMessage(0);
  }
  Level = LoadLevel();
}

TBrisolWindow::~TBrisolWindow() {
  Destroy(0);
  // What could not be written during the run is written now, the window being gone; what still
  // cannot be is kept beside the file for the next run.
  if (!WritePending(kExitLockWait)) TellResultsKeptAside(KeepPendingAside());
}

void TBrisolWindow::SetupWindow() {
  TWindow::SetupWindow();
  Describe(*this, Text(LevelTextId(Level)));
  NewGame();
}

void TBrisolWindow::Paint(TDC& dc, bool, TRect& rect) {
  if (!PersonBitmap || !ComputerBitmap || !EmptyBitmap) return;
  TMemoryDC personDC(*PersonBitmap);
  TMemoryDC computerDC(*ComputerBitmap);
  TMemoryDC emptyDC(*EmptyBitmap);
  for (int cell = 0; cell < kBoardCells * kBoardCells; ++cell) {
    const TRect cellRect = CellRect(cell);
    // A cell that only touches the edge of the update rectangle is left alone.
    if (cellRect.right > rect.left && cellRect.left < rect.right && cellRect.bottom > rect.top &&
        cellRect.top < rect.bottom) {
      const TDC& picture = Cells[static_cast<std::size_t>(cell)] == kPerson     ? personDC
                           : Cells[static_cast<std::size_t>(cell)] == kComputer ? computerDC
                                                                                : emptyDC;
      dc.BitBlt(cellRect.left, cellRect.top, kCellSize, kCellSize, picture, 0, 0, SRCCOPY);
    }
  }
}

// A click is the person's move on the cell under it.
void TBrisolWindow::EvLButtonDown(unsigned modKeys, const TPoint& point) {
  if (Busy) return;
  TWindow::EvLButtonDown(modKeys, point);
  // Points left of or above the board divide to 0 and must not land on its first cells.
  if (point.x < 0 || point.y < 0) return;
  const int column = point.x / kCellSize;
  const int row = point.y / kCellSize;
  if (column >= kBoardCells || row >= kBoardCells) return;
  PersonMove(column * kBoardCells + row);
}

std::string TBrisolWindow::GridName() const {
  return Text(IDS_BOARDNAME);
}

int TBrisolWindow::GridColumns() const {
  return kBoardCells;
}

int TBrisolWindow::GridRows() const {
  return kBoardCells;
}

TRect TBrisolWindow::GridCellRect(int column, int row) const {
  return CellRect(column * kBoardCells + row);
}

std::string TBrisolWindow::GridCellText(int column, int row) const {
  if (column < 0 || row < 0 || column >= kBoardCells || row >= kBoardCells) return "";
  return SpokenCell(GetModule(), Cells, column * kBoardCells + row);
}

// A press from the keyboard or a screen reader is a click on the cell. Its player cannot see
// that a cell is taken, so the screen reader says so, and whose piece is there, where a click is
// silently ignored.
void TBrisolWindow::GridCellPressed(int column, int row) {
  if (column < 0 || row < 0 || column >= kBoardCells || row >= kBoardCells) return;
  const int cell = column * kBoardCells + row;
  const char piece = Cells[static_cast<std::size_t>(cell)];
  if (!Busy && piece != kBlank) {
    Announce(*this, SpokenMove(GetModule(),
                               piece == kPerson ? IDS_TAKENBYPERSON : IDS_TAKENBYCOMPUTER, cell));
    return;
  }
  PersonMove(cell);
}

// The board at a keystroke, for a player who cannot see it.
bool TBrisolWindow::GridLetter(char letter, int column, int row) {
  std::string reading;
  switch (letter) {
    case 'L':
      reading = LastNews;
      break;
    case 'R':
      reading = RowReading(GetModule(), Cells, row);
      break;
    case 'C':
      reading = ColumnReading(GetModule(), Cells, column);
      break;
    case 'B':
      reading = BoardReading(GetModule(), Cells);
      break;
    case 'T':
      reading = OpenLinesReading(GetModule(), Cells);
      break;
    default:
      return false;
  }
  if (!reading.empty()) Announce(*this, reading);
  return true;
}

void TBrisolWindow::PersonMove(int cell) {
  if (Busy) return;
  if (Cells[static_cast<std::size_t>(cell)] != kBlank) return;

  PlacePiece(cell, kPerson);
  NoteMove(IDS_PERSONMOVED, cell);
  Busy = true;
  // The person's piece reaches the screen before the computer starts to think; clicks and
  // New dispatched here find the window busy.
  if (TApplication* application = GetApplication()) application->PumpWaitingMessages();

  if (IsWinningCell(cell, Cells.data())) {
    AnnounceResult(kYouWon, SessionYouWon, IDS_YOUWIN, MB_OK);
    return;
  }
  if (PieceCount == kBoardCells * kBoardCells) {
    AnnounceResult(kDrawn, SessionDrawn, IDS_DRAW, MB_ICONEXCLAMATION);
    return;
  }
  ShowWaitCursor(true);
  ComputerMove();
  Busy = false;
  ShowWaitCursor(false);
  SpeakNews();
}

void TBrisolWindow::PlacePiece(int cell, char piece) {
  Cells[static_cast<std::size_t>(cell)] = piece;
  ++PieceCount;
  InvalidateCell(cell);
  GridCellChanged(*this, cell / kBoardCells, cell % kBoardCells);
}

std::string TBrisolWindow::Text(unsigned textId) const {
  const TModule* module = GetModule();
  return module ? module->LoadString(textId) : std::string();
}

void TBrisolWindow::NoteNews(unsigned textId) {
  if (!UnspokenNews.empty()) UnspokenNews += ' ';
  UnspokenNews += Text(textId);
}

void TBrisolWindow::NoteMove(unsigned textId, int cell) {
  if (!UnspokenNews.empty()) UnspokenNews += ' ';
  UnspokenNews += SpokenMove(GetModule(), textId, cell);
}

void TBrisolWindow::SpeakNews() {
  if (UnspokenNews.empty()) return;
  Announce(*this, UnspokenNews);
  LastNews = std::move(UnspokenNews);
  UnspokenNews.clear();
}

void TBrisolWindow::TellLevel() {
  const std::string text = Text(LevelTextId(Level));
  Announce(*this, text);
  Describe(*this, text);
}

void TBrisolWindow::NewGame() {
  if (Busy) return;
  if (!GameOver && ShowMessage(IDS_CONFIRMNEWGAME, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  GameOver = false;
  const Board previous = Cells;
  Cells.fill(kBlank);
  PieceCount = 0;
  Invalidate(false);
  for (int cell = 0; cell < kBoardCells * kBoardCells; ++cell)
    if (previous[static_cast<std::size_t>(cell)] != kBlank)
      GridCellChanged(*this, cell / kBoardCells, cell % kBoardCells);
  // "New game. Computer: column 4, row 4." or "New game. Your move."
  NoteNews(IDS_NEWGAMESTARTED);
  if (ComputerFirst) {
    Busy = true;
    ShowWaitCursor(true);
    ComputerMove();
    Busy = false;
    ShowWaitCursor(false);
  } else {
    NoteNews(IDS_YOURMOVE);
  }
  SpeakNews();
  ComputerFirst = !ComputerFirst;
}

void TBrisolWindow::ComputerMove() {
  // The engine plays its trial moves on a copy, so the window's position never changes
  // half-way.
  Board scratch = Cells;
  const int cell = ComputerMoveChooser(kComputer, scratch.data(), PieceCount, DepthLimit(Level));
  if (cell < 0 || cell >= kBoardCells * kBoardCells ||
      Cells[static_cast<std::size_t>(cell)] != kBlank) {
    ShowMessage(IDS_ILLEGALMOVE, MB_ICONEXCLAMATION);
    return;
  }
  PlacePiece(cell, kComputer);
  NoteMove(IDS_COMPUTERMOVED, cell);
  if (IsWinningCell(cell, Cells.data())) {
    AnnounceResult(kIWon, SessionIWon, IDS_IWIN, MB_ICONEXCLAMATION);
  } else if (PieceCount == kBoardCells * kBoardCells) {
    AnnounceResult(kDrawn, SessionDrawn, IDS_DRAW, MB_ICONEXCLAMATION);
  }
}

void TBrisolWindow::AnnounceResult(const char* key, int& counter, unsigned textId, unsigned type) {
  AddResult(key);
  ++counter;
  TellStoreTrouble();
  ShowMessage(textId, type);
  // Busy is cleared first, so the next game is never refused.
  GameOver = true;
  Busy = false;
  NewGame();
}

int TBrisolWindow::ShowMessage(unsigned textId, unsigned type) {
  // The moves that led here are heard before the box.
  SpeakNews();
  TApplication* application = GetApplication();
  if (!application) return IDNO;
  const std::string text = application->LoadString(textId);
  return application->MessageBox(this, text.c_str(), nullptr, type);
}

void TBrisolWindow::TellStoreTrouble() {
  const StoreTrouble trouble = CurrentStoreTrouble();
  if (!trouble.cannotWrite) {
    StoreTroubleTold = false;
    return;
  }
  if (StoreTroubleTold) return;
  StoreTroubleTold = true;
  TApplication* application = GetApplication();
  if (!application) return;
  const std::string text = StoreTroubleText(*application, IDS_CANNOTSAVE, trouble);
  // The frame owns the box, as it owns the result's box that follows.
  TWindow* mainWindow = application->GetMainWindow();
  SpeakNews();
  application->MessageBox(mainWindow ? mainWindow : this, text.c_str(), nullptr,
                          MB_OK | MB_ICONEXCLAMATION);
}

void TBrisolWindow::TellResultsKeptAside(bool kept) {
  TApplication* application = GetApplication();
  if (!application) return;
  const std::string text = StoreTroubleText(*application, kept ? IDS_RESULTSKEPT : IDS_RESULTSLOST,
                                            CurrentStoreTrouble());
  // The window is gone: the box stands alone.
  application->MessageBox(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void TBrisolWindow::InvalidateCell(int cell) {
  InvalidateRect(CellRect(cell), false);
}

// The wait cursor goes on the main window, whose client area the board fills.
void TBrisolWindow::ShowWaitCursor(bool wait) {
  TApplication* application = GetApplication();
  TWindow* mainWindow = application ? application->GetMainWindow() : nullptr;
  (mainWindow ? mainWindow : this)->SetCursor(nullptr, wait ? IDC_WAIT : IDC_ARROW);
}

// The level commands change the level first and write it second; the game goes on.
void TBrisolWindow::CmBeginner() {
  Level = 0;
  SaveLevel(0);
  TellLevel();
  TellStoreTrouble();
}

void TBrisolWindow::CmIntermediate() {
  Level = 1;
  SaveLevel(1);
  TellLevel();
  TellStoreTrouble();
}

void TBrisolWindow::CmExpert() {
  Level = 2;
  SaveLevel(2);
  TellLevel();
  TellStoreTrouble();
}

void TBrisolWindow::CmStatistics() {
  TStatsDialog dialog(this, IDD_STATISTICS);
  dialog.Execute();
  // Its Clear may have found the file unwritable.
  TellStoreTrouble();
}

// The three levels are one choice: each item shows its check mark when it is the level.
void TBrisolWindow::CeBeginner(TCommandEnabler& ce) {
  ce.SetRadioCheck(Level == 0);
}

void TBrisolWindow::CeIntermediate(TCommandEnabler& ce) {
  ce.SetRadioCheck(Level == 1);
}

void TBrisolWindow::CeExpert(TCommandEnabler& ce) {
  ce.SetRadioCheck(Level == 2);
}
