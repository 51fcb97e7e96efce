// The Statistics dialog and the About box of the real brisol executable on a private X server,
// opened from the menus with xdotool keys and read from screenshots of their windows.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "dialog_units.h"
#include "game_fixture.h"

namespace {

// The person's moves: even columns, and no five rows in a row within a column, so the person
// can complete no line and the computer wins or the board fills.
std::vector<int> HarmlessCells() {
  std::vector<int> cells;
  for (int column : {0, 2, 4, 6})
    for (int row : {0, 1, 3, 4, 6, 7}) cells.push_back(column * 8 + row);
  return cells;
}

struct Area {
  int x, y, width, height;
};

// A template rectangle in the pixels of a dialog whose client area shows `width` by `height`
// template units as `window` pixels.
struct DialogUnits {
  int baseX = 0, baseY = 0;
  Area Pixels(int x, int y, int w, int h) const {
    return {MulDiv(x, baseX, 4), MulDiv(y, baseY, 8), MulDiv(w, baseX, 4), MulDiv(h, baseY, 8)};
  }
};

std::vector<Rgb> RegionOf(const Screenshot& shot, const Area& area) {
  std::vector<Rgb> pixels;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x) pixels.push_back(shot.At(x, y));
  return pixels;
}

// The first and last columns of `area` holding a pixel unlike the area's upper-right one.
std::pair<int, int> InkColumns(const Screenshot& shot, const Area& area) {
  const Rgb background = shot.At(area.x + area.width - 1, area.y);
  int first = -1, last = -1;
  for (int x = area.x; x < area.x + area.width; ++x)
    for (int y = area.y; y < area.y + area.height; ++y)
      if (!(shot.At(x, y) == background)) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

class DialogsEndToEnd : public GameEndToEnd {
 protected:
  DialogsEndToEnd() : GameEndToEnd("brisol-dialogs-e2e") {}

  void ExpectTheVersionLineInTheAboutBox();

  // A visible window of the game other than its main window named `name`.
  std::optional<std::string> WaitForWindow(const std::string& name) {
    std::optional<std::string> found;
    PollUntil(
        [&] {
          for (const std::string& w : VisibleWindowsOf(game_->Pid()))
            if (w != window_ && NameOf(w) == name) found = w;
          return found.has_value();
        },
        15s);
    return found;
  }

  bool WaitForOnlyTheMainWindow() {
    return PollUntil(
        [&] {
          const std::vector<std::string> windows = VisibleWindowsOf(game_->Pid());
          return windows.size() == 1 && windows.front() == window_;
        },
        10s);
  }

  // Opens a dialog with the keys of its menu item and returns its picture once two pictures of
  // it in a row agree.
  std::optional<Screenshot> OpenDialog(const std::string& menuKeys, const std::string& name) {
    Keys(menuKeys);
    const std::optional<std::string> dialog = WaitForWindow(name);
    if (!dialog) return std::nullopt;
    std::optional<Screenshot> shot, previous;
    PollUntil(
        [&] {
          previous = std::move(shot);
          shot = Shot(name, *dialog);
          return shot && previous && shot->Pixels() == previous->Pixels();
        },
        10s);
    return shot;
  }

  // Units from the dialog's client size, which is its template size in pixels.
  static DialogUnits UnitsOf(const Screenshot& shot, int width, int height) {
    return {BaseUnitFor(width, shot.width, 4), BaseUnitFor(height, shot.height, 8)};
  }
};

TEST_F(DialogsEndToEnd, StatisticsShowsAFinishedGameInBothGroups) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Play harmless moves until the game ends and its result box comes up.
  std::optional<std::string> resultBox;
  for (int cell : HarmlessCells()) {
    std::string board;
    ASSERT_TRUE(
        PollUntil([&] { return (board = ReadBoard("board")).find('W') != std::string::npos; }, 10s))
        << "no ring on the board";
    if (board[cell] != ' ') continue;
    const auto pieces = std::count(board.begin(), board.end(), 'W');
    ClickCell(cell);
    PollUntil(
        [&] {
          for (const std::string& w : VisibleWindowsOf(game_->Pid()))
            if (w != window_) resultBox = w;
          const std::string now = ReadBoard("board");
          return resultBox || std::count(now.begin(), now.end(), 'W') > pieces;
        },
        15s);
    if (resultBox) break;
  }
  ASSERT_TRUE(resultBox) << "the game did not end";
  Shot("result");
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *resultBox + " key Return"));
  ASSERT_TRUE(WaitForOnlyTheMainWindow()) << "Return did not close the result box";

  // Which result it was, as the file counts it: that row shows 1 in both groups.
  const std::array<const char*, 3> keys = {"YouWon", "Drawn", "IWon"};
  int row = -1;
  for (int i = 0; i < 3; ++i)
    if (IniValue(ProfileFile(), "Statistics", keys[i]) == "1") row = i;
  ASSERT_GE(row, 0) << "no total of 1 in the profile file";

  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
  const std::optional<Screenshot> shot = OpenDialog("alt+g s", "Statistics");
  ASSERT_TRUE(shot) << "Game, Statistics... showed no dialog";
  const DialogUnits units = UnitsOf(*shot, 135, 131);
  ASSERT_GT(units.baseX, 0);
  ASSERT_GT(units.baseY, 0);
  // The number fields: the session group's rows at 17, 26 and 34, the totals' at 62, 70, 78.
  const std::array<int, 6> tops = {17, 26, 34, 62, 70, 78};
  std::array<std::vector<Rgb>, 6> fields;
  for (int i = 0; i < 6; ++i) fields[i] = RegionOf(*shot, units.Pixels(76, tops[i], 32, 8));
  const std::vector<Rgb>& one = fields[row];
  const std::vector<Rgb>& zero = fields[(row + 1) % 3];
  EXPECT_NE(one, zero) << "the result's field shows the same as a field of 0";
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fields[i], i % 3 == row ? one : zero);
  }

  Keys("Escape");
  EXPECT_TRUE(WaitForOnlyTheMainWindow()) << "Escape did not close the Statistics dialog";
}

