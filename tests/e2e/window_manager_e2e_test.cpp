// The real brisol executable under real window managers (openbox, xfwm4, IceWM) on a private
// Xvfb: what each window asks the window manager for, requests from outside that would resize
// the frame or a result box, the dialogs' places, the boxes' captions, the cursor while a result
// box waits, and clicks on the frame behind a dialog.
// The screen is read from the server's screen memory, the cursor through XFixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "dialog_units.h"
#include "game_fixture.h"
#include "window_manager.h"
#include "x_cursor.h"

namespace {

std::string OnlyRingOn27() {
  std::string board(64, ' ');
  board[27] = 'W';
  return board;
}

struct Rect {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The area a top-level window covers on the screen, the window manager's frame included.
Rect OuterRectOf(const std::string& window) {
  const std::optional<WindowGeometry> g = GeometryOf(window);
  if (!g) return {0, 0, 0, 0};
  const FrameExtents e = FrameExtentsOf(window);
  return {g->x - e.left, g->y - e.top, g->x + g->width + e.right, g->y + g->height + e.bottom};
}

// The number of title-bar buttons in the last `strip` pixels of a window's caption (the window
// manager's frame above `window`): runs of columns with ink, apart by two or more blank columns.
int ButtonsAtTheRightOfTheCaption(const Screenshot& shot, const std::string& window, int strip) {
  const std::optional<WindowGeometry> inner = GeometryOf(window);
  if (!inner) return -1;
  const FrameExtents e = FrameExtentsOf(window);
  const int top = inner->y - e.top + e.top / 4;
  const int bottom = inner->y - e.top / 4;
  const int right = inner->x + inner->width;
  const int left = right - strip;
  const Rgb background = shot.At(left, top + (bottom - top) / 2);
  const auto ink = [&](int x) {
    for (int y = top; y < bottom; ++y) {
      const Rgb p = shot.At(x, y);
      if (std::abs(p.r - background.r) + std::abs(p.g - background.g) +
              std::abs(p.b - background.b) >
          120)
        return true;
    }
    return false;
  };
  int buttons = 0;
  int blank = 2;
  for (int x = left; x < right; ++x) {
    if (ink(x)) {
      if (blank >= 2) ++buttons;
      blank = 0;
    } else {
      ++blank;
    }
  }
  return buttons;
}

// The width of the widest run of ink in a window's caption (the window manager's frame above
// `window`), which is its title: ink is what stands out from the colour most of its row has,
// and runs closer than four blank columns are one (the letters of a word), apart from the icon
// and the buttons. A title cut short ("Briso", "Br...") is narrower than the whole one.
int CaptionTitleWidth(const Screenshot& shot, const std::string& window) {
  const std::optional<WindowGeometry> inner = GeometryOf(window);
  if (!inner) return -1;
  const FrameExtents e = FrameExtentsOf(window);
  const int top = inner->y - e.top + 2, bottom = inner->y - 2;
  const int left = inner->x - e.left, right = inner->x + inner->width + e.right;
  std::vector<bool> ink(right - left, false);
  for (int y = top; y < bottom; ++y) {
    std::vector<std::pair<int, Rgb>> counts;
    for (int x = left; x < right; ++x) {
      const Rgb p = shot.At(x, y);
      auto it = std::find_if(counts.begin(), counts.end(), [&](auto& c) { return c.second == p; });
      if (it == counts.end())
        counts.push_back({1, p});
      else
        ++it->first;
    }
    const Rgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                             return a.first < b.first;
                           })->second;
    for (int x = left; x < right; ++x) {
      const Rgb p = shot.At(x, y);
      if (std::abs(p.r - background.r) + std::abs(p.g - background.g) +
              std::abs(p.b - background.b) >
          120)
        ink[x - left] = true;
    }
  }
  int widest = 0, start = -1, blank = 0;
  for (int x = 0; x <= static_cast<int>(ink.size()); ++x) {
    const bool on = x < static_cast<int>(ink.size()) && ink[x];
    if (on) {
      if (start < 0) start = x;
      blank = 0;
    } else if (start >= 0 && ++blank >= 4) {
      widest = std::max(widest, x - blank + 1 - start);
      start = -1;
    }
  }
  return widest;
}

class WindowManagerEndToEnd : public GameEndToEnd {
 protected:
  WindowManagerEndToEnd() : GameEndToEnd("brisol-wm-e2e") {}

