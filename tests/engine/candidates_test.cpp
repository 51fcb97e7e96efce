/*
 * Pins how a blank cell is scored for one side, how neighbouring pieces are counted, and how the
 * best cells are picked from those scores. Fixed boards give exact scores and an exact order,
 * including among equal scores. Positions from seeded random games then check the general rules of
 * the ranking, using the scoring function itself as the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "boards.h"
#include "engine/candidates.h"

namespace {

TEST(EngineCellScore, Values) {
  struct Case {
    const char* name;
    Board board;
    char piece;
    int cell;
    // Compared without a tolerance, so a change in the scoring arithmetic that shifts a result
    // even slightly fails here.
    double expected;
  };
  // Cells 24 to 31 are column 3, top to bottom. W on 25, 26 and 28 makes 27 complete a four with
  // 24 and 29 both blank, which earns OpenFourScore. The four on 28 to 31 ends at the foot of the
  // column and gets 224.
  const Case cases[] = {
      {"empty board, corner", MakeBoard({}, {}), 'W', 0, 9},
      {"empty board, far corner", MakeBoard({}, {}), 'B', 63, 9},
      {"empty board, centre", MakeBoard({}, {}), 'B', 27, 23},
      {"empty board, centre", MakeBoard({}, {}), 'W', 36, 23},
      {"pair beside, B beyond", MakeBoard({25, 26}, {29}), 'W', 27, 56},
      {"for the other side", MakeBoard({25, 26}, {29}), 'B', 27, 22},
      {"open four", MakeBoard({25, 26, 28}, {}), 'W', 27, OpenFourScore},
      {"open four, other side", MakeBoard({25, 26, 28}, {}), 'B', 27, 17},
      {"four against the edge", MakeBoard({29, 30, 31}, {}), 'W', 28, 224},
      {"own pieces before the cell", MakeBoard({24, 25, 26}, {}), 'W', 27, 98},
      {"taken cell", MakeBoard({27}, {}), 'W', 27, 0.0},
      {"taken cell, other side", MakeBoard({27}, {}), 'B', 27, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellScore(c.piece, c.board.data(), c.cell), c.expected) << c.name;
}

TEST(EngineCellScore, FourAgainstAnOpponentIsNotOpen) {
  // A four through 27 on 25 to 28 would end against the B piece, after it or before it.
  EXPECT_LT(CellScore('W', MakeBoard({25, 26, 28}, {29}).data(), 27), 20000);
  // Cell 24 is the top of the column, so here the four is stopped above while 29 stays blank.
  EXPECT_LT(CellScore('W', MakeBoard({25, 26, 28}, {24}).data(), 27), 20000);
}

TEST(EngineCountNeighbours, GuardsKeepToTheBoard) {
  // Cell 7 (foot of column 0) must not see 8 (top of column 1) as a neighbour.
  EXPECT_EQ(CountNeighbours('W', MakeBoard({8}, {}).data(), 7), 0);
  // A corner has just three neighbours: 6 above it, and 14 and 15 in the next column.
  EXPECT_EQ(CountNeighbours('W', MakeBoard({6, 14, 15}, {}).data(), 7), 3);
  // The same full ring of W pieces counts 0 for B and 8 for W.
  EXPECT_EQ(CountNeighbours('B', MakeBoard({18, 19, 20, 26, 28, 34, 35, 36}, {}).data(), 27), 0);
  EXPECT_EQ(CountNeighbours('W', MakeBoard({18, 19, 20, 26, 28, 34, 35, 36}, {}).data(), 27), 8);
}

// Copies just the returned number of entries, since the rest of the array is never initialised.
std::vector<int> Ranked(const Board& board, int maxCount) {
  std::int32_t cells[64];
  const int count = RankCandidates(board.data(), cells, maxCount);
  return std::vector<int>(cells, cells + count);
}

// Cells 36 and 27 both score 23 on the empty board, yet 36 must come first. Another sorting method
// could break this order with every score still right.
TEST(EngineRankCandidates, TieOrderOfTheHeapSort) {
  EXPECT_EQ(Ranked(MakeBoard({}, {}), 12),
            (std::vector<int>{36, 35, 28, 27, 34, 37, 44, 19, 43, 20, 29, 26}));
  EXPECT_EQ(Ranked(MakeBoard({27, 28}, {35, 36}), 12),
            (std::vector<int>{26, 29, 34, 37, 24, 32, 19, 44, 20, 43, 21, 42}));
  EXPECT_EQ(Ranked(MakeBoard({25, 26, 28}, {}), 1), (std::vector<int>{27}));
}

TEST(EngineRankCandidates, FullBoardAndZeroWanted) {
  Board full = MakeBoard({}, {});
  full.fill('B');
  std::int32_t cells[64];
  // -7 is no cell number, so a single write by either call below would show.
  std::fill(cells, cells + 64, -7);
  EXPECT_EQ(RankCandidates(full.data(), cells, 12), 0);
  EXPECT_EQ(RankCandidates(MakeBoard({}, {}).data(), cells, 0), 0);
  EXPECT_TRUE(std::all_of(cells, cells + 64, [](std::int32_t cell) { return cell == -7; }));
}

// A cell ranks by the better of its two scores: with W on 25 and 26 and B on 29, cell 27 gives 56
// for W and 22 for B, so 56. The comparison is in float, where doubles that differ very slightly
// can be equal.
float RankScore(const Board& board, int cell) {
  return std::max(static_cast<float>(CellScore('B', board.data(), cell)),
                  static_cast<float>(CellScore('W', board.data(), cell)));
}

// On positions from random games: the count rule, distinct blank cells, scores that never rise,
// and no cell left out that scores above the last one taken.
TEST(EngineRankCandidates, BestBlankCellsInNonIncreasingOrder) {
  for (const GamePosition& position : RandomGamePositions(7, 20)) {
    const Board& board = position.board;
    const int blanks = static_cast<int>(std::count(board.begin(), board.end(), ' '));
    // With 50 pieces down there are 14 blanks, so a limit of 12 yields 12 cells and a limit of 64
    // yields 14.
    for (int maxCount : {1, 6, 12, 64}) {
      std::int32_t cells[64];
      std::fill(cells, cells + 64, -7);
      const int count = RankCandidates(board.data(), cells, maxCount);
      ASSERT_EQ(count, std::min(blanks, maxCount));
      ASSERT_TRUE(std::all_of(cells + count, cells + 64, [](std::int32_t c) { return c == -7; }));
      std::vector<bool> taken(64, false);
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(board[cells[i]], ' ');
        ASSERT_FALSE(taken[cells[i]]);
        taken[cells[i]] = true;
        if (i > 0) {
          ASSERT_GE(RankScore(board, cells[i - 1]), RankScore(board, cells[i]));
        }
      }
      // Scores never rise along the list, so the last cell taken has the lowest. A cell left out
      // may equal it, as ties can straddle the cut.
      for (int cell = 0; cell < 64 && count > 0; ++cell) {
        if (board[cell] == ' ' && !taken[cell]) {
          ASSERT_LE(RankScore(board, cell), RankScore(board, cells[count - 1]));
        }
      }
    }
  }
}

}  // namespace
