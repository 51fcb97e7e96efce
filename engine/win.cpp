/*
 * Slides a five-cell window along four directions through a cell; the move finder places a trial
 * piece on blank cells in turn and reuses that test.
 */
#include "engine/win.h"

#include "engine/board.h"

bool IsWinningCell(int cell, const char* board) {
  // The cell must be occupied: on a blank one, five blanks in a row would count as a win.
  const char piece = board[cell];
  for (int d = 0; d < 4; ++d) {
    const int step = DirectionStep[d];
    int window = WindowStart[cell][d];
    const int end = window + WindowCount[cell][d] * step;
    while (window < end) {
      int matched = 0;
      while (matched < 5 && board[window + matched * step] == piece) ++matched;
      if (matched == 5) return true;
      // No window holding the mismatching cell can be full, so go on just beyond it.
      window += (matched + 1) * step;
    }
  }
  return false;
}

int FindWinningMove(char piece, char* board) {
  for (int cell = 0; cell < 64; ++cell) {
    if (board[cell] != Blank) continue;
    board[cell] = piece;
    const bool wins = IsWinningCell(cell, board);
    // Restored before the result is tested, so the early return also leaves the board unchanged.
    board[cell] = Blank;
    if (wins) return cell;
  }
  return -1;
}
