/*
 * Checks the tables that give, for a cell and a direction, the lowest start among the five-cell
 * windows through it and how many there are. Hand-written rows cover a few cells; then each of the
 * 64 cells is compared in all four directions with windows found from column and row. Cells are
 * numbered column * 8 + row, and the direction index has to mean the same in the local move arrays
 * as in the engine's tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/board.h"

namespace {

// Column and row moves of one step in each direction, as drawn: rising diagonal, vertical,
// horizontal, falling diagonal.
constexpr int ColumnMove[4] = {1, 0, 1, 1};
// As cell numbers the moves come to 8 - 1 = 7, 1, 8 and 8 + 1 = 9, the order DirectionStep uses.
constexpr int RowMove[4] = {-1, 1, 0, 1};

struct Window {
  int start;
  std::vector<int> cells;
};

// Every run of five cells that stays on the board, found from column and row alone.
std::vector<Window> WindowsOnBoard(int direction) {
  std::vector<Window> windows;
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row < 8; ++row) {
      const int lastCol = col + 4 * ColumnMove[direction];
      const int lastRow = row + 4 * RowMove[direction];
      // The run is straight, so with both ends on the board the three cells between are too.
      if (lastCol < 0 || lastCol > 7 || lastRow < 0 || lastRow > 7) continue;
      Window window{col * 8 + row, {}};
      for (int i = 0; i < 5; ++i)
        window.cells.push_back((col + i * ColumnMove[direction]) * 8 + row +
                               i * RowMove[direction]);
      windows.push_back(window);
    }
  }
  return windows;
}

TEST(EngineWindowTable, SampleRows) {
  struct Row {
    int cell;
    int start[4];
    int count[4];
  };
  // Cell 27 is column 3, row 3. Its rising diagonal is 6, 13, 20, 27, 34, 41, 48, so three windows
  // pass through it and the lowest starts at 6. A count of 0 goes with a start of 0.
  const Row rows[] = {
      {0, {0, 0, 0, 0}, {0, 1, 1, 1}},     {4, {4, 0, 4, 0}, {1, 4, 1, 0}},
      {7, {7, 3, 7, 0}, {1, 1, 1, 0}},     {27, {6, 24, 3, 0}, {3, 4, 4, 4}},
      {28, {7, 24, 4, 1}, {4, 4, 4, 3}},   {36, {15, 32, 4, 0}, {3, 4, 4, 4}},
      {45, {31, 41, 13, 9}, {1, 3, 3, 3}}, {63, {0, 59, 31, 27}, {0, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(WindowStart[row.cell][d], row.start[d]) << "cell " << row.cell << " dir " << d;
      EXPECT_EQ(WindowCount[row.cell][d], row.count[d]) << "cell " << row.cell << " dir " << d;
    }
  }
}

TEST(EngineWindowTable, MatchesEnumerationOfTheBoardsWindows) {
  int total = 0;
  for (int d = 0; d < 4; ++d) {
    const std::vector<Window> windows = WindowsOnBoard(d);
    total += static_cast<int>(windows.size());
    for (const Window& window : windows) {
      for (int i = 0; i < 5; ++i)
        ASSERT_EQ(window.cells[i], window.start + i * DirectionStep[d]) << "dir " << d;
    }
    for (int cell = 0; cell < 64; ++cell) {
      int count = 0;
      int lowest = 0;
      std::vector<bool> covered(64, false);
      for (const Window& window : windows) {
        bool through = false;
        for (int c : window.cells) through = through || c == cell;
        if (!through) continue;
        // Windows come in rising order of start, so the first one through the cell has the lowest.
        if (count++ == 0) lowest = window.start;
        for (int c : window.cells) covered[c] = true;
      }
      ASSERT_EQ(WindowCount[cell][d], count) << "cell " << cell << " dir " << d;
      ASSERT_EQ(WindowStart[cell][d], lowest) << "cell " << cell << " dir " << d;
      // The stretch the table gives is exactly the cells of those windows.
      std::vector<bool> stretch(64, false);
      if (count > 0) {
        // Neighbouring windows are one step apart, so three of them span 3 + 4 = 7 cells.
        for (int i = 0; i < count + 4; ++i)
          stretch[WindowStart[cell][d] + i * DirectionStep[d]] = true;
      }
      ASSERT_EQ(stretch, covered) << "cell " << cell << " dir " << d;
    }
  }
  // Each diagonal direction has 4 * 4 = 16 windows, and vertical and horizontal have 8 * 4 = 32
  // each.
  EXPECT_EQ(total, 96);
}

TEST(EngineBoard, OpponentAndDirections) {
  EXPECT_EQ(Opponent('B'), 'W');
  EXPECT_EQ(Opponent('W'), 'B');
  EXPECT_EQ(Opponent(' '), 'B');
  EXPECT_EQ(DirectionStep, (std::array<int, 4>{7, 1, 8, 9}));
}

}  // namespace
