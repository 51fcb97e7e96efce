// A modal run blocks the board's window on every driver, because the window layer refuses what
// comes to a blocked window whatever the driver lets through: here, on the null driver, which
// lets everything through. While a result box or the Statistics dialog is up, a click, a key, a
// menu command and an assistive tool's press or move of the focus change nothing, and the
// pointer over the board is the arrow; when the run ends, the board has the keyboard and its own
// cursor back, and a press is a move again, announced as one.
#include <functional>
#include <vector>

#include "board_fixture.h"
#include "platform/windowing/element.h"
#include "res/resource.h"
#include "ui/stats_dialog.h"

namespace {

TEST_F(BoardTest, WhileABoxOrStatisticsIsUpTheBoardTakesNothingAndAfterwardsAPressIsAMove) {
  StartWindow();
  // The window layer's own boxes, not the script's.
  SetMessageBoxAnswerer({});
  frame_->SetCursor(nullptr, IDC_WAIT);
  const Board opening = Cells();
  TWindow::TElement& board = board_->Element();
  const std::vector<std::function<void()>> runs = {
      [&] { app_->MessageBox(board_, "I Win!", nullptr, MB_ICONEXCLAMATION); },
      [&] { TStatsDialog(board_, IDD_STATISTICS).Execute(); },
  };
  for (const auto& run : runs) {
    unsigned cursorWhileUp = 0;
    bool tried = false;
    null_display::Post([&] {
      cursorWhileUp = BoardCursor();
      ClickCell(1);
      board.Key(TKeyChord{TKey::Space});
      board.Key(TKeyChord{TKey::Left});
      board.grid->Press(0, 2);
      board.grid->MoveFocus(5, 5);
      null_display::Command(frame_->GetHandle(), CM_NEWGAME);
      tried = true;
      null_display::Key(TKeyChord{TKey::Escape});
    });
    null_display::TakeAccessibleNotes();
    run();
    EXPECT_TRUE(tried);
    EXPECT_EQ(cursorWhileUp, static_cast<unsigned>(IDC_ARROW));
    EXPECT_EQ(Cells(), opening);
    EXPECT_EQ(board.grid->FocusIndex(), 27);
    EXPECT_TRUE(script_.boxes.empty()) << "New asked its question";
    EXPECT_TRUE(null_display::Focused(BoardElement())) << "the keyboard did not come back";
    EXPECT_EQ(BoardCursor(), static_cast<unsigned>(IDC_WAIT));
  }
  board.grid->Press(0, 1);
  EXPECT_EQ(Cells()[1], 'B');
  bool announced = false;
  for (const NullAccessibleNote& note : null_display::TakeAccessibleNotes())
    announced |= note.event == TAccessibleEvent::Announcement &&
                 note.text.rfind("You: 1 2. Computer: ", 0) == 0;
  EXPECT_TRUE(announced);
}

}  // namespace
