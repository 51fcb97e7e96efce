#include "engine/evaluation.h"

#include <cstdint>

#include "engine/board.h"
#include "engine/win.h"

int CountWindow(char piece, const char* board, int cell, int direction) {
  const int step = DirectionStep[direction];
  // The five cells must stay within the cell's stretch, or they would leave the board or run
  // on into another line.
  if (cell + 5 * step > WindowStart[cell][direction] + (WindowCount[cell][direction] + 4) * step)
    return 0;
  const char opponent = Opponent(piece);
  int count = 0;
  for (int i = 0; i < 5; ++i) {
    const char held = board[cell + i * step];
    if (held == opponent) return 0;
    if (held == piece) ++count;
  }
  return count;
}

double EvaluatePosition(const SearchPosition& position) {
  const char* board = position.board;
  if (IsWinningCell(position.lastCell, board))
    return board[position.lastCell] == position.rootPiece ? 1.0 : -1.0;

  const char root = position.rootPiece;
  const char other = Opponent(root);
  std::int32_t rootWindows[6] = {};
  std::int32_t otherWindows[6] = {};
  for (int cell = 0; cell < 64; ++cell) {
    for (int d = 0; d < 4; ++d) {
      ++rootWindows[CountWindow(root, board, cell, d)];
      ++otherWindows[CountWindow(other, board, cell, d)];
    }
  }

  // The highest class in which the sides differ decides alone, by how high it is.
  for (int n = 5; n >= 1; --n) {
    if (rootWindows[n] > otherWindows[n]) return n * 0.15;
    if (rootWindows[n] < otherWindows[n]) return -n * 0.15;
  }
  // Level in every class: the side to move next has the edge.
  const double sign = position.movedPiece == other ? 1.0 : -1.0;
  for (int n = 5; n >= 1; --n) {
    if (rootWindows[n] != 0) return n * 0.2 * sign;
  }
  return 0.0;
}
