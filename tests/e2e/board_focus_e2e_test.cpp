// What a person sees of the board's focus cell, read from the X server's screen memory: nothing
// while the game is played with the mouse alone, a focus rectangle inside the cell once a key
// is used, and nothing again after the next click.

#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

namespace {

using Picture = std::vector<Rgb>;

class BoardFocusEndToEnd : public GameEndToEnd {
 protected:
  BoardFocusEndToEnd() : GameEndToEnd("brisol-focus-e2e") {}

  // The 64 cells' pictures, in the order of the cell index; empty without a screen.
  std::vector<Picture> Cells(const std::string& label) {
    std::vector<Picture> cells;
    const std::optional<Screenshot> screen = ScreenMemory(label);
    if (!screen) return cells;
    const ScreenPoint origin = BoardOrigin();
    for (int cell = 0; cell < 64; ++cell) {
      Picture picture;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
          picture.push_back(
              screen->At(origin.x + cell / 8 * kCell + x, origin.y + cell % 8 * kCell + y));
      cells.push_back(std::move(picture));
    }
    return cells;
  }

  // The cells once `wanted` holds for them and two readings in a row agree.
  std::vector<Picture> SteadyCells(const std::function<bool(const std::vector<Picture>&)>& wanted,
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
  }
};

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

TEST_F(BoardFocusEndToEnd, MousePlayShowsNoFocusAndAKeyDrawsItInsideTheCell) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The opening: the ring on cell 27, where the focus cell starts, and 63 empty cells alike.
  const std::vector<Picture> opening = SteadyCells(
      [](const std::vector<Picture>& c) { return CountOf(c, c[0]) == 63 && c[27] != c[0]; },
      "opening");
  ASSERT_EQ(opening.size(), 64u);
  const Picture empty = opening[0];
  const Picture ring = opening[27];

  // A click: the cross on cell 0 and the computer's ring, and not a pixel else changed. The
  // ring under the focus cell is the same picture as the new one.
  ClickCell(0);
  const std::vector<Picture> clicked = SteadyCells(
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
      SteadyCells([&](const std::vector<Picture>& c) { return c[3] != empty; }, "focused");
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
  const std::vector<Picture> after = SteadyCells(
      [&](const std::vector<Picture>& c) { return CountOf(c, ring) == 3 && c[63] == cross; },
      "after");
  ASSERT_EQ(after.size(), 64u);
  EXPECT_EQ(after[3], empty);
  EXPECT_EQ(CountOf(after, empty) + CountOf(after, cross) + CountOf(after, ring), 64);
}

}  // namespace
