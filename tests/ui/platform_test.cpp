// The window layer's own paths: the run of the message loop and its ends (a quit asked for
// before the loop, the exit command, a board window without its pictures, which then paints
// nothing), and menu items checked through the enablers as the frame's menu asks them.
#include <cstring>

#include "board_fixture.h"
#include "platform/system_metrics.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"
#include "tests/support/program_windows.h"
#include "tests/support/resource_patch.h"

namespace {

// The program's menu on a frame of the board: the null driver has no menu bar of its own, so
// the window layer makes it, and opening a popup runs the enablers of its items.
TEST_F(ScriptedBoxTest, TheMenuBarsItemsTakeTheirStatesFromTheEnablersAsTheirPopupOpens) {
  TApplication app("Brisol");
  TFrameWindow* frame = BoardFrame(app, new TBrisolWindow(nullptr));
  frame->AssignMenu(IDM_MAIN);
  frame->Attr.H += GetSystemMetrics(SM_CYMENU);
  ASSERT_TRUE(frame->Create());
  const THandle element = frame->GetHandle();
  EXPECT_EQ(null_display::MenuBar(element), (std::vector<std::string>{"&Game", "&Help"}));
  // The board fills the rest of the client area.
  EXPECT_EQ(null_display::Geometry(frame->GetClientWindow()->GetHandle()).Height(), kBoardSide);
  const auto levels = [&] {
    std::vector<std::string> states;
    for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT}) {
      const std::optional<TMenuItemState> state = null_display::ItemState(element, id);
      states.push_back(!state ? "none"
                              : std::string(state->radio ? "radio " : "") +
                                    (state->checked ? "checked" : "unchecked"));
    }
    return states;
  };
  EXPECT_EQ(levels(),
            (std::vector<std::string>{"radio unchecked", "radio checked", "radio unchecked"}));
  null_display::Command(element, CM_EXPERT);
  EXPECT_EQ(levels(),
            (std::vector<std::string>{"radio unchecked", "radio unchecked", "radio checked"}));
  // New has no enabler, and stays enabled and unchecked.
  const std::optional<TMenuItemState> newGame = null_display::ItemState(element, CM_NEWGAME);
  ASSERT_TRUE(newGame);
  EXPECT_EQ(*newGame, (TMenuItemState{true, false, false}));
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

namespace {

// A client that notes the commands that reach it.
class TCommandRecorder : public TWindow {
 public:
  TCommandRecorder() : TWindow(nullptr) {}
  bool HandleCommand(unsigned id) override {
    commands.push_back(id);
    return true;
  }
  std::vector<unsigned> commands;
};

// The null driver has no accelerator tables of its own: a key of the frame's table that nothing
// inside the frame takes is its command, from the window layer.
TEST_F(ScriptedBoxTest, AnAcceleratorsKeyIsItsCommandOnADriverWithoutTables) {
  TApplication app("Brisol");
  auto* client = new TCommandRecorder;
  TFrameWindow* frame = BoardFrame(app, client);
  frame->Attr.AccelTable = IDM_MAIN;
  ASSERT_TRUE(frame->Create());
  frame->Show(SW_SHOWNORMAL);
  null_display::Key(TKeyChord{TKey::F3});
  null_display::Key(TKeyChord{TKey::Delete, 0, true});
  null_display::Key(TKeyChord{TKey::Delete});  // no entry for the bare key
  EXPECT_EQ(client->commands, (std::vector<unsigned>{CM_EDITFINDNEXT, CM_EDITCUT}));
}

// A frame forgets its client when the client goes: nothing more is routed to it, and the
// frame's cursor stays on the frame.
TEST_F(ScriptedBoxTest, AFrameForgetsItsClientWhenItGoes) {
  TApplication app("Brisol");
  auto* client = new TCommandRecorder;
  TFrameWindow* frame = BoardFrame(app, client);
  ASSERT_TRUE(frame->Create());
  delete client;
  EXPECT_EQ(frame->GetClientWindow(), nullptr);
  EXPECT_FALSE(frame->RouteCommand(CM_NEWGAME));
  EXPECT_TRUE(frame->SetCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(null_display::Cursor(frame->GetHandle()), TCursor::Wait);
}

}  // namespace
