// The application object and its main frame on the null driver: the start-up steps, the
// frame's style and size, where every command ends, the Help box, and the ways a run ends.
#include "ui/app.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/null/null_display.h"
#include "platform/system_metrics.h"
#include "res/resource.h"
#include "tests/support/config_dir.h"
#include "tests/support/embedded_module.h"
#include "tests/support/program_windows.h"
#include "tests/support/resource_patch.h"
#include "ui/brisol_window.h"
#include "ui/results_store.h"

namespace {

constexpr char kHowToPlay[] =
    "The object of Brisol is to be the first player to get five of your pieces in a row. Rows "
    "may be vertical, horizontal or diagonal.";

class AppTest : public AppTestBase {
 protected:
  // What Run does before its loop: the frame made, created and shown; its element.
  static THandle ShowMainWindow(TestApp& app) {
    // InitMainWindow goes first: it makes the frame used below and also rewrites nCmdShow, the
    // value Show then receives.
    app.InitMainWindow();
    app.GetMainWindow()->Create();
    app.GetMainWindow()->Show(app.nCmdShow);
    return app.GetMainWindow()->GetHandle();
  }

  // The level items the Game menu shows checked when it opens.
  static std::vector<unsigned> CheckedLevels(THandle frame) {
    std::vector<unsigned> checked;
    for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT})
      if (null_display::ItemState(frame, id).value_or(TMenuItemState{}).checked)
        checked.push_back(id);
    return checked;
  }
};

TEST_F(AppTest, ShowStateBecomesNormalUnlessHiddenOrMinimizedWithoutActivation) {
  const std::pair<int, int> cases[] = {
      {SW_HIDE, SW_HIDE},
      {SW_SHOWNORMAL, SW_SHOWNORMAL},
      {SW_SHOWMINIMIZED, SW_SHOWNORMAL},
      {SW_SHOWMAXIMIZED, SW_SHOWNORMAL},
      {SW_SHOWNOACTIVATE, SW_SHOWNORMAL},
      {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
      {SW_SHOWDEFAULT, SW_SHOWNORMAL},
  };
  // A fresh application for each pair, because InitMainWindow changes nCmdShow in place. The frame
  // is neither created nor shown here: SW_SHOWMAXIMIZED, for one, has to read SW_SHOWNORMAL as
  // soon as InitMainWindow returns.
  for (const auto& [given, shown] : cases) {
    TestApp app;
    EXPECT_EQ(app.nCmdShow, SW_SHOWDEFAULT);
    app.nCmdShow = given;
    app.InitMainWindow();
    EXPECT_EQ(app.nCmdShow, shown) << "given " << given;
  }
}

TEST_F(AppTest, AppIsTheMainModuleNamedBrisol) {
  TestApp app;
  EXPECT_EQ(app.GetName(), "Brisol");
  EXPECT_EQ(Module, &app);
}

TEST_F(AppTest, FrameIsFixedWithTheBoardFillingA192By192ClientArea) {
  TestApp app;
  const THandle frame = ShowMainWindow(app);
  EXPECT_EQ(null_display::Title(frame), "Brisol");
  EXPECT_EQ(app.GetMainWindow()->Attr.Style, 0x12CA0000u);
  EXPECT_TRUE(null_display::Visible(frame));
  const int menuHeight = GetSystemMetrics(SM_CYMENU);
  // With a menu height of 0 the outer height below would match whether or not the frame had
  // allowed for the menu.
  ASSERT_GT(menuHeight, 0);
  const TRect outer = null_display::Geometry(frame);
  EXPECT_EQ(outer.Width(), kBoardSide);
  EXPECT_EQ(outer.Height(), menuHeight + kBoardSide);
  const TRect board = null_display::Geometry(app.GetMainWindow()->GetClientWindow()->GetHandle());
  EXPECT_EQ(board.Width(), kBoardSide);
  EXPECT_EQ(board.Height(), kBoardSide);
  EXPECT_EQ(null_display::MenuBar(frame), (std::vector<std::string>{"&Game", "&Help"}));
}

// The null driver reports no border or caption metrics; a system that does gets a frame that
// makes room for them.
TEST_F(AppTest, FrameSizeAddsTheBorderCaptionAndMenuMetricsToTheBoard) {
  // The two border metrics differ, so swapping them would change both the width and the height.
  // The source is replaced before InitMainWindow, which is where the size is worked out.
  SystemMetricsSource = [](int index) {
    switch (index) {
      case SM_CXDLGFRAME:
        return 3;
      case SM_CYDLGFRAME:
        return 4;
      case SM_CYCAPTION:
        return 19;
      case SM_CYMENU:
        return 21;
      default:
        return 0;
    }
  };
  TestApp app;
  app.InitMainWindow();
  // Borders count twice, caption and menu once: a board side of 192 gives 6 + 192 = 198 across and
  // 8 + 19 + 21 + 192 = 240 down.
  EXPECT_EQ(app.GetMainWindow()->Attr.W, 2 * 3 + kBoardSide);
  EXPECT_EQ(app.GetMainWindow()->Attr.H, 2 * 4 + 19 + 21 + kBoardSide);
}

TEST_F(AppTest, LevelCommandsEndInTheBoardWindowWithTheirChecks) {
  TestApp app;
  const THandle frame = ShowMainWindow(app);
  EXPECT_EQ(CheckedLevels(frame), std::vector<unsigned>{CM_INTERMEDIATE});
  // Intermediate is already checked at the start, so it comes last: in this order each command
  // changes the level, and none can pass by doing nothing.
  const std::pair<unsigned, int> levels[] = {
      {CM_EXPERT, 2}, {CM_BEGINNER, 0}, {CM_INTERMEDIATE, 1}};
  for (const auto& [id, level] : levels) {
    null_display::Command(frame, id);
    // The level is looked up in two places, the store and the menu. A list of exactly one id also
    // shows that the former level's check was taken away.
    EXPECT_EQ(LoadLevel(), level) << "command " << id;
    EXPECT_EQ(CheckedLevels(frame), std::vector<unsigned>{id});
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(AppTest, NewMidGameEndsInTheBoardWindowWhichAsksFirst) {
  TestApp app;
  // No click comes first: the game counts as under way as soon as the frame is shown.
  null_display::Command(ShowMainWindow(app), CM_NEWGAME);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Are you sure you want to start a new game?");
  // The owner tells which window handled the command: the board here, the frame for the Help box.
  EXPECT_EQ(boxes_[0].owner, app.GetMainWindow()->GetClientWindow()->GetHandle());
}

TEST_F(AppTest, HowToPlayShowsTheRuleInAPlainBoxOwnedByTheFrame) {
  TestApp app;
  const THandle frame = ShowMainWindow(app);
  null_display::Command(frame, CM_HOWTOPLAY);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, kHowToPlay);
  EXPECT_EQ(boxes_[0].caption, "Brisol");
  EXPECT_EQ(boxes_[0].type, MB_OK);
  EXPECT_EQ(boxes_[0].owner, frame);
}

TEST_F(AppTest, HowToPlayWithoutItsStringShowsAnEmptyText) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  // String resources are stored in blocks of 16, numbered from 1, so a string with id 37 would be
  // in block 37 / 16 + 1 = 3. Renaming the block takes its other strings away too.
  const std::vector<std::uint8_t> image = ImageWithout({{RT_STRING, IDS_HOWTOPLAY / 16 + 1}});
  TestApp app(image, "brisol");
  null_display::Command(ShowMainWindow(app), CM_HOWTOPLAY);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "");
  EXPECT_EQ(boxes_[0].caption, "Brisol");
}