  static void StartWindowManager(const std::vector<std::string>& command) {
    GameEndToEnd::SetUpTestSuite();
    windowManager_ = new WindowManager(command);
  }
  static void TearDownTestSuite() {
    delete windowManager_;
    windowManager_ = nullptr;
    GameEndToEnd::TearDownTestSuite();
  }
  void SetUp() override {
    GameEndToEnd::SetUp();
    ASSERT_TRUE(windowManager_->Running()) << "openbox did not start";
  }

  void StartAtTheOpening() {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(PollUntil([&] { return ReadBoard("opening") == OnlyRingOn27(); }, 15s));
  }

  bool WaitForOnlyTheMainWindow() {
    return PollUntil([&] { return OtherWindows().empty(); }, 10s);
  }

  // The pixels of the main window's own area on the screen.
  std::vector<Rgb> FrameOnScreen(const std::string& label) {
    const std::optional<Screenshot> shot = Shot(label);
    std::vector<Rgb> pixels;
    if (!shot) return pixels;
    for (int y = geometry_.y; y < geometry_.y + geometry_.height; ++y)
      for (int x = geometry_.x; x < geometry_.x + geometry_.width; ++x)
        pixels.push_back(shot->At(x, y));
    return pixels;
  }

  // Opens the dialog of `menuKeys` titled `name`, checks its hints and that its frame's corner
  // stands at the template's position `x`, `y` from the board's corner (the frame's client
  // area), in the units its `width` by `height` template units give. Then asks the window
  // manager to minimize and to close it: a dialog with a system menu closes, one without stays
  // and is closed with `close`.
  void CheckDialog(const std::string& menuKeys, const std::string& name, int x, int y, int width,
                   int height, const std::string& hints, bool hasSystemMenu,
                   const std::string& close) {
    SCOPED_TRACE(name);
    Keys(menuKeys);
    const std::optional<std::string> dialog = WaitForWindowNamed(name);
    ASSERT_TRUE(dialog) << "no window titled " << name;
    EXPECT_EQ(PropertyOf(*dialog, "_MOTIF_WM_HINTS"), hints);
    const std::optional<WindowGeometry> inner = GeometryOf(*dialog);
    ASSERT_TRUE(inner);
    const int baseX = BaseUnitFor(width, inner->width, 4);
    const int baseY = BaseUnitFor(height, inner->height, 8);
    ASSERT_GT(baseX, 0);
    ASSERT_GT(baseY, 0);
    const std::pair<int, int> corner = CellPoint(0, 0, 0);
    const int boardLeft = corner.first;
    const int boardTop = corner.second;
    Rect outer;
    // The window manager frames the dialog a moment after it shows.
    PollUntil(
        [&] {
          outer = OuterRectOf(*dialog);
          return outer.left == boardLeft + MulDiv(x, baseX, 4) &&
                 outer.top == boardTop + MulDiv(y, baseY, 8);
        },
        5s);
    EXPECT_EQ(outer.left, boardLeft + MulDiv(x, baseX, 4));
    EXPECT_EQ(outer.top, boardTop + MulDiv(y, baseY, 8));
    EXPECT_GT(FrameExtentsOf(*dialog).top, 0) << "the window manager gave the dialog no caption";

    // Neither dialog has a minimize button: minimized by the window manager, it comes back.
    ASSERT_TRUE(RunCommand("xdotool windowminimize " + *dialog));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(PollUntil(
        [&] {
          const std::vector<std::string> shown = VisibleWindowsOf(game_->Pid());
          return std::find(shown.begin(), shown.end(), *dialog) != shown.end();
        },
        5s))
        << "minimized";

    ASSERT_TRUE(RunCommand("wmctrl -i -c " + *dialog));
    if (hasSystemMenu) {
      EXPECT_TRUE(WaitForOnlyTheMainWindow()) << "the window manager's close did not close it";
      return;
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(OtherWindows(), std::vector<std::string>{*dialog}) << "closed without a close button";
    ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *dialog + " key " + close));
    EXPECT_TRUE(WaitForOnlyTheMainWindow()) << close << " did not close " << name;
  }

  // Plays the person's moves by clicks, in even columns and never five in a column, so the
  // computer wins or the board fills; the result box, once one shows. The pointer stays where
  // the person clicked, over the board, while the computer thinks and its box comes up.
  std::optional<std::string> PlayUntilAResultBox() {
    std::optional<std::string> resultBox;
    for (int column : {0, 2, 4, 6}) {
      for (int row : {0, 1, 3, 4, 6, 7}) {
        const int cell = column * 8 + row;
        const std::string board = ReadBoard("board");
        if (board[cell] != ' ') continue;
        const auto rings = std::count(board.begin(), board.end(), 'W');
        const auto [x, y] = CellPoint(cell);
        if (!RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                        " click 1"))
          return std::nullopt;
        PollUntil(
            [&] {
              const std::vector<std::string> others = OtherWindows();
              if (!others.empty()) resultBox = others.front();
              const std::string now = ReadBoard("board");
              return resultBox || std::count(now.begin(), now.end(), 'W') > rings;
            },
            15s);
        if (resultBox) return resultBox;
      }
    }
    return std::nullopt;
  }

  void CheckHintsAndDialogPlaces();
  void CheckRequestsChangeNothing();
  void CheckResultBoxHeld();

  static WindowManager* windowManager_;
};

