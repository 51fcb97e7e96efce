#include "engine/engine.h"

namespace {

// The rule before the search, for both searches.
template <class Search>
int Choose(char piece, char* board, int pieceCount, int depthLimit, Search search) {
  // With fewer than four pieces down neither side can complete five in one move.
  if (pieceCount < 4) return OpeningMove(piece, board, pieceCount);
  const int win = FindWinningMove(piece, board);
  if (win >= 0) return win;
  const int block = FindWinningMove(Opponent(piece), board);
  if (block >= 0) return block;
  return search(piece, board, depthLimit);
}

}  // namespace

int ChooseMove(char piece, char* board, int pieceCount, int depthLimit) {
  return Choose(piece, board, pieceCount, depthLimit,
                [](char p, char* b, int d) { return SearchRoot(p, b, d); });
}

int ChooseMove(char piece, char* board, int pieceCount, int depthLimit, std::int64_t& searchNodes) {
  return Choose(piece, board, pieceCount, depthLimit,
                [&](char p, char* b, int d) { return SearchRoot(p, b, d, searchNodes); });
}
