// The real brisol executable on a private X server, driven only by xdotool clicks and keys and
// checked by screenshots and by its profile file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "game_fixture.h"

namespace {

class BrisolEndToEnd : public GameEndToEnd {
 protected:
  BrisolEndToEnd() : GameEndToEnd("brisol-e2e") {}

  // Polls the screen until the board satisfies `wanted`; returns the last board seen.
  std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                           const std::string& label) {
    std::string board;
    PollUntil([&] { return wanted(board = ReadBoard(label)); }, 15s);
    return board;
  }

  std::optional<std::string> WaitForOtherWindow() {
    std::optional<std::string> found;
    PollUntil(
        [&] {
          const std::vector<std::string> others = OtherWindows();
          if (others.size() == 1) found = others.front();
          return found.has_value();
        },
        10s);
    return found;
  }

  bool WaitForNoOtherWindow() {
    return PollUntil([&] { return OtherWindows().empty(); }, 10s);
  }

  // Opens the Game menu with Alt+G and returns its picture once it is painted and two
  // screenshots in a row agree; the menu is closed again with Escape.
  std::vector<Rgb> GameMenuPicture(const std::string& label) {
    Keys("alt+g");
    const std::optional<std::string> popup = WaitForOtherWindow();
    if (!popup) return {};
    std::vector<Rgb> picture, previous;
    PollUntil(
        [&] {
          previous = std::move(picture);
          const std::optional<Screenshot> shot = Shot(label, *popup);
          picture = shot ? shot->Pixels() : std::vector<Rgb>{};
          // A popup is mapped before it is painted, black until then.
          const bool painted = std::any_of(picture.begin(), picture.end(), [](const Rgb& p) {
            return p != Rgb{0, 0, 0};
          });
          return painted && picture == previous;
        },
        10s);
    Keys("Escape");
    EXPECT_TRUE(WaitForNoOtherWindow()) << "the Game menu did not close";
    return picture;
  }

  // The pixels of the main window above the board, once they show more than one colour and two
  // screenshots in a row agree.
  std::vector<Rgb> MenuBarPicture(const std::string& label) {
    std::vector<Rgb> picture, previous;
    PollUntil(
        [&] {
          previous = std::move(picture);
          picture.clear();
          const std::optional<Screenshot> shot = Shot(label, window_);
          if (!shot) return false;
          for (int y = 0; y < shot->height - kBoardSide; ++y)
            for (int x = 0; x < shot->width; ++x) picture.push_back(shot->At(x, y));
          const bool drawn = std::any_of(picture.begin(), picture.end(),
                                         [&](const Rgb& p) { return p != picture.front(); });
          return drawn && picture == previous;
        },
        10s);
    return picture;
  }
};

// Where the board begins in a picture of the main window, found by its look alone: the first
// row from which column 0 shows the same 24-pixel cell eight times down (column 0 is empty at
// the opening). -1 when no such stack fits.
int BoardTopIn(const Screenshot& window) {
  const auto sameCell = [&](int top, int other) {
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (!(window.At(x, top + y) == window.At(x, other + y))) return false;
    return true;
  };
  for (int top = 0; top + kBoardSide <= window.height; ++top) {
    bool stack = true;
    for (int row = 1; row < 8 && stack; ++row) stack = sameCell(top, top + row * kCell);
    if (stack) return top;
  }
  return -1;
}

std::string OnlyRingOn27() {
  std::string board(64, ' ');
  board[27] = 'W';
  return board;
}