WindowManager* WindowManagerEndToEnd::windowManager_ = nullptr;

// openbox: light and reliable under Xvfb. It draws minimize, maximize and close buttons on every
// window whatever its hints; the functions it allows follow them.
class OpenboxEndToEnd : public WindowManagerEndToEnd {
 protected:
  static void SetUpTestSuite() { StartWindowManager({"/usr/bin/openbox"}); }
};

// xfwm4 draws the buttons the hints name (and a shade button of its own).
class Xfwm4EndToEnd : public WindowManagerEndToEnd {
 protected:
  static void SetUpTestSuite() {
    StartWindowManager({"/usr/bin/dbus-run-session", "/usr/bin/xfwm4", "--compositor=off"});
  }
};

// IceWM: its Alt+F11 makes the active window fullscreen.
class IcewmEndToEnd : public WindowManagerEndToEnd {
 protected:
  static void SetUpTestSuite() { StartWindowManager({"/usr/bin/icewm"}); }
};

void WindowManagerEndToEnd::CheckHintsAndDialogPlaces() {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  // Move, minimize and close; border, title, system menu and minimize button.
  EXPECT_EQ(PropertyOf(window_, "_MOTIF_WM_HINTS"), "0x3, 0x2c, 0x3a, 0x0, 0x0");
  const std::string actions = PropertyOf(window_, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_NE(actions.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << actions;
  for (const char* refused :
       {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    EXPECT_EQ(actions.find(refused), std::string::npos) << actions;

  // Statistics has no system menu: it can be moved, nothing else.
  CheckDialog("alt+g s", "Statistics", 5, 5, 135, 131, "0x3, 0x4, 0xa, 0x0, 0x0", false, "Escape");
  CheckDialog("alt+h a", "About Brisol", 12, 17, 204, 121, "0x3, 0x24, 0x1a, 0x0, 0x0", true,
              "Return");

  Keys("alt+h h");
  const std::optional<std::string> box = WaitForWindowNamed("Brisol");
  ASSERT_TRUE(box) << "How To Play showed no box";
  EXPECT_EQ(PropertyOf(*box, "_MOTIF_WM_HINTS"), "0x3, 0x24, 0x1a, 0x0, 0x0");
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *box + " key Return"));
  EXPECT_TRUE(WaitForOnlyTheMainWindow());
}

// Fullscreen, maximize and resize requests from other programs, and the window manager's own
// fullscreen key (Alt+F11 in IceWM and xfwm4): the frame keeps its place, its size and its
// caption, and the screen shows the same frame as before, with no unpainted area.
void WindowManagerEndToEnd::CheckRequestsChangeNothing() {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  const WindowGeometry before = geometry_;
  const int caption = FrameExtentsOf(window_).top;
  const std::vector<Rgb> picture = FrameOnScreen("before");
  ASSERT_FALSE(picture.empty());
  const std::array<std::string, 4> requests = {
      "wmctrl -i -r " + window_ + " -b add,fullscreen",
      "wmctrl -i -r " + window_ + " -b add,maximized_vert,maximized_horz",
      "xdotool windowsize " + window_ + " 400 400",
      "xdotool windowfocus --sync " + window_ + " key alt+F11",
  };
  for (const std::string& request : requests) {
    SCOPED_TRACE(request);
    ASSERT_TRUE(RunCommand(request));
    // Time for the window manager to carry the request out, and for the program to answer.
    std::this_thread::sleep_for(500ms);
    std::optional<WindowGeometry> now;
    std::string state;
    const bool held = PollUntil(
        [&] {
          now = GeometryOf(window_);
          state = PropertyOf(window_, "_NET_WM_STATE");
          // A window manager may add states of its own (xfwm4: focused); none of these.
          const bool normal = state.find("FULLSCREEN") == std::string::npos &&
                              state.find("MAXIMIZED") == std::string::npos;
          return now == before && normal && FrameExtentsOf(window_).top == caption &&
                 FrameOnScreen("after") == picture;
        },
        5s);
    EXPECT_TRUE(held) << "state " << state;
    EXPECT_EQ(FrameExtentsOf(window_).top, caption) << "the caption is gone";
    ASSERT_TRUE(now);
    EXPECT_EQ(now->x, before.x);
    EXPECT_EQ(now->y, before.y);
    EXPECT_EQ(now->width, before.width);
    EXPECT_EQ(now->height, before.height);
  }
}

// A result box is held to its style as the frame is: requests to make it fullscreen (IceWM's
// and xfwm4's Alt+F11 among them) or maximized, or to minimize it (which would hide the blocked
// frame with it), leave the box at its size and its place (IceWM, like KWin, fluxbox and i3,
// would leave it in the corner its fullscreen state put it in) and both windows on the screen
// in the normal state. And it is wide enough for its caption: its caption's title is as wide on
// the screen as the frame's, which shows the same "Brisol" whole.
void WindowManagerEndToEnd::CheckResultBoxHeld() {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  const std::optional<std::string> box = PlayUntilAResultBox();
  ASSERT_TRUE(box) << "the game did not end";
  EXPECT_EQ(NameOf(*box), "Brisol");
  RunCommand("xdotool mousemove 639 479");
  ASSERT_TRUE(PollUntil([&] { return FrameExtentsOf(*box).top > 0; }, 5s)) << "no caption";
  // The window manager places a box a moment after it shows.
  std::this_thread::sleep_for(300ms);
  const std::optional<Screenshot> shot = Shot("result-box");
  ASSERT_TRUE(shot);
  const int title = CaptionTitleWidth(*shot, *box);
  EXPECT_GT(title, 20);
  EXPECT_NEAR(title, CaptionTitleWidth(*shot, window_), 1) << "the box's caption is cut";
  const std::optional<WindowGeometry> size = GeometryOf(*box);  // and place
  ASSERT_TRUE(size);

  const std::array<std::string, 4> requests = {
      "wmctrl -i -r " + *box + " -b add,fullscreen",
      "wmctrl -i -r " + *box + " -b add,maximized_vert,maximized_horz",
      "xdotool windowminimize " + *box,
      "xdotool windowfocus --sync " + *box + " key alt+F11",
  };
  for (const std::string& request : requests) {
    SCOPED_TRACE(request);
    ASSERT_TRUE(RunCommand(request));
    std::this_thread::sleep_for(500ms);
    std::string state;
    const bool held = PollUntil(
        [&] {
          state = PropertyOf(*box, "_NET_WM_STATE") + " " + PropertyOf(window_, "_NET_WM_STATE");
          const std::vector<std::string> shown = VisibleWindowsOf(game_->Pid());
          const auto visible = [&](const std::string& w) {
            return std::find(shown.begin(), shown.end(), w) != shown.end();
          };
          const std::optional<WindowGeometry> now = GeometryOf(*box);
          return visible(*box) && visible(window_) &&
                 state.find("FULLSCREEN") == std::string::npos &&
                 state.find("MAXIMIZED") == std::string::npos &&
                 state.find("HIDDEN") == std::string::npos && now && *now == *size;
        },
        5s);
    EXPECT_TRUE(held) << "state " << state;
    const std::optional<WindowGeometry> now = GeometryOf(*box);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->x, size->x) << "moved";
    EXPECT_EQ(now->y, size->y) << "moved";
  }
  Shot("result-box-held");
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *box + " key Return"));
  EXPECT_TRUE(WaitForOnlyTheMainWindow());
}

