#pragma once

#include <cstdint>

// A searched position: the one reached when movedPiece has just played on lastCell. Every
// record of one search shares rootPiece, the side the search chooses a move for, and board,
// the one array the search plays its trial moves in.
struct SearchPosition {
  char rootPiece;
  char movedPiece;
  std::int32_t lastCell;
  char* board;
};
