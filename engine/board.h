#pragma once

// The 8 by 8 board, its four line directions and the table of five-cell windows through every
// cell. Everything else in the engine walks lines only within the limits this table gives, so
// no caller ever tests a board edge by hand.

#include <array>
#include <cstdint>

// One character per cell, indexed by column * 8 + row (column from the left, row from the
// top): 'B' for the person's piece, 'W' for the computer's, ' ' for an empty cell.
using Board = std::array<char, 64>;

inline constexpr char Blank = ' ';

// The other side: 'W' for 'B', and 'B' for anything else.
constexpr char Opponent(char piece) {
  return piece == 'B' ? 'W' : 'B';
}

// Step added to a cell index for one move along each direction, in the order every loop over
// directions uses: rising diagonal, vertical, horizontal, falling diagonal. A step never checks
// the edge by itself (7 + 1 is the top of the next column).
inline constexpr std::array<int, 4> DirectionStep = {7, 1, 8, 9};

namespace window_table {

struct Entry {
  std::int8_t start;
  std::int8_t count;
};

// The windows through a cell in one direction, from the cell's column and row. k counts how
// many steps back from the cell a window begins.
constexpr Entry EntryFor(int cell, int direction) {
  const int col = cell / 8;
  const int row = cell % 8;
  auto max = [](int a, int b) { return a > b ? a : b; };
  auto min = [](int a, int b) { return a < b ? a : b; };
  int start = 0;
  int count = 0;
  switch (direction) {
    case 0: {
      const int kmin = max(0, max(col - 3, 4 - row));
      const int kmax = min(4, min(col, 7 - row));
      if (kmax >= kmin) {
        count = kmax - kmin + 1;
        start = (col - kmax) * 8 + (row + kmax);
      }
      break;
    }
    case 1:
      count = min(row, 3) - max(0, row - 4) + 1;
      start = col * 8 + max(0, row - 4);
      break;
    case 2:
      count = min(col, 3) - max(0, col - 4) + 1;
      start = max(0, col - 4) * 8 + row;
      break;
    default: {
      const int kmin = max(0, max(col - 3, row - 3));
      const int kmax = min(4, min(col, row));
      if (kmax >= kmin) {
        count = kmax - kmin + 1;
        start = (col - kmax) * 8 + (row - kmax);
      }
      break;
    }
  }
  return {static_cast<std::int8_t>(start), static_cast<std::int8_t>(count)};
}

using Table = std::array<std::array<std::int8_t, 4>, 64>;

constexpr Table Build(bool starts) {
  Table table{};
  for (int cell = 0; cell < 64; ++cell) {
    for (int d = 0; d < 4; ++d) {
      const Entry entry = EntryFor(cell, d);
      table[cell][d] = starts ? entry.start : entry.count;
    }
  }
  return table;
}

}  // namespace window_table

// WindowStart[cell][d]: where the lowest-starting window through the cell in direction d
// begins (0 when there is none). WindowCount[cell][d]: how many windows there are, 0 to 4.
// The windows begin at WindowStart, WindowStart + step, ..., and together cover the stretch
// WindowStart .. WindowStart + (WindowCount + 3) * step.
inline constexpr window_table::Table WindowStart = window_table::Build(true);
inline constexpr window_table::Table WindowCount = window_table::Build(false);