TEST_F(OpenboxEndToEnd, EachWindowAsksForItsButtonsAndDialogsStandAtTheirPlaces) {
  CheckHintsAndDialogPlaces();
}

TEST_F(OpenboxEndToEnd, FullscreenMaximizeAndResizeRequestsChangeNothing) {
  CheckRequestsChangeNothing();
}

TEST_F(OpenboxEndToEnd, AResultBoxIsHeldToItsStyleAndWideEnoughForItsCaption) {
  CheckResultBoxHeld();
}

TEST_F(IcewmEndToEnd, FullscreenMaximizeAndResizeRequestsChangeNothing) {
  CheckRequestsChangeNothing();
}

TEST_F(Xfwm4EndToEnd, AResultBoxIsHeldToItsStyleAndWideEnoughForItsCaption) {
  CheckResultBoxHeld();
}

TEST_F(IcewmEndToEnd, AResultBoxIsHeldToItsStyleAndWideEnoughForItsCaption) {
  CheckResultBoxHeld();
}

TEST_F(Xfwm4EndToEnd, EachWindowAsksForItsButtonsAndDialogsStandAtTheirPlaces) {
  CheckHintsAndDialogPlaces();
}

TEST_F(Xfwm4EndToEnd, FullscreenMaximizeAndResizeRequestsChangeNothing) {
  CheckRequestsChangeNothing();
}