// The width of the About box's version line on the screen, checked against "Brisol Version
// 1.0" in the dialog font; the template's "Version" alone would be less than half as wide.
void DialogsEndToEnd::ExpectTheVersionLineInTheAboutBox() {
  const std::optional<Screenshot> shot = OpenDialog("alt+h a", "About Brisol");
  ASSERT_TRUE(shot) << "Help, About... showed no dialog";
  const DialogUnits units = UnitsOf(*shot, 204, 121);
  ASSERT_GT(units.baseX, 0);
  ASSERT_GT(units.baseY, 0);

  // The line is drawn centred in its control.
  static int argc = 1;
  static char name[] = "dialogs_e2e_test";
  static char* argv[] = {name, nullptr};
  const QGuiApplication fonts(argc, argv);
  const QFontMetrics metrics(QFont(QStringLiteral("sans-serif"), 8));
  const int expected = metrics.boundingRect(QStringLiteral("Brisol Version 1.0")).width();
  const Area line = units.Pixels(2, 14, 200, 8);
  // The icon reaches into the line's left end; the text lies right of it.
  const Area icon = units.Pixels(2, 2, 21, 20);
  const int left = icon.x + icon.width;
  const auto [first, last] =
      InkColumns(*shot, {left, line.y, line.x + line.width - left, line.height});
  ASSERT_GE(first, 0) << "the version line is empty";
  EXPECT_NEAR(last - first + 1, expected, 3);
  EXPECT_NEAR((first + last + 1) / 2.0, line.x + line.width / 2.0, 2.0);

  Keys("Return");
  EXPECT_TRUE(WaitForOnlyTheMainWindow()) << "Return did not close the About box";
}

TEST_F(DialogsEndToEnd, AboutShowsTheVersionLine) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ExpectTheVersionLineInTheAboutBox();
}

// A package upgrade replaces the executable while the game runs: About still describes the
// program that is running, not the file now at its path.
TEST_F(DialogsEndToEnd, AboutDescribesTheRunningProgramAfterItsFileIsReplaced) {
  const std::filesystem::path copy = RunDir() / "brisol";
  std::filesystem::copy_file(Executable(), copy);
  ASSERT_NO_FATAL_FAILURE(Start({}, copy.string()));
  std::filesystem::remove(copy);
  std::ofstream(copy) << "#!/bin/sh\n";
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  ExpectTheVersionLineInTheAboutBox();
}

}  // namespace
