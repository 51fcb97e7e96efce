// The real brisol executable on a private X server, driven only by xdotool clicks and keys and
// checked by screenshots and by its profile file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "x_session.h"

namespace {

constexpr int kCell = 24;
constexpr int kBoardSide = 8 * kCell;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// The value of `key` in section `section` of an INI file; empty when there is none.
std::string IniValue(const std::filesystem::path& file, const std::string& section,
                     const std::string& key) {
  std::ifstream in(file);
  std::string current;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[')
      current = line.substr(1, line.find(']') - 1);
    else if (current == section && line.rfind(key + "=", 0) == 0)
      return line.substr(key.size() + 1);
  }
  return "";
}

class BrisolEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new XServer; }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << "Xvfb did not start";
    char dir[] = "/tmp/brisol-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    runDir_ = dir;
    std::filesystem::create_directories(runDir_ / "config");
    std::filesystem::create_directories(runDir_ / "screenshots");
    RunCommand("xdotool mousemove 639 479");  // away from where the window and its menus go
  }

  void TearDown() override {
    game_.reset();
    if (HasFailure())
      std::cout << "Screenshots of this run are kept in " << (runDir_ / "screenshots") << "\n";
    else
      std::filesystem::remove_all(runDir_);
  }

  std::filesystem::path ProfileFile() const { return runDir_ / "config" / "BRISOL.INI"; }

  // Starts brisol and waits for its window titled "Brisol", which then has the keyboard.
  void Start() {
    game_ = std::make_unique<ChildProcess>(
        BRISOL_EXECUTABLE,
        std::vector<std::string>{"XDG_CONFIG_HOME=" + (runDir_ / "config").string(),
                                 "QT_QPA_PLATFORM=xcb"});
    const bool shown = PollUntil(
        [&] {
          for (const std::string& w : VisibleWindowsOf(game_->Pid())) {
            const std::optional<WindowGeometry> g = GeometryOf(w);
            if (g && NameOf(w) == "Brisol") {
              window_ = w;
              geometry_ = *g;
              return true;
            }
          }
          return false;
        },
        20s);
    ASSERT_TRUE(shown) << "no window titled Brisol appeared";
    ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
  }

  std::optional<Screenshot> Shot(const std::string& label, const std::string& window = "") {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
    return TakeScreenshot(runDir_ / "screenshots" / name, window);
  }

  // The board as the screen shows it: 'B' where a cell's centre is red (the cross), 'W' where
  // the left side of its ring is green, ' ' elsewhere. The board fills the bottom 192x192 of
  // the window, under the menu bar.
  std::string ReadBoard(const std::string& label) {
    const std::optional<Screenshot> shot = Shot(label);
    if (!shot) return "no screenshot";
    const int left = geometry_.x;
    const int top = geometry_.y + geometry_.height - kBoardSide;
    std::string board(64, ' ');
    for (int cell = 0; cell < 64; ++cell) {
      const int x = left + cell / 8 * kCell;
      const int y = top + cell % 8 * kCell;
      if (shot->At(x + 12, y + 12) == kRed) board[cell] = 'B';
      if (shot->At(x + 5, y + 12) == kGreen) board[cell] = 'W';
    }
    return board;
  }

  // Polls the screen until the board satisfies `wanted`; returns the last board seen.
  std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                           const std::string& label) {
    std::string board;
    PollUntil([&] { return wanted(board = ReadBoard(label)); }, 15s);
    return board;
  }

  void ClickCell(int cell) {
    const int x = geometry_.x + cell / 8 * kCell + 12;
    const int y = geometry_.y + geometry_.height - kBoardSide + cell % 8 * kCell + 12;
    ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                           " click 1 mousemove 639 479"));
  }

  void Keys(const std::string& keys) { ASSERT_TRUE(RunCommand("xdotool key " + keys)); }

  // The visible windows of the game other than its main window.
  std::vector<std::string> OtherWindows() {
    std::vector<std::string> windows = VisibleWindowsOf(game_->Pid());
    std::erase(windows, window_);
    return windows;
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

  static XServer* server_;
  std::filesystem::path runDir_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  WindowGeometry geometry_{};
  int shots_ = 0;
};

XServer* BrisolEndToEnd::server_ = nullptr;

std::string OnlyRingOn27() {
  std::string board(64, ' ');
  board[27] = 'W';
  return board;
}

TEST_F(BrisolEndToEnd, OpensWithTheRingOnCell27AndAnswersAClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(geometry_.width, kBoardSide);
  EXPECT_GT(geometry_.height, kBoardSide);
  const std::string opening =
      WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening");
  ASSERT_EQ(opening, OnlyRingOn27());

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