// The buttons xfwm4 draws: shade (its own), minimize and close on the frame; shade alone on
// Statistics, which has no system menu.
TEST_F(Xfwm4EndToEnd, CaptionsShowTheButtonsOfTheirStyles) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  RunCommand("xdotool mousemove 639 479");
  std::this_thread::sleep_for(300ms);
  std::optional<Screenshot> shot = Shot("frame");
  ASSERT_TRUE(shot);
  EXPECT_EQ(ButtonsAtTheRightOfTheCaption(*shot, window_, 80), 3);
  Keys("alt+g s");
  const std::optional<std::string> statistics = WaitForWindowNamed("Statistics");
  ASSERT_TRUE(statistics);
  std::this_thread::sleep_for(500ms);
  shot = Shot("statistics");
  ASSERT_TRUE(shot);
  EXPECT_EQ(ButtonsAtTheRightOfTheCaption(*shot, *statistics, 80), 1);
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *statistics + " key Escape"));
  EXPECT_TRUE(WaitForOnlyTheMainWindow());
}

// The computer wins inside its wait-cursor bracket and its box waits for the person: over the
// frame, which the box blocks, the pointer shows the arrow, as it does over the idle board.
TEST_F(OpenboxEndToEnd, ArrowOverTheFrameWhileAResultBoxWaits) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  const auto [idleX, idleY] = CellPoint(7);
  ASSERT_TRUE(
      RunCommand("xdotool mousemove " + std::to_string(idleX) + " " + std::to_string(idleY)));
  std::this_thread::sleep_for(300ms);
  const std::optional<CursorImage> arrow = CurrentCursor();
  ASSERT_TRUE(arrow) << "XFixes gave no cursor";

  const std::optional<std::string> resultBox = PlayUntilAResultBox();
  ASSERT_TRUE(resultBox) << "the game did not end";
  EXPECT_NE(IniValue(ProfileFile(), "Statistics", "IWon"), "") << "not the computer's win";

  // A point of the board the box does not cover.
  const Rect box = OuterRectOf(*resultBox);
  std::optional<std::pair<int, int>> free;
  for (int cell = 0; cell < 64 && !free; ++cell) {
    const auto [x, y] = CellPoint(cell);
    if (!box.Contains(x, y)) free = std::make_pair(x, y);
  }
  ASSERT_TRUE(free) << "the box covers the whole board";
  ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(free->first) + " " +
                         std::to_string(free->second)));
  std::this_thread::sleep_for(300ms);
  Shot("result-box");
  const std::optional<CursorImage> shown = CurrentCursor();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(*shown == *arrow) << "not the arrow over the blocked frame";
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *resultBox + " key Return"));
  EXPECT_TRUE(WaitForOnlyTheMainWindow());
}

// While Statistics is open, the frame behind it takes no click: the board stays as it was.
TEST_F(OpenboxEndToEnd, ClickOnTheBoardWhileStatisticsIsOpenChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartAtTheOpening());
  Keys("alt+g s");
  const std::optional<std::string> dialog = WaitForWindowNamed("Statistics");
  ASSERT_TRUE(dialog);
  std::this_thread::sleep_for(300ms);
  const Rect covered = OuterRectOf(*dialog);
  std::optional<std::pair<int, int>> free;
  for (int cell = 0; cell < 64 && !free; ++cell) {
    if (cell == 27) continue;
    for (int d = 2; d < kCell - 2 && !free; d += 4) {
      const auto [x, y] = CellPoint(cell, d, d);
      if (!covered.Contains(x, y)) free = std::make_pair(x, y);
    }
  }
  ASSERT_TRUE(free) << "Statistics covers the whole board";
  ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(free->first) + " " +
                         std::to_string(free->second) + " click 1 mousemove 639 479"));
  // Time for a move, and the computer's answer, to be made if the click went through. (The
  // dialog covers the ring, so the board is read once it has closed.)
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *dialog + " key Escape"));
  ASSERT_TRUE(WaitForOnlyTheMainWindow());
  EXPECT_EQ(ReadBoard("after-statistics"), OnlyRingOn27());
}

}  // namespace
