#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "boards.h"
#include "engine/engine.h"

namespace {

TEST(EngineChooseMove, OpeningCells) {
  struct Case {
    Board board;
    int pieceCount;
    int expected;
  };
  const Case cases[] = {
      {MakeBoard({}, {}), 0, 27},
      {MakeBoard({27}, {}), 1, 28},
      {MakeBoard({27}, {28}), 2, 35},
      {MakeBoard({27, 35}, {28}), 3, 36},
      // No win or block test is made while the opening rule applies.
      {MakeBoard({0, 2}, {1}), 3, 27},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    EXPECT_EQ(ChooseMove('W', board.data(), c.pieceCount, 3), c.expected);
    EXPECT_EQ(board, c.board);
  }
}

TEST(EngineChooseMove, WinBeforeBlockAndNoSearch) {
  struct Case {
    const char* name;
    Board board;
    int pieceCount;
    int expected;
  };
  const Case cases[] = {
      {"lower of two wins, over a block", MakeBoard({9, 10, 11, 12}, {1, 2, 3, 4}), 8, 8},
      {"lower of two blocks", MakeBoard({40, 50}, {1, 2, 3, 4}), 6, 0},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    EXPECT_EQ(ChooseMove('W', board.data(), c.pieceCount, 0), c.expected) << c.name;
    EXPECT_EQ(board, c.board) << c.name;
  }
}

// The depth limit a move choice is given is the search's: the move is the search's to that depth.
TEST(EngineChooseMove, WholeSearches) {
  struct Case {
    Board board;
    int pieceCount;
    int depthLimit;
    int expected;
  };
  const Board pairs = MakeBoard({27, 35}, {28, 36});
  const Board threes = MakeBoard({27, 28, 35}, {26, 29, 36});
  const Case cases[] = {
      {pairs, 4, 0, 43},  {pairs, 4, 1, 43},  {pairs, 4, 3, 44},
      {threes, 6, 0, 19}, {threes, 6, 1, 43}, {threes, 6, 3, 43},
  };
  for (const Case& c : cases) {
    Board board = c.board;
    EXPECT_EQ(ChooseMove('W', board.data(), c.pieceCount, c.depthLimit), c.expected)
        << "depth limit " << c.depthLimit;
    EXPECT_EQ(board, c.board);
    EXPECT_EQ(SearchRoot('W', board.data(), c.depthLimit), c.expected)
        << "depth limit " << c.depthLimit;
  }
}

TEST(EngineChooseMove, EveryCandidateLosesSoTheFirstIsPlayed) {
  // B has two open threes far apart; whatever W does, B makes an open four with the other.
  Board board = MakeBoard({7, 15, 63}, {1, 2, 3, 50, 51, 52});
  for (int depthLimit : {1, 3}) {
    std::int32_t cells[64];
    const int count = RankCandidates(board.data(), cells, 12);
    ASSERT_EQ(count, 12);
    for (int i = 0; i < count; ++i) {
      board[cells[i]] = 'W';
      const SearchPosition root{'W', 'W', cells[i], board.data()};
      EXPECT_EQ(SearchNode(root, 0, 6, -0.99f, 0.99f, depthLimit), -1.0f) << cells[i];
      board[cells[i]] = ' ';
    }
    EXPECT_EQ(ChooseMove('W', board.data(), 9, depthLimit), cells[0]);
  }
}

TEST(EngineChooseMove, FullBoardGivesNoCell) {
  Board full;
  for (int cell = 0; cell < 64; ++cell)
    full[cell] = (cell / 8 + 2 * (cell % 8)) % 4 < 2 ? 'W' : 'B';
  Board board = full;
  EXPECT_EQ(ChooseMove('W', board.data(), 64, 3), -1);
  EXPECT_EQ(board, full);
}

TEST(EngineSearchNode, ForcedBlocksTakeNoDepth) {
  // W has just played 20 beside 17, 18, 19: B must block on 16, and at depth limit 0 the
  // position after that block is the one evaluated.
  Board board = MakeBoard({17, 18, 19, 20}, {21, 50, 60});
  const SearchPosition root{'W', 'W', 20, board.data()};
  const float value = SearchNode(root, 0, 6, -0.99f, 0.99f, 0);
  Board blocked = board;
  blocked[16] = 'B';
  const SearchPosition afterBlock{'W', 'B', 16, blocked.data()};
  EXPECT_EQ(value, static_cast<float>(EvaluatePosition(afterBlock)));
  EXPECT_EQ(board, MakeBoard({17, 18, 19, 20}, {21, 50, 60}));

  // With both ends open, B blocks the lower end and W wins on the other at any depth limit.
  Board open = MakeBoard({17, 18, 19, 20}, {40, 50, 60});
  for (int depthLimit : {0, 1, 3}) {
    const SearchPosition position{'W', 'W', 20, open.data()};
    EXPECT_EQ(SearchNode(position, 0, 6, -0.99f, 0.99f, depthLimit), 1.0f) << depthLimit;
  }
}

TEST(EngineSearchNode, NodeEnteredWithoutAWindowReturnsItsBound) {
  Board board = MakeBoard({27, 35}, {28, 36});
  // W moved last, so B minimises here; with alpha not below beta it tries no reply.
  const SearchPosition minimising{'W', 'W', 35, board.data()};
  EXPECT_EQ(SearchNode(minimising, 0, 6, 1.0f, 0.99f, 3), 0.99f);
  // B moved last, so W maximises.
  board[43] = 'B';
  const SearchPosition maximising{'W', 'B', 43, board.data()};
  EXPECT_EQ(SearchNode(maximising, 1, 6, -0.99f, -1.0f, 3), -0.99f);
}

// On positions from random games, at every level: a blank cell, and the board given back as it
// was.
TEST(EngineChooseMove, RandomGamesGiveABlankCellAndTheBoardBack) {
  const std::vector<GamePosition> positions = RandomGamePositions(11, 4);
  for (int depthLimit : {0, 1, 3}) {
    for (const GamePosition& position : positions) {
      Board board = position.board;
      const int cell = ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit);
      ASSERT_GE(cell, 0);
      ASSERT_LT(cell, 64);
      ASSERT_EQ(position.board[cell], ' ');
      ASSERT_EQ(board, position.board);
    }
  }
}

}  // namespace
