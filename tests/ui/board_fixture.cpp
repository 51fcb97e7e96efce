/*
 * Runs a real board window for a test and works out the pictures it should show. Message boxes and
 * computer moves reach the test through process-wide hooks, set for a case and put back in
 * TearDown. Cells are numbered down the columns, cell = column * 8 + row, and the conversions
 * between cells, pixels and text rows rest on that.
 */
#include "board_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/module.h"
#include "platform/winres/dib.h"
#include "res/resource.h"
#include "tests/support/program_windows.h"
#include "ui/results_store.h"

void PrintTo(const NullImage& image, std::ostream* os) {
  *os << image.width << " by " << image.height << " picture";
}

void PrintTo(const TRect& rect, std::ostream* os) {
  *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

int BoxScript::Answer(const MessageBoxCall& call) {
  boxes.push_back(call);
  // onBox runs before an answer is taken, so it may still add one to answers.
  if (onBox) onBox(call);
  // The low four bits name the buttons and icon flags lie above them, so 0x24, Yes/No with a
  // question icon, gives 4, which is MB_YESNO.
  if ((call.type & 0x0Fu) != MB_YESNO) return IDOK;
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << call.text;
    return IDNO;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

namespace {

Chooser& CurrentChooser() {
  static Chooser chooser;
  return chooser;
}

int ScriptedChooser(char piece, char* board, int pieceCount, int depthLimit) {
  return CurrentChooser()(piece, board, pieceCount, depthLimit);
}

}  // namespace

void UseChooser(Chooser chooser) {
  CurrentChooser() = std::move(chooser);
  ComputerMoveChooser = ScriptedChooser;
}

void ScriptedBoxTest::SetUp() {
  ConfigDirTest::SetUp();
  SetMessageBoxAnswerer([this](const MessageBoxCall& call) { return script_.Answer(call); });
}

// The store keeps what it could not write for the rest of the process; each case starts as a
// new process would.
void ScriptedBoxTest::TearDown() {
  // The hook captures this, so it has to go before the fixture does.
  SetMessageBoxAnswerer({});
  ForgetUnwrittenForTests();
  ConfigDirTest::TearDown();
}

void BoardTest::StartWindow() {
  app_ = std::make_unique<TApplication>("Brisol");
  board_ = new RecordingBoard;
  frame_ = BoardFrame(*app_, board_);
  ASSERT_TRUE(frame_->Create());
  frame_->Show(SW_SHOWNORMAL);
  Pump();
  const TRect board = null_display::Geometry(BoardElement());
  ASSERT_EQ(board.Width(), 192);
  ASSERT_EQ(board.Height(), 192);
  started_ = true;
}

void BoardTest::TearDown() {
  // The application goes while the script and the configuration directory are still in place. The
  // engine is put back before the slot is emptied, since calling an empty std::function throws.
  app_.reset();
  ComputerMoveChooser = ChooseMove;
  CurrentChooser() = nullptr;
  ScriptedBoxTest::TearDown();
}

// Writes the window's state directly, without playing moves, so the last move it remembers is
// still the one really played. Without the repaint and Pump the screen would keep the old
// position.
void BoardTest::SetPosition(const Board& cells) {
  Cells() = cells;
  Access::PieceCount(*board_) = CountPieces(cells);
  Access::GameOver(*board_) = false;
  board_->Invalidate(false);
  Pump();
}

void BoardTest::Click(TPoint point) const {
  null_display::Click(BoardElement(), point);
}

void BoardTest::ClickCell(int cell) const {
  Click(CellCentre(cell));
}

void BoardTest::PostClickCell(int cell) const {
  null_display::PostClick(BoardElement(), CellCentre(cell));
}

namespace {

class CheckRecorder : public TCommandEnabler {
 public:
  explicit CheckRecorder(unsigned id) : TCommandEnabler(id) {}
  void Enable(bool) override {}
  void SetCheck(int state) override { check = state; }
  int check = -1;
};

}  // namespace

std::vector<int> BoardTest::LevelChecks() const {
  std::vector<int> checks;
  for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT}) {
    CheckRecorder recorder(id);
    EXPECT_TRUE(frame_->RouteCommandEnable(recorder));
    checks.push_back(recorder.check);
  }
  return checks;
}

// Cell 19 is column 19 / 8 = 2 and row 19 % 8 = 3, so its centre is (60, 84).
TPoint CellCentre(int cell) {
  return TPoint{cell / 8 * 24 + 12, cell % 8 * 24 + 12};
}

// Turns text written row by row into the board's column order: the character at index 19, row 2
// and column 3, lands in cell 3 * 8 + 2 = 26. Fewer than 64 characters make at() throw; further
// ones are ignored.
Board BoardFromRows(const std::string& text) {
  Board cells;
  cells.fill(' ');
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const char c = text.at(static_cast<std::size_t>(row * 8 + column));
      cells[static_cast<std::size_t>(column * 8 + row)] = c == '.' ? ' ' : c;
    }
  }
  return cells;
}

int CountPieces(const Board& cells) {
  int count = 0;
  for (char c : cells) count += c != ' ';
  return count;
}

NullImage ExpectedPicture(char piece) {
  const std::uint16_t id = piece == 'B' ? IDB_PERSON : piece == 'W' ? IDB_COMPUTER : IDB_EMPTY;
  static const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  const std::optional<ResourceBytes> bytes = module.FindResource(RT_BITMAP, id);
  EXPECT_TRUE(bytes.has_value());
  const std::optional<DibImage> dib = DecodeDib(bytes.value_or(ResourceBytes()));
  EXPECT_TRUE(dib.has_value());
  if (!dib) return NullImage();
  NullImage picture(dib->width, dib->height);
  for (int y = 0; y < dib->height; ++y) {
    for (int x = 0; x < dib->width; ++x) {
      DibColour c = dib->palette.at(dib->Pixel(x, y));
      // One chain, so a pixel is replaced at most once and a desktop colour is not matched again.
      // Colours outside the chain stay as decoded.
      if (c == DibColour{192, 192, 192})
        c = kNullFace;
      else if (c == DibColour{0, 0, 0})
        c = kNullText;
      else if (c == DibColour{128, 128, 128})
        c = kNullShadow;
      else if (c == DibColour{255, 255, 255})
        c = kNullHighlight;
      else if (c == DibColour{255, 0, 255})
        c = kNullFrame;
      picture.pixels[static_cast<std::size_t>(y * picture.width + x)] = RgbOf(c);
    }
  }
  return picture;
}

NullImage CellOf(const NullImage& image, int cell) {
  const int left = cell / 8 * 24;
  const int top = cell % 8 * 24;
  return image.Part(TRect(left, top, left + 24, top + 24));
}

NullImage BoardTest::BoardOnScreen() const {
  return null_display::Pixels(BoardElement());
}
