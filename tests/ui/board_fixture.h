#pragma once
// The board window hosted as the client of a main frame, on the program's resources, with a
// configuration directory of its own, scripted answers to message boxes and a chooser in
// place of the engine where a test needs one, on the null display: what the window draws is
// read back from it, and the clicks and keys are injected there.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/null/null_display.h"
#include "tests/support/config_dir.h"
#include "ui/brisol_window.h"

// A picture in a failure message: its size, not its bytes.
void PrintTo(const NullImage& image, std::ostream* os);
void PrintTo(const TRect& rect, std::ostream* os);

// The window's private state, for setting up positions and checking the turn.
struct TBrisolWindowTestAccess {
  static Board& Cells(TBrisolWindow& w) { return w.Cells; }
  static int& PieceCount(TBrisolWindow& w) { return w.PieceCount; }
  static bool& GameOver(TBrisolWindow& w) { return w.GameOver; }
  static bool Busy(const TBrisolWindow& w) { return w.Busy; }
  static bool ComputerFirst(const TBrisolWindow& w) { return w.ComputerFirst; }
  static int Level(const TBrisolWindow& w) { return w.Level; }
  static bool HasBitmaps(const TBrisolWindow& w) {
    return w.PersonBitmap && w.ComputerBitmap && w.EmptyBitmap;
  }
};
using Access = TBrisolWindowTestAccess;

// A board window that remembers the update rectangles it was asked to paint.
class RecordingBoard : public TBrisolWindow {
 public:
  RecordingBoard() : TBrisolWindow(nullptr, "", nullptr) {}
  void Paint(TDC& dc, bool erase, TRect& rect) override {
    painted.push_back(rect);
    TBrisolWindow::Paint(dc, erase, rect);
  }
  std::vector<TRect> painted;
};

// Message boxes go to a script: each is recorded, `onBox` sees it while it is "up", and the
// answer is IDOK for a box with only OK and the next of `answers` for a Yes/No box.
struct BoxScript {
  std::vector<MessageBoxCall> boxes;
  std::deque<int> answers;
  std::function<void(const MessageBoxCall&)> onBox;
  int Answer(const MessageBoxCall& call);
};

// A configuration directory of the test's own, and every message box answered by `script_`.
class ScriptedBoxTest : public ConfigDirTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  BoxScript script_;
};

// The application, its main frame and the board window as its client, created and shown.
class BoardTest : public ScriptedBoxTest {
 protected:
  void TearDown() override;
  // Makes the application and the window; tests that need a file first call it themselves.
  void StartWindow();

  THandle BoardElement() const { return board_->GetHandle(); }
  // The board as the screen shows it now: the pixels last put on the (null) screen, not a
  // fresh rendering of the window, so a cell that was never asked to repaint shows what it
  // showed before. Waiting paint requests are dispatched first, as any message loop does.
  NullImage BoardOnScreen() const;
  // Dispatches what waits, as the message loop does.
  void Pump() const { app_->PumpWaitingMessages(); }
  // The cursor the board shows now (IDC_...), 0 for none yet.
  unsigned BoardCursor() const {
    const std::optional<TCursor> cursor = null_display::Cursor(BoardElement());
    if (!cursor) return 0;
    return *cursor == TCursor::Wait ? IDC_WAIT : IDC_ARROW;
  }
  Board& Cells() const { return Access::Cells(*board_); }
  int PieceCount() const { return Access::PieceCount(*board_); }
  // Puts `cells` on the board as the game in progress, with the piece count to match.
  void SetPosition(const Board& cells);

  // A left-button press and release at `point` (client coordinates), delivered at once.
  void Click(TPoint point) const;
  void ClickCell(int cell) const;
  // The same press, queued to be delivered when messages are next dispatched.
  void PostClickCell(int cell) const;
  bool RouteCommand(unsigned id) const { return frame_->RouteCommand(id); }
  // The check state each level item's enabler sets, -1 for none.
  std::vector<int> LevelChecks() const;

  std::unique_ptr<TApplication> app_;
  TFrameWindow* frame_ = nullptr;
  RecordingBoard* board_ = nullptr;
  bool started_ = false;
};

// Replaces the engine for one test: `chooser` answers every computer move.
using Chooser = std::function<int(char piece, char* board, int pieceCount, int depthLimit)>;
void UseChooser(Chooser chooser);

TPoint CellCentre(int cell);
// A board of blanks with `text` laid out as 8 rows of 8 (row r, column c = text[r * 8 + c]),
// '.' for a blank.
Board BoardFromRows(const std::string& text);
int CountPieces(const Board& cells);

// The picture a cell holding `piece` must show: the bitmap decoded from the resources with its
// grey, black, white and magenta entries replaced by the test desktop's colours.
NullImage ExpectedPicture(char piece);
// The 24 by 24 pixels of `cell` in `image`.
NullImage CellOf(const NullImage& image, int cell);
