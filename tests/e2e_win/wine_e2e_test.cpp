// The real brisol.exe under Wine on a private X server, driven only by xdotool clicks and keys
// and checked by the screen's memory and by its profile file: the cases the Linux end-to-end
// tests run on the Linux executable.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "wine_fixture.h"

namespace {

using BrisolUnderWine = WineEndToEnd;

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

TEST_F(BrisolUnderWine, OpensWithTheRingOn27AndAnswersAClick) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  // The frame's border is the same all round: the client area is the board's width exactly.
  EXPECT_EQ((geometry_.width - kBoardSide) % 2, 0);
  EXPECT_GT(geometry_.height, kBoardSide + geometry_.width - kBoardSide) << "no caption or menu";

  ClickCell(0);
  const std::string answered = WaitForBoard(
      [](const std::string& b) { return std::count(b.begin(), b.end(), 'W') == 2; }, "answer");
  EXPECT_EQ(answered[0], 'B');
  EXPECT_EQ(answered[27], 'W');
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'B'), 1);
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'W'), 2) << "no ring answered the cross";
}

TEST_F(BrisolUnderWine, ExpertChosenFromTheMenuIsSavedAndKeptForTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const auto gameMenu = [&](const std::string& label) {
    Keys("alt+g");
    const std::optional<std::string> popup = WaitForOtherWindow();
    std::vector<Rgb> picture, previous;
    if (popup) {
      PollUntil(
          [&] {
            previous = std::move(picture);
            const std::optional<Screenshot> shot = ShotOf(*popup, label);
            picture =
                shot ? RegionOf(*shot, {0, 0, shot->width, shot->height}) : std::vector<Rgb>{};
            // A popup is mapped before it is painted, black until then.
            const bool painted = std::any_of(picture.begin(), picture.end(), [](const Rgb& p) {
              return p != Rgb{0, 0, 0};
            });
            return painted && picture == previous;
          },
          10s);
    }
    Keys("Escape");
    EXPECT_TRUE(WaitForNoOtherWindow()) << "the Game menu did not close";
    return picture;
  };
  const std::vector<Rgb> atIntermediate = gameMenu("menu-intermediate");
  ASSERT_FALSE(atIntermediate.empty()) << "Alt+G opened no menu";

  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s))
      << "the profile file holds no Level=2";
  const std::vector<Rgb> atExpert = gameMenu("menu-expert");
  EXPECT_NE(atExpert, atIntermediate) << "the check mark did not move";

  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);

  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "restart"),
            OnlyRingOn27());
  EXPECT_EQ(gameMenu("menu-restart"), atExpert) << "the second start is not at Expert";
}

TEST_F(BrisolUnderWine, HowToPlayShowsABoxUntilItIsClosed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Keys("alt+h");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+H opened no menu";
  Keys("h");
  const std::optional<std::string> box = WaitForOtherWindow("Brisol");
  Shot("how-to-play");
  ASSERT_TRUE(box) << "no box titled Brisol appeared";
  Keys("Return");
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Return did not close the box";
}

TEST_F(BrisolUnderWine, AFinishedGameIsCountedInStatistics) {
  ASSERT_NO_FATAL_FAILURE(Start());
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
  Keys("Return");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "Return did not close the result box";

  const std::array<const char*, 3> keys = {"YouWon", "Drawn", "IWon"};
  int row = -1;
  for (int i = 0; i < 3; ++i)
    if (IniValue(ProfileFile(), "Statistics", keys[i]) == "1") row = i;
  ASSERT_GE(row, 0) << "no total of 1 in the profile file";

  Keys("alt+g s");
  const std::optional<std::string> dialog = WaitForOtherWindow("Statistics");
  ASSERT_TRUE(dialog) << "Game, Statistics... showed no dialog";
  std::optional<Screenshot> shot;
  std::vector<Area> fields;
  // The number column (76 to 108 of 135 template units): the six numbers, session first, then
  // the buttons' row.
  PollUntil(
      [&] {
        shot = ShotOf(*dialog, "statistics");
        if (!shot) return false;
        fields = InkBands(
            *shot, {shot->width * 56 / 100, 0, shot->width * 24 / 100, shot->height * 75 / 100});
        return fields.size() == 6;
      },
      10s);
  ASSERT_EQ(fields.size(), 6u) << "the number column does not show six numbers";
  std::array<std::vector<Rgb>, 6> pictures;
  const int columns = shot->width * 24 / 100;
  for (int i = 0; i < 6; ++i)
    pictures[i] = RegionOf(*shot, {shot->width * 56 / 100, fields[i].y, columns, fields[i].height});
  const std::vector<Rgb>& one = pictures[row];
  const std::vector<Rgb>& zero = pictures[(row + 1) % 3];
  EXPECT_NE(one, zero) << "the result's field shows the same as a field of 0";
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pictures[i], i % 3 == row ? one : zero);
  }
  Keys("Escape");
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Escape did not close the Statistics dialog";
}

