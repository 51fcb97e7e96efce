#pragma once

// A fixed set of positions from seeded random games on which a move choice reaches the search:
// at least four pieces down, no immediate win for either side, and a blank cell left.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/engine.h"

struct BenchPosition {
  Board board;
  int pieceCount;
  char toMove;
};

inline bool SearchRuns(const BenchPosition& position) {
  Board board = position.board;
  return position.pieceCount >= 4 && position.pieceCount < 64 &&
         FindWinningMove(position.toMove, board.data()) < 0 &&
         FindWinningMove(Opponent(position.toMove), board.data()) < 0;
}

// Raw Mersenne Twister output, so the corpus is the same under every standard library.
inline std::vector<BenchPosition> SearchCorpus(std::size_t size) {
  std::mt19937 random(1812);
  std::vector<BenchPosition> corpus;
  while (corpus.size() < size) {
    BenchPosition position{};
    position.board.fill(' ');
    position.toMove = 'W';
    for (position.pieceCount = 0; position.pieceCount < 64 && corpus.size() < size;) {
      if (SearchRuns(position)) corpus.push_back(position);
      int cell;
      do {
        cell = static_cast<int>(random() % 64);
      } while (position.board[cell] != ' ');
      position.board[cell] = position.toMove;
      ++position.pieceCount;
      if (IsWinningCell(cell, position.board.data())) break;
      position.toMove = Opponent(position.toMove);
    }
  }
  return corpus;
}
