// The game end to end, the same scenarios on both systems: the real program on a private X
// server, driven only by xdotool clicks and keys, and checked by what its screen shows and by
// its profile file. The Linux test program (brisol_e2e_test) and the Wine one
// (brisol_wine_e2e_test) each link their system's part of the fixture.
//
// A scenario of something one system does not have yet starts with
//   if (kGameSystem == GameSystem::Wine) GTEST_SKIP() << "what is missing";
// and shows as skipped there until the line goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game_fixture.h"
#include "screen_reading.h"

namespace {

using Picture = std::vector<Rgb>;

class BrisolEndToEnd : public GameEndToEnd {
 protected:
  // Opens the Game menu with Alt+G and returns its picture once it is painted and two readings
  // in a row agree; the menu is closed again with Escape.
  Picture GameMenuPicture(const std::string& label) {
    Keys("alt+g");
    const std::optional<std::string> popup = WaitForOtherWindow();
    const std::optional<Screenshot> shot = popup ? SteadyShotOf(*popup, label) : std::nullopt;
    Keys("Escape");
    EXPECT_TRUE(WaitForNoOtherWindow()) << "the Game menu did not close";
    return shot ? shot->Pixels() : Picture{};
  }

  // The 64 cells' pictures in the screen memory, in the order of the cell index; empty without
  // a screen.
  std::vector<Picture> Cells(const std::string& label) {
    std::vector<Picture> cells;
    const std::optional<Screenshot> screen = ScreenMemory(label);
    if (!screen) return cells;
    const ScreenPoint origin = BoardOrigin();
    for (int cell = 0; cell < 64; ++cell)
      cells.push_back(RegionOf(
          *screen, {origin.x + cell / 8 * kCell, origin.y + cell % 8 * kCell, kCell, kCell}));
    return cells;
  }
};

std::string OnlyRingOn27() {
  std::string board(64, ' ');
  board[27] = 'W';
  return board;
}

// The person's moves: even columns, and no five rows in a row within a column, so the person
// can complete no line and the computer wins or the board fills.
std::vector<int> HarmlessCells() {
  std::vector<int> cells;
  for (int column : {0, 2, 4, 6})
    for (int row : {0, 1, 3, 4, 6, 7}) cells.push_back(column * 8 + row);
  return cells;
}

TEST_F(BrisolEndToEnd, OpensWithTheRingOnCell27AndAnswersAClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const std::optional<Screenshot> window = SteadyShotOf(window_, "window");
  ASSERT_TRUE(window);
  ExpectTheBoardFillsTheClientArea(*window);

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
  const Picture atIntermediate = GameMenuPicture("menu-intermediate");
  ASSERT_FALSE(atIntermediate.empty()) << "Alt+G opened no menu";

  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s))
      << "the profile file holds no Level=2";
  const Picture atExpert = GameMenuPicture("menu-expert");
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
  const Picture atIntermediate = GameMenuPicture("menu-intermediate");
  ASSERT_FALSE(atIntermediate.empty()) << "Alt+G opened no menu";

  std::optional<ProfileLockHolder> holder;
  ASSERT_NO_FATAL_FAILURE(holder.emplace(HoldTheProfileLock()));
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

  holder.reset();
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "2");
}

// Another copy keeps the lock past this run's end: the level chosen is kept beside the file, the
// person is told so in one box as the program ends, with status 0, and the next start has it
// and adds it to the file.
TEST_F(BrisolEndToEnd, ALockHeldPastTheEndLosesNothingAndSaysSoOnce) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  std::optional<ProfileLockHolder> holder;
  ASSERT_NO_FATAL_FAILURE(holder.emplace(HoldTheProfileLock()));
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  // The end waits a few seconds for the lock before it keeps the level aside.
  const std::optional<std::string> box = WaitForOtherWindow("Brisol");
  Shot("kept");
  ASSERT_TRUE(box) << "the end said nothing";
  KeysAt(*box, "Return");
  EXPECT_EQ(game_->WaitForExit(10s), 0);
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "") << "written under another's lock";

  holder.reset();
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s))
      << "the kept level did not reach the file";
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  // Nothing is left to tell.
  EXPECT_EQ(game_->WaitForExit(10s), 0);
}