TEST_F(AppTest, ExitCommandClosesTheFrame) {
  TestApp app;
  const THandle frame = ShowMainWindow(app);
  ASSERT_TRUE(app.GetMainWindow()->RouteCommand(CM_APPEXIT));
  EXPECT_FALSE(null_display::Visible(frame));
  EXPECT_TRUE(boxes_.empty());
}

// The ways the person ends a run, each taken in the middle of a game: the Exit item and the
// frame's close button.
TEST_F(AppTest, ExitAndCloseEndTheRunMidGameWithoutAQuestion) {
  for (const bool exitItem : {true, false}) {
    boxes_.clear();
    TestApp app;
    bool midGame = false;
    // Queued before Run, since Run does not return until the window is closed. The handles are
    // looked up inside the callback because the frame does not exist until Run makes it.
    null_display::Post([&] {
      const THandle frame = app.GetMainWindow()->GetHandle();
      // Cells are 24 pixels square, so this presses the middle of the top left one. midGame turns
      // true only if the callback ran and the click raised no box.
      null_display::Click(app.GetMainWindow()->GetClientWindow()->GetHandle(), TPoint{12, 12});
      midGame = boxes_.empty();
      if (exitItem)
        null_display::Command(frame, CM_APPEXIT);
      else
        EXPECT_TRUE(null_display::Close(frame));
    });
    EXPECT_EQ(app.Run(), 0) << (exitItem ? "Exit" : "Close");
    EXPECT_TRUE(midGame);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(null_display::Visible(app.GetMainWindow()->GetHandle()));
  }
}

TEST_F(AppTest, FailedBitmapLoadEndsTheRunAfterTheBoardWindowsMessage) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const std::vector<std::uint8_t> image = ImageWithout({{RT_BITMAP, IDB_PERSON}});
  TestApp app(image, "brisol");
  // Nothing is queued to close the window, so Run has to end by itself once the box is answered.
  EXPECT_EQ(app.Run(), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Unable to load bitmaps.");
  EXPECT_EQ(boxes_[0].caption, "Brisol");
  EXPECT_EQ(boxes_[0].type, MB_OK);
  EXPECT_EQ(boxes_[0].owner, nullptr);
  // The frame was still made and shown.
  ASSERT_NE(app.GetMainWindow()->GetHandle(), nullptr);
  EXPECT_TRUE(null_display::Visible(app.GetMainWindow()->GetHandle()));
}

}  // namespace