TEST_F(BrisolEndToEnd, OpensWithTheRingOnCell27AndAnswersAClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string opening =
      WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening");
  ASSERT_EQ(opening, OnlyRingOn27());
  // The client area is the board alone: its top row directly under the menu bar, its bottom
  // row at the window's bottom edge.
  EXPECT_EQ(geometry_.width, kBoardSide);
  const std::optional<Screenshot> window = Shot("window", window_);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->height, geometry_.height);
  const int boardTop = BoardTopIn(*window);
  EXPECT_GT(boardTop, 0) << "no menu bar above the board";
  EXPECT_EQ(boardTop + kBoardSide, geometry_.height);

  ClickCell(0);
  const std::string answered = WaitForBoard(
      [](const std::string& b) { return std::count(b.begin(), b.end(), 'W') == 2; }, "answer");
  EXPECT_EQ(answered[0], 'B');
  EXPECT_EQ(answered[27], 'W');
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'B'), 1);
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'W'), 2) << "no ring answered the cross";
}

TEST_F(BrisolEndToEnd, ExpertChosenFromTheMenuIsSavedAndKeptForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const std::vector<Rgb> atIntermediate = GameMenuPicture("menu-intermediate");
  ASSERT_FALSE(atIntermediate.empty());

  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s))
      << "the profile file holds no Level=2";
  const std::vector<Rgb> atExpert = GameMenuPicture("menu-expert");
  EXPECT_NE(atExpert, atIntermediate) << "the check mark did not move";

  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);

  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "restart"),
            OnlyRingOn27());
  EXPECT_EQ(GameMenuPicture("menu-restart"), atExpert) << "the second start is not at Expert";
}

// Another copy keeps the profile's lock (stopped, or stuck on a network file system) while the
// level is chosen: the window neither freezes nor drops the choice. The menu answers and the
// check mark moves, the board answers a click, and the level reaches the file once the holder
// lets go, at the latest when the game ends.
TEST_F(BrisolEndToEnd, ALockHeldByAnotherCopyFreezesNothingAndLosesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const std::vector<Rgb> atIntermediate = GameMenuPicture("menu-intermediate");
  ASSERT_FALSE(atIntermediate.empty());

  const std::filesystem::path lockPath = ProfileFile().parent_path() / ".BRISOL.INI.lock";
  std::filesystem::create_directories(lockPath.parent_path());
  const int holder = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "the menu stayed up: the window is stuck";
  EXPECT_NE(GameMenuPicture("menu-expert"), atIntermediate) << "the check mark did not move";
  ClickCell(0);
  const std::string answered = WaitForBoard(
      [](const std::string& b) { return std::count(b.begin(), b.end(), 'W') == 2; }, "answer");
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'W'), 2) << "the board did not answer";
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "") << "written under another's lock";

  close(holder);
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "2");
}

// The toolkit's own options are not the program's: -reverse would mirror the menu bar, putting
// Game at the right. It is refused like any other argument, before a window opens.
TEST_F(BrisolEndToEnd, ToolkitOptionsOnTheCommandLineChangeNothing) {
  game_ =
      std::make_unique<ChildProcess>(Executable(), std::vector<std::string>{"QT_QPA_PLATFORM=xcb"},
                                     std::vector<std::string>{"-reverse"});
  EXPECT_EQ(game_->WaitForExit(10s), 2);
  EXPECT_TRUE(VisibleWindowsOf(game_->Pid()).empty());
}

TEST_F(BrisolEndToEnd, HowToPlayShowsABoxUntilItIsClosed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Keys("alt+h");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+H opened no menu";
  Keys("h");
  std::optional<std::string> box;
  PollUntil(
      [&] {
        const std::vector<std::string> others = OtherWindows();
        if (others.size() == 1 && NameOf(others.front()) == "Brisol") box = others.front();
        return box.has_value();
      },
      10s);
  Shot("how-to-play");
  ASSERT_TRUE(box) << "no box titled Brisol appeared";
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *box + " key Return"));
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Return did not close the box";
}

TEST_F(BrisolEndToEnd, ExitEndsTheRunMidGameWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  ClickCell(63);
  WaitForBoard([](const std::string& b) { return b[63] == 'B'; }, "mid-game");
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("x");
  EXPECT_EQ(game_->WaitForExit(10s), 0);
}

}  // namespace
