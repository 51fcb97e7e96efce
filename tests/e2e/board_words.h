#pragma once
// The board as the screen shows it (64 characters, 'B', 'W' or ' ', by cell index) in the words
// a screen reader gets from the game, for the end-to-end tests on both systems.

#include <algorithm>
#include <initializer_list>
#include <string>

// "column 4, row 6" for cell 37.
inline std::string Position(int cell) {
  return "column " + std::to_string(cell / 8 + 1) + ", row " + std::to_string(cell % 8 + 1);
}

// "4 6" for cell 37: how an announcement names a cell.
inline std::string ShortPlace(int cell) {
  return std::to_string(cell / 8 + 1) + " " + std::to_string(cell % 8 + 1);
}

// What the cell of `board` is called: "column 4, row 4: green ring".
inline std::string CellName(const std::string& board, int cell) {
  const char piece = board[static_cast<std::size_t>(cell)];
  return Position(cell) + ": " +
         (piece == 'B'   ? "red cross"
          : piece == 'W' ? "green ring"
                         : "empty");
}

inline int Count(const std::string& board, char piece) {
  return static_cast<int>(std::count(board.begin(), board.end(), piece));
}

// The cell holding `piece` on `board` that is not among `known`; -1 when there is none.
inline int NewPiece(const std::string& board, char piece, std::initializer_list<int> known) {
  for (int cell = 0; cell < 64; ++cell)
    if (board[static_cast<std::size_t>(cell)] == piece &&
        std::find(known.begin(), known.end(), cell) == known.end())
      return cell;
  return -1;
}