TEST_F(BrisolEndToEnd, HowToPlayShowsABoxUntilItIsClosed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Keys("alt+h");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+H opened no menu";
  Keys("h");
  const std::optional<std::string> box = WaitForOtherWindow("Brisol");
  Shot("how-to-play");
  ASSERT_TRUE(box) << "no box titled Brisol appeared";
  KeysAt(*box, "Return");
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

TEST_F(BrisolEndToEnd, StatisticsShowsAFinishedGameInBothGroups) {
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
          const std::vector<std::string> others = OtherWindows();
          if (!others.empty()) resultBox = others.front();
          const std::string now = ReadBoard("board");
          return resultBox || std::count(now.begin(), now.end(), 'W') > pieces;
        },
        15s);
    if (resultBox) break;
  }
  ASSERT_TRUE(resultBox) << "the game did not end";
  Shot("result");
  KeysAt(*resultBox, "Return");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "Return did not close the result box";

  // Which result it was, as the file counts it: that row shows 1 in both groups.
  const std::array<const char*, 3> keys = {"YouWon", "Drawn", "IWon"};
  int row = -1;
  for (int i = 0; i < 3; ++i)
    if (IniValue(ProfileFile(), "Statistics", keys[i]) == "1") row = i;
  ASSERT_GE(row, 0) << "no total of 1 in the profile file";

  KeysAt(window_, "alt+g s");
  const std::optional<std::string> dialog = WaitForOtherWindow("Statistics");
  ASSERT_TRUE(dialog) << "Game, Statistics... showed no dialog";
  std::vector<Picture> fields;
  PollUntil(
      [&] {
        const std::optional<Screenshot> shot = SteadyShotOf(*dialog, "statistics");
        fields = shot ? StatisticsNumbers(*shot) : std::vector<Picture>{};
        return fields.size() == 6;
      },
      10s);
  ASSERT_EQ(fields.size(), 6u) << "the number column does not show six numbers";
  const Picture& one = fields[row];
  const Picture& zero = fields[(row + 1) % 3];
  EXPECT_NE(one, zero) << "the result's field shows the same as a field of 0";
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fields[i], i % 3 == row ? one : zero);
  }
  Keys("Escape");
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Escape did not close the Statistics dialog";
}

// The keys that move the focus cell from the top left corner to `cell` and play it.
std::string KeysToPlay(int cell) {
  std::string keys = "ctrl+Home";
  for (int column = 0; column < cell / 8; ++column) keys += " Right";
  for (int row = 0; row < cell % 8; ++row) keys += " Down";
  return keys + " space";
}

// A keyboard player never needs a click: once a result box has closed, and once Statistics has,
// the keys reach the board again, and the arrow keys and Space play it. (Each box takes the
// keyboard as the system gives it; the board is given nothing.) The pointer rests outside the
// window throughout.
TEST_F(BrisolEndToEnd, AfterAResultBoxAndStatisticsTheKeysPlayTheBoardAgain) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(RunCommand(std::string("xdotool ") + kPointerRest));
  std::optional<std::string> resultBox;
  for (int cell : HarmlessCells()) {
    std::string board;
    ASSERT_TRUE(
        PollUntil([&] { return (board = ReadBoard("board")).find('W') != std::string::npos; }, 10s))
        << "no ring on the board";
    if (board[cell] != ' ') continue;
    const auto rings = std::count(board.begin(), board.end(), 'W');
    Keys(KeysToPlay(cell));
    PollUntil(
        [&] {
          const std::vector<std::string> others = OtherWindows();
          if (!others.empty()) resultBox = others.front();
          const std::string now = ReadBoard("board");
          return resultBox || std::count(now.begin(), now.end(), 'W') > rings;
        },
        15s);
    ASSERT_TRUE(resultBox || ReadBoard("played")[cell] == 'B') << "the keys did not play " << cell;
    if (resultBox) break;
  }
  ASSERT_TRUE(resultBox) << "the game did not end";
  KeysAt(*resultBox, "Return");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "Return did not close the result box";

  // The next game has just begun: the bottom right corner is free.
  Keys("ctrl+End space");
  EXPECT_EQ(WaitForBoard([](const std::string& b) { return b[63] == 'B'; }, "after-box")[63], 'B')
      << "after the result box the keys did not play the board";

  Keys("alt+g s");
  const std::optional<std::string> statistics = WaitForOtherWindow("Statistics");
  ASSERT_TRUE(statistics) << "the keys did not reach the menu bar after the result box";
  KeysAt(*statistics, "Escape");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "Escape did not close Statistics";
  const std::string before = ReadBoard("before");
  const int free = before[0] == ' ' ? 0 : 7;
  ASSERT_EQ(before[free], ' ');
  Keys(KeysToPlay(free));
  EXPECT_EQ(
      WaitForBoard([&](const std::string& b) { return b[free] == 'B'; }, "after-dialog")[free], 'B')
      << "after Statistics the keys did not play the board";
}

TEST_F(BrisolEndToEnd, AboutShowsTheVersionLine) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ExpectTheAboutBoxsVersionLine();
}

// What a person sees of the board's focus cell, read from the screen memory: nothing while the
// game is played with the mouse alone, a focus rectangle inside the cell once a key is used,
// and nothing again after the next click.

// Cells whose pictures differ between two readings of the board.
std::vector<int> Changed(const std::vector<Picture>& before, const std::vector<Picture>& after) {
  std::vector<int> changed;
  for (int cell = 0; cell < 64; ++cell)
    if (before[static_cast<std::size_t>(cell)] != after[static_cast<std::size_t>(cell)])
      changed.push_back(cell);
  return changed;
}

int CountOf(const std::vector<Picture>& cells, const Picture& picture) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), picture));
}

