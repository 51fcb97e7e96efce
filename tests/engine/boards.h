#pragma once

// Boards for the engine tests: hand-placed positions and positions from seeded random games.

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "engine/engine.h"

inline Board MakeBoard(std::initializer_list<int> white, std::initializer_list<int> black) {
  Board board;
  board.fill(' ');
  for (int cell : white) board[cell] = 'W';
  for (int cell : black) board[cell] = 'B';
  return board;
}

struct GamePosition {
  Board board;
  int pieceCount;
  char toMove;
};

// Every position of `games` random games, each played from the empty board with 'W' opening,
// until a line of five or a full board. The raw Mersenne Twister output is used so the
// positions are the same under every standard library.
inline std::vector<GamePosition> RandomGamePositions(std::uint32_t seed, int games) {
  std::mt19937 random(seed);
  std::vector<GamePosition> positions;
  for (int game = 0; game < games; ++game) {
    Board board;
    board.fill(' ');
    char toMove = 'W';
    for (int pieces = 0; pieces < 64; ++pieces) {
      positions.push_back({board, pieces, toMove});
      int cell;
      do {
        cell = static_cast<int>(random() % 64);
      } while (board[cell] != ' ');
      board[cell] = toMove;
      if (IsWinningCell(cell, board.data())) break;
      toMove = Opponent(toMove);
    }
  }
  return positions;
}
