#include "engine/engine.h"

int ChooseMove(char piece, char* board, int pieceCount, int depthLimit) {
  // With fewer than four pieces down neither side can complete five in one move.
  if (pieceCount < 4) return OpeningMove(piece, board, pieceCount);
  const int win = FindWinningMove(piece, board);
  if (win >= 0) return win;
  const int block = FindWinningMove(Opponent(piece), board);
  if (block >= 0) return block;
  SearchDepthLimit = depthLimit;
  return SearchRoot(piece, board);
}
