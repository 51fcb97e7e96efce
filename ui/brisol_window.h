#pragma once
// The board window: draws the 8 by 8 board from three cell pictures, takes the person's
// clicks as moves, runs the computer's turn, announces and records each result and starts
// the next game. It also owns the level and the counters of this run's results. It is a grid of
// cells, named "Board", to the keyboard and to screen readers, which can press a cell as a click
// does; each move and each new game (with the computer's opening move, or "Your move.") is
// announced to them, and so are a press on a taken cell (whose piece is there), which a click
// ignores without a word, and the level when it is chosen, which also describes the frame. Letter
// keys read the board out on demand (ui/board_reading.h): L the last move again, R and C the
// focus cell's row and column, B the whole board, T the open lines of four.

#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/cell_grid.h"
#include "platform/window.h"

class TBitmap;

// The engine call the computer's moves go through: ChooseMove, unless a test puts another
// chooser here.
using TMoveChooser = int (*)(char piece, char* board, int pieceCount, int depthLimit);
extern TMoveChooser ComputerMoveChooser;

class TBrisolWindow : public TWindow, public TCellGrid {
 public:
  TBrisolWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  ~TBrisolWindow() override;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void SetupWindow() override;
  void EvLButtonDown(unsigned modKeys, const TPoint& point) override;

  // The board as a grid: "Board", 8 columns and 8 rows, a cell named "column 4, row 4: green
  // ring", and a press that is the person's move on that cell.
  std::string GridName() const override;
  int GridColumns() const override;
  int GridRows() const override;
  TRect GridCellRect(int column, int row) const override;
  std::string GridCellText(int column, int row) const override;
  void GridCellPressed(int column, int row) override;
  bool GridLetter(char letter, int column, int row) override;

  bool HandleCommand(unsigned id) override;
  bool HandleCommandEnable(TCommandEnabler& ce) override;

  // This run's results; the Statistics dialog reads them and clears them.
  int SessionYouWon = 0;
  int SessionDrawn = 0;
  int SessionIWon = 0;

 private:
  friend struct TBrisolWindowTestAccess;
  static const TResponseTable<TBrisolWindow> ResponseTable;

  void NewGame();
  // The person's move on `cell`, from a click or a press; ignored while busy or on a taken cell.
  void PersonMove(int cell);
  // Puts `piece` on `cell` and has it drawn and its new name known.
  void PlacePiece(int cell, char piece);
  // Adds string `textId`, or the move on `cell`, to what is announced next; SpeakNews
  // announces it.
  void NoteNews(unsigned textId);
  void NoteMove(unsigned textId, int cell);
  void SpeakNews();
  // Announces the level and describes the frame by it.
  void TellLevel();
  std::string Text(unsigned textId) const;
  void ComputerMove();
  // Records a result in the file and in `counter`, shows string `textId` as a box of `type`,
  // and starts the next game.
  void AnnounceResult(const char* key, int& counter, unsigned textId, unsigned type);
  // Tells the person, once while it lasts, that the level and results cannot be saved, where
  // and why; the game goes on. A write that succeeds later ends it.
  void TellStoreTrouble();
  // At the end, once: the level and results the file could not take are kept beside it, or
  // (`kept` false) lost.
  void TellResultsKeptAside(bool kept);
  // Shows string `textId` in a box of `type` owned by this window and returns the answer.
  // Without an application object nobody can be asked, and the answer is No.
  int ShowMessage(unsigned textId, unsigned type);
  void InvalidateCell(int cell);
  void ShowWaitCursor(bool wait);

  void CmBeginner();
  void CmIntermediate();
  void CmExpert();
  void CmStatistics();
  void CeBeginner(TCommandEnabler& ce);
  void CeIntermediate(TCommandEnabler& ce);
  void CeExpert(TCommandEnabler& ce);

  // The cell pictures, none when they could not be loaded.
  std::unique_ptr<TBitmap> PersonBitmap;
  std::unique_ptr<TBitmap> ComputerBitmap;
  std::unique_ptr<TBitmap> EmptyBitmap;
  Board Cells{};
  bool Busy = false;
  bool ComputerFirst = true;
  int PieceCount = 0;
  bool GameOver = true;
  int Level = 1;
  // The moves and the new game not yet announced, and the last told, which L says again.
  std::string UnspokenNews;
  std::string LastNews;
  // Whether the person has been told that the store cannot write.
  bool StoreTroubleTold = false;
};
