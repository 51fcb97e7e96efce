/*
 * Checks the scoring of a position, given as seen from a root piece, and the count of one side's
 * pieces in a window of five cells. A cell number is column * 8 + row, so consecutive numbers can
 * cross from one column into the next, which no window may do. The scoring runs on a copy of each
 * case's board, compared afterwards to show it was left as it was.
 */
#include <gtest/gtest.h>

#include "boards.h"
#include "engine/evaluation.h"

namespace {

TEST(EngineEvaluatePosition, Values) {
  struct Case {
    const char* name;
    Board board;
    char rootPiece;
    char movedPiece;
    int lastCell;
    double expected;
  };
  Board full;
  for (int cell = 0; cell < 64; ++cell)
    full[cell] = (cell / 8 + 2 * (cell % 8)) % 4 < 2 ? 'W' : 'B';
  // In the split pair, 27, 36 and 45 lie on one diagonal, and each window of five there that holds
  // both 36 and 45 also holds 27. The pair has no open window, hence -0.15 rather than -2 * 0.15.
  const Case cases[] = {
      {"five for the root", MakeBoard({24, 25, 26, 27, 28}, {}), 'W', 'W', 28, 1.0},
      {"five for the other side", MakeBoard({24, 25, 26, 27, 28}, {}), 'B', 'W', 28, -1.0},
      {"single piece", MakeBoard({27}, {}), 'W', 'W', 27, 0.15},
      {"level, root to move", MakeBoard({27}, {36}), 'W', 'B', 36, 0.2},
      {"level, other to move", MakeBoard({27}, {36}), 'W', 'W', 27, -0.2},
      {"level pairs, root to move", MakeBoard({27, 28}, {35, 36}), 'W', 'B', 36, 0.4},
      {"level pairs, other to move", MakeBoard({27, 28}, {35, 36}), 'W', 'W', 28, -0.4},
      {"class 2 decides", MakeBoard({27}, {36, 37}), 'W', 'B', 37, -2 * 0.15},
      {"pair split by the root", MakeBoard({27}, {36, 45}), 'W', 'B', 45, -0.15},
      {"full board, no five", full, 'W', 'B', 0, 0.0},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    const SearchPosition position{c.rootPiece, c.movedPiece, c.lastCell, board.data()};
    EXPECT_EQ(EvaluatePosition(position), c.expected) << c.name;
    EXPECT_EQ(board, c.board) << c.name;
  }
}

TEST(EngineCountWindow, Classes) {
  const Board diagonal = MakeBoard({0, 9, 18, 27}, {});
  EXPECT_EQ(CountWindow('W', diagonal.data(), 0, 3), 4);
  EXPECT_EQ(CountWindow('B', diagonal.data(), 0, 3), 0);
  EXPECT_EQ(CountWindow('W', MakeBoard({0, 9, 18, 27}, {36}).data(), 0, 3), 0);
  // Cells 4 to 8 would run from the foot of column 0 into column 1.
  Board column = MakeBoard({4, 5, 6, 7, 8}, {});
  EXPECT_EQ(CountWindow('W', column.data(), 4, 1), 0);
  EXPECT_EQ(CountWindow('W', column.data(), 3, 1), 4);
}

TEST(EngineCountWindow, EachWindowIsMetOnceFromItsFirstCell) {
  const Board empty = MakeBoard({}, {});
  Board full = empty;
  full.fill('W');
  int windows = 0;
  for (int cell = 0; cell < 64; ++cell) {
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(CountWindow('W', empty.data(), cell, d), 0);
      const int count = CountWindow('W', full.data(), cell, d);
      EXPECT_TRUE(count == 0 || count == 5);
      windows += count / 5;
    }
  }
  // Columns and rows have 8 * 4 windows each, the two diagonals 4 * 4 each: 32 + 32 + 16 + 16.
  EXPECT_EQ(windows, 96);
}

}  // namespace