TEST_F(BrisolEndToEnd, MousePlayShowsNoFocusAndAKeyDrawsItInsideTheCell) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The cells once `wanted` holds for them and two readings in a row agree.
  const auto steadyCells = [&](const std::function<bool(const std::vector<Picture>&)>& wanted,
                               const std::string& label) {
    std::vector<Picture> cells, previous;
    PollUntil(
        [&] {
          previous = std::move(cells);
          cells = Cells(label);
          return cells.size() == 64 && cells == previous && wanted(cells);
        },
        15s);
    return cells;
  };
  // The opening: the ring on cell 27, where the focus cell starts, and 63 empty cells alike.
  const std::vector<Picture> opening = steadyCells(
      [](const std::vector<Picture>& c) { return CountOf(c, c[0]) == 63 && c[27] != c[0]; },
      "opening");
  ASSERT_EQ(opening.size(), 64u);
  const Picture empty = opening[0];
  const Picture ring = opening[27];

  // A click: the cross on cell 0 and the computer's ring, and not a pixel else changed. The
  // ring under the focus cell is the same picture as the new one.
  ClickCell(0);
  const std::vector<Picture> clicked = steadyCells(
      [&](const std::vector<Picture>& c) { return CountOf(c, ring) == 2 && c[0] != empty; },
      "clicked");
  ASSERT_EQ(clicked.size(), 64u);
  const std::vector<int> moves = Changed(opening, clicked);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], 0);
  EXPECT_EQ(clicked[static_cast<std::size_t>(moves[1])], ring);
  EXPECT_EQ(CountOf(clicked, empty), 61);
  const Picture cross = clicked[0];

  // Home: the focus goes to column 1, row 4 (cell 3) and shows there, as an outline three
  // pixels inside the cell in one colour, which leaves the cell's frame alone.
  Keys("Home");
  const std::vector<Picture> focused =
      steadyCells([&](const std::vector<Picture>& c) { return c[3] != empty; }, "focused");
  ASSERT_EQ(focused.size(), 64u);
  EXPECT_EQ(Changed(clicked, focused), std::vector<int>{3});
  std::vector<Rgb> inks;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kCell + x);
      if (focused[3][i] == empty[i]) continue;
      const bool onOutline =
          (x == 3 || x == 20 || y == 3 || y == 20) && x >= 3 && x <= 20 && y >= 3 && y <= 20;
      EXPECT_TRUE(onOutline) << "a focus pixel at " << x << ", " << y;
      inks.push_back(focused[3][i]);
    }
  EXPECT_GE(inks.size(), 30u) << "too little of an outline";
  EXPECT_TRUE(std::all_of(inks.begin(), inks.end(), [&](const Rgb& p) { return p == inks[0]; }));

  // The next click hides it again: every cell is one of the three pictures once more.
  ClickCell(63);
  const std::vector<Picture> after = steadyCells(
      [&](const std::vector<Picture>& c) { return CountOf(c, ring) == 3 && c[63] == cross; },
      "after");
  ASSERT_EQ(after.size(), 64u);
  EXPECT_EQ(after[3], empty);
  EXPECT_EQ(CountOf(after, empty) + CountOf(after, cross) + CountOf(after, ring), 64);
}

// The keyboard plays as the mouse does: an arrow key shows the focus cell as an outline inside
// the cell it moves to, and Space or Return play that cell.
TEST_F(BrisolEndToEnd, ArrowKeysMoveTheFocusCellAndSpaceOrReturnPlayIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const std::vector<Picture> opening = Cells("before-keys");
  ASSERT_EQ(opening.size(), 64u);

  // The focus cell starts on the centre cell (column 4, row 4, cell 27); Left takes it to
  // column 3 (cell 19), where the outline shows and nothing else changes.
  Keys("Left");
  std::vector<Picture> focused;
  PollUntil(
      [&] {
        focused = Cells("focused");
        return focused.size() == 64 && focused[19] != opening[19];
      },
      15s);
  ASSERT_EQ(focused.size(), 64u);
  EXPECT_EQ(Changed(opening, focused), std::vector<int>{19});

  // Space plays the focus cell, and the computer answers.
  Keys("space");
  std::string board = WaitForBoard(
      [](const std::string& b) { return b[19] == 'B' && std::count(b.begin(), b.end(), 'W') == 2; },
      "space");
  EXPECT_EQ(board[19], 'B');
  EXPECT_EQ(std::count(board.begin(), board.end(), 'W'), 2) << "no ring answered the cross";

  // Up takes it to row 3 (cell 18), where Return plays.
  Keys("Up Return");
  board = WaitForBoard(
      [](const std::string& b) { return b[18] == 'B' && std::count(b.begin(), b.end(), 'W') == 3; },
      "return");
  EXPECT_EQ(board[18], 'B');
  EXPECT_EQ(std::count(board.begin(), board.end(), 'B'), 2);
  EXPECT_EQ(std::count(board.begin(), board.end(), 'W'), 3);
}

}  // namespace