// The version line is the version resource's "Brisol", the template's "Version" and "1.0": as
// wide as 18 letters of the line above's 25, where the template's word alone would be 7.
TEST_F(BrisolUnderWine, AboutShowsTheVersionLine) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Keys("alt+h a");
  const std::optional<std::string> dialog = WaitForOtherWindow("About Brisol");
  ASSERT_TRUE(dialog) << "Help, About... showed no dialog";
  std::optional<Screenshot> shot;
  std::vector<Area> bands;
  std::vector<std::pair<int, int>> ink;
  // Right of the icon, below the caption and above the separator line.
  PollUntil(
      [&] {
        shot = ShotOf(*dialog, "about");
        if (!shot) return false;
        ink.clear();
        bands = InkBands(*shot,
                         {shot->width * 15 / 100, shot->height * 12 / 100, shot->width * 65 / 100,
                          shot->height * 28 / 100},
                         &ink);
        return bands.size() >= 3;
      },
      10s);
  ASSERT_GE(bands.size(), 3u) << "no text lines in the About box";
  const double above = ink[0].second - ink[0].first + 1;
  const double line = ink[1].second - ink[1].first + 1;
  EXPECT_NEAR(line / above, 18.0 / 25.0, 0.12) << "the version line is " << line << " wide";
  // Centred in the box.
  EXPECT_NEAR((ink[1].first + ink[1].second) / 2.0, shot->width / 2.0, 6.0);
  Keys("Return");
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Return did not close the About box";
}

TEST_F(BrisolUnderWine, ExitEndsTheRunMidGameWithStatusZero) {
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

// Another copy keeps the profile's lock while the level is chosen (here a lock on the lock
// file's first byte, the one the game locks, which Wine keeps as a Unix lock too): the window
// neither freezes nor drops the choice, and the level reaches the file at the end.
TEST_F(BrisolUnderWine, ALockHeldByAnotherCopyFreezesNothingAndLosesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  const std::filesystem::path lockPath = ProfileFile().parent_path() / ".BRISOL.INI.lock";
  std::filesystem::create_directories(lockPath.parent_path());
  const int holder = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  struct flock firstByte {};
  firstByte.l_type = F_WRLCK;
  firstByte.l_whence = SEEK_SET;
  firstByte.l_start = 0;
  firstByte.l_len = 1;
  ASSERT_EQ(fcntl(holder, F_SETLK, &firstByte), 0);
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow()) << "Alt+G opened no menu";
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow()) << "the menu stayed up: the window is stuck";
  ClickCell(0);
  EXPECT_TRUE(PollUntil(
      [&] {
        const std::string board = ReadBoard("answer");
        return std::count(board.begin(), board.end(), 'W') == 2;
      },
      10s))
      << "the board did not answer";
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "") << "written under another's lock";
  close(holder);
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "2");
}

// A person coming from the program's first version, which kept BRISOL.INI in the Windows
// folder, keeps the level and the totals: the first start that finds no file in %APPDATA%
// copies that one there, and leaves it as it was.
TEST_F(BrisolUnderWine, TheFirstVersionsFileInTheWindowsFolderIsCopiedOnce) {
  const std::filesystem::path old =
      std::filesystem::path(BRISOL_E2E_WINEPREFIX) / "drive_c" / "windows" / "BRISOL.INI";
  const std::string text = "[Settings]\r\nLevel=0\r\n[Statistics]\r\nYouWon=5\r\nDrawn=3\r\n";
  std::ofstream(old, std::ios::binary) << text;
  // Whatever happens below, the other cases find no such file.
  struct RemoveWhenDone {
    std::filesystem::path file;
    ~RemoveWhenDone() { std::filesystem::remove(file); }
  } const removeOld{old};
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "0");
  EXPECT_EQ(IniValue(ProfileFile(), "Statistics", "YouWon"), "5");
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s));
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);
  std::ifstream in(old, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

}  // namespace

// The keyboard plays as the mouse does: an arrow key shows the focus cell as an outline three
// pixels inside the cell it moves to, in one colour, and Space or Return play that cell.
TEST_F(BrisolUnderWine, ArrowKeysMoveTheFocusCellAndSpaceOrReturnPlayIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(WaitForBoard([](const std::string& b) { return b == OnlyRingOn27(); }, "opening"),
            OnlyRingOn27());
  // The 64 cells' pictures, in the order of the cell index.
  const auto cells = [&](const std::string& label) {
    std::vector<std::vector<Rgb>> pictures;
    const std::optional<Screenshot> shot = Shot(label);
    if (!shot) return pictures;
    const int border = (geometry_.width - kBoardSide) / 2;
    const int left = geometry_.x + border;
    const int top = geometry_.y + geometry_.height - border - kBoardSide;
    for (int cell = 0; cell < 64; ++cell)
      pictures.push_back(
          RegionOf(*shot, {left + cell / 8 * kCell, top + cell % 8 * kCell, kCell, kCell}));
    return pictures;
  };
  const std::vector<std::vector<Rgb>> opening = cells("before-keys");
  ASSERT_EQ(opening.size(), 64u);
  const std::vector<Rgb>& empty = opening[0];

  // The focus cell starts on the centre cell (column 4, row 4, cell 27); Left takes it to
  // column 3 (cell 19), where the outline shows and nothing else changes.
  Keys("Left");
  std::vector<std::vector<Rgb>> focused;
  PollUntil(
      [&] {
        focused = cells("focused");
        return focused.size() == 64 && focused[19] != empty;
      },
      15s);
  ASSERT_EQ(focused.size(), 64u);
  for (int cell = 0; cell < 64; ++cell) {
    if (cell == 19) continue;
    EXPECT_EQ(focused[cell], opening[cell]) << "cell " << cell << " changed";
  }
  std::vector<Rgb> inks;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kCell + x);
      if (focused[19][i] == empty[i]) continue;
      const bool onOutline =
          (x == 3 || x == 20 || y == 3 || y == 20) && x >= 3 && x <= 20 && y >= 3 && y <= 20;
      EXPECT_TRUE(onOutline) << "a focus pixel at " << x << ", " << y;
      inks.push_back(focused[19][i]);
    }
  EXPECT_GE(inks.size(), 30u) << "too little of an outline";
  EXPECT_TRUE(std::all_of(inks.begin(), inks.end(), [&](const Rgb& p) { return p == inks[0]; }));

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
