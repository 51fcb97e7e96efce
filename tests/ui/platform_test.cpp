// The window layer's own paths: the run of the message loop and its ends (a quit asked for
// before the loop, the exit command, a board window without its pictures, which then paints
// nothing), and menu items checked through the enablers as the frame's menu asks them.
#include <cstring>

#include "board_fixture.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"
#include "tests/support/resource_patch.h"

namespace {

TEST_F(BoardTest, EnablersCheckTheMenuItems) {
  StartWindow();
  const auto checks = [&] {
    std::vector<int> states;
    for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT})
      states.push_back(null_display::ItemState(frame_->GetHandle(), id).second);
    return states;
  };
  EXPECT_EQ(checks(), (std::vector<int>{0, 1, 0}));
  null_display::Command(frame_->GetHandle(), CM_EXPERT);
  EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1}));
  // New has no enabler and stays enabled.
  EXPECT_TRUE(null_display::ItemState(frame_->GetHandle(), CM_NEWGAME).first);
  EXPECT_EQ(null_display::ItemState(frame_->GetHandle(), CM_NEWGAME).second, -1);
}

using RunTest = ScriptedBoxTest;

TEST_F(RunTest, QuitAskedForBeforeTheLoopEndsTheRunAtOnce) {
  TApplication app("Brisol");
  app.PostQuitMessage(3);
  EXPECT_EQ(app.Run(), 3);
  ASSERT_NE(app.GetMainWindow(), nullptr);
  EXPECT_EQ(app.GetMainWindow()->GetTitle(), "Brisol");
}

TEST_F(RunTest, ExitCommandClosesTheMainWindowAndEndsTheLoop) {
  TApplication app("Brisol");
  bool shownInLoop = false;
  null_display::Post([&] {
    shownInLoop = null_display::Visible(app.GetMainWindow()->GetHandle());
    EXPECT_TRUE(app.GetMainWindow()->RouteCommand(CM_APPEXIT));
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(shownInLoop);
  EXPECT_FALSE(null_display::Visible(app.GetMainWindow()->GetHandle()));
}

// The program's resources without one entry.

class BoardApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override {
    board = new TBrisolWindow(nullptr, "", nullptr);
    SetMainWindow(new TFrameWindow(nullptr, GetName().c_str(), board));
  }
  TBrisolWindow* board = nullptr;
};

TEST_F(RunTest, MissingBitmapShowsOneMessageEndsTheRunAndPaintsNothing) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const std::vector<std::uint8_t> image = ImageWithout({{RT_BITMAP, IDB_PERSON}});
  BoardApp app("Brisol", image, "brisol");
  ASSERT_TRUE(app.FindResource(RT_BITMAP, IDB_EMPTY).has_value());
  ASSERT_FALSE(app.FindResource(RT_BITMAP, IDB_PERSON).has_value());
  bool shownInLoop = false;
  null_display::Post(
      [&] { shownInLoop = null_display::Visible(app.GetMainWindow()->GetHandle()); });
  EXPECT_EQ(app.Run(), 0);
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].text, "Unable to load bitmaps.");
  EXPECT_EQ(script_.boxes[0].caption, "Brisol");
  EXPECT_EQ(script_.boxes[0].type, MB_OK);
  EXPECT_EQ(script_.boxes[0].owner, nullptr);
  EXPECT_FALSE(Access::HasBitmaps(*app.board));
  // The frame came up as usual, and the first game started on it.
  EXPECT_TRUE(shownInLoop);
  EXPECT_EQ(Access::Cells(*app.board)[27], 'W');

  // Without its pictures the window leaves every pixel as it was, the ring's cell included.
  const std::uint32_t untouched = 0x01FE03;
  NullCanvas canvas(192, 192, untouched);
  {
    TDC dc(canvas.Surface());
    TRect all(0, 0, 192, 192);
    app.board->Paint(dc, false, all);
  }
  EXPECT_TRUE(canvas.Image() == NullImage(192, 192, untouched));
}

}  // namespace
