/*
 * Checks the test for five in line through a given cell and the search for the lowest blank cell
 * that completes such a line. Hand-made boards pin the edge cases, then random boards are compared
 * with a slow scan that works by column and row, so it shares no cell-number arithmetic that could
 * wrap at a column's end.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "boards.h"
#include "engine/win.h"

namespace {

struct LineCase {
  const char* name;
  char piece;
  std::vector<int> cells;
  bool wins;
};

TEST(EngineWin, LinesThroughEveryPieceOfTheLine) {
  // Cells 7 and 8 are neighbours by number but end column 0 and start column 1. In the run 3, 10,
  // 17, 24, 31 the last step of 7 likewise wraps, from row 0 to row 7 of column 3.
  const LineCase cases[] = {
      {"column of five", 'W', {0, 1, 2, 3, 4}, true},
      {"across a column foot", 'B', {5, 6, 7, 8, 9}, false},
      {"rising run off the board", 'B', {3, 10, 17, 24, 31}, false},
      {"rising diagonal", 'W', {4, 11, 18, 25, 32}, true},
      {"falling diagonal", 'W', {0, 9, 18, 27, 36}, true},
      {"six in a column", 'B', {0, 1, 2, 3, 4, 5}, true},
      {"four and a gap", 'B', {0, 1, 2, 3, 5}, false},
      {"row of five", 'W', {3, 11, 19, 27, 35}, true},
  };
  for (const LineCase& c : cases) {
    Board board = MakeBoard({}, {});
    for (int cell : c.cells) board[cell] = c.piece;
    for (int cell : c.cells)
      EXPECT_EQ(IsWinningCell(cell, board.data()), c.wins) << c.name << " " << cell;
  }
}

TEST(EngineWin, SkipsPastAMismatchToTheNextFullWindow) {
  // Cell 26 is blank, so of the windows in this column only 27 to 31 is full; both windows that
  // hold 25 contain the gap.
  const Board board = MakeBoard({24, 25, 27, 28, 29, 30, 31}, {});
  EXPECT_TRUE(IsWinningCell(27, board.data()));
  EXPECT_FALSE(IsWinningCell(25, board.data()));
}

TEST(EngineWin, SeesOnlyLinesThroughTheCell) {
  const Board board = MakeBoard({0, 1, 2, 3, 4, 20}, {});
  EXPECT_FALSE(IsWinningCell(20, board.data()));
}

TEST(EngineFindWinningMove, Cases) {
  struct Case {
    const char* name;
    Board board;
    char piece;
    int expected;
  };
  Board full;
  for (int cell = 0; cell < 64; ++cell) {
    const int col = cell / 8;
    const int row = cell % 8;
    // Down a column the sum grows by 2, so the pieces alternate; on the other lines it changes by
    // 1 or 3 modulo 4, so no run is longer than two.
    full[cell] = (col + 2 * row) % 4 < 2 ? 'W' : 'B';
  }
  const Case cases[] = {
      {"gap in a column", MakeBoard({}, {0, 1, 2, 3, 5}), 'B', 4},
      {"lower of two ends", MakeBoard({8, 16, 24, 32}, {}), 'W', 0},
      {"other side's line", MakeBoard({8, 16, 24, 32}, {}), 'B', -1},
      {"full board, W", full, 'W', -1},
      {"full board, B", full, 'B', -1},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    EXPECT_EQ(FindWinningMove(c.piece, board.data()), c.expected) << c.name;
    EXPECT_EQ(board, c.board) << c.name;
  }
}

// Length of the unbroken run of the cell's piece through the cell, counted by column and row.
int LongestRunThrough(const Board& board, int cell) {
  const int moves[4][2] = {{1, -1}, {0, 1}, {1, 0}, {1, 1}};
  int longest = 0;
  for (const auto& move : moves) {
    // The cell itself counts once and both directions add to it: for cell 2 in a run 0 to 4 that
    // is 1 + 2 + 2 = 5.
    int run = 1;
    for (int sign : {1, -1}) {
      int col = cell / 8 + sign * move[0];
      int row = cell % 8 + sign * move[1];
      while (col >= 0 && col < 8 && row >= 0 && row < 8 && board[col * 8 + row] == board[cell]) {
        ++run;
        col += sign * move[0];
        row += sign * move[1];
      }
    }
    if (run > longest) longest = run;
  }
  return longest;
}

TEST(EngineWin, AgreesWithAScanOfRandomBoards) {
  // The fixed seed gives the same boards on each run, so a reported trial number can be replayed.
  std::mt19937 random(20261218);
  for (int trial = 0; trial < 3000; ++trial) {
    // Crowded boards, often lopsided, so that lines of five and near-fives are common.
    const auto blanks = 8 + random() % 48;
    const auto whites = random() % 100;
    Board board;
    for (char& held : board) {
      if (random() % 100 < blanks) {
        held = ' ';
      } else {
        held = random() % 100 < whites ? 'W' : 'B';
      }
    }
    for (int cell = 0; cell < 64; ++cell) {
      if (board[cell] == ' ') continue;
      ASSERT_EQ(IsWinningCell(cell, board.data()), LongestRunThrough(board, cell) >= 5)
          << "trial " << trial << " cell " << cell;
    }
    for (char piece : {'B', 'W'}) {
      // The lowest blank cell that makes five is the answer, and -1 stands when there is none.
      int expected = -1;
      for (int cell = 0; cell < 64 && expected < 0; ++cell) {
        if (board[cell] != ' ') continue;
        Board trialBoard = board;
        trialBoard[cell] = piece;
        if (LongestRunThrough(trialBoard, cell) >= 5) expected = cell;
      }
      Board searched = board;
      ASSERT_EQ(FindWinningMove(piece, searched.data()), expected) << "trial " << trial;
      ASSERT_EQ(searched, board) << "trial " << trial;
    }
  }
}

}  // namespace
