// The board read out on demand, in the program's own words: a row or a column in brief, the
// whole board, and the lines of four whose fifth cell is empty; and every announcement of a
// game short enough for a braille line of 40 cells.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/module.h"
#include "res/resource.h"
#include "ui/board_reading.h"
#include "ui/spoken_board.h"

namespace {

constexpr std::size_t kBrailleLine = 40;

const TModule& Module() {
  static const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  return module;
}

// A board whose top rows are `rows` (as BoardFromRows reads them), the rest empty.
Board Top(const std::string& rows) {
  return BoardFromRows(rows + std::string(64 - rows.size(), '.'));
}

TEST(BoardReading, ARowOrAColumnSaysThePlacesOfItsCrossesAndItsRings) {
  // Row 5 (index 4) holds crosses in columns 3 and 6, rings in 4, 5 and 7; column 4 (index 3)
  // one ring, in row 5.
  const Board board =
      Top("........"
          "........"
          "........"
          "........"
          "..BWWBW.");
  const struct {
    std::string reading;
    const char* expected;
  } cases[] = {
      {RowReading(&Module(), board, 4), "Row 5: crosses 3 6; rings 4 5 7"},
      {ColumnReading(&Module(), board, 3), "Column 4: ring 5"},
      {ColumnReading(&Module(), board, 2), "Column 3: cross 5"},
      {RowReading(&Module(), board, 0), "Row 1: empty"},
      {ColumnReading(&Module(), board, 7), "Column 8: empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.reading, c.expected);
}

// Every row and column a board can hold, 3^8 of them, fits a braille line.
TEST(BoardReading, EveryRowAndColumnFitsABrailleLine) {
  std::size_t longest = 0;
  for (int pattern = 0; pattern < 6561; ++pattern) {
    Board board;
    board.fill(' ');
    for (int i = 0, rest = pattern; i < 8; ++i, rest /= 3) {
      const char piece = " BW"[rest % 3];
      board[static_cast<std::size_t>(i * 8)] = piece;  // row 1
      board[static_cast<std::size_t>(i)] = piece;      // column 1
    }
    longest = std::max({longest, RowReading(&Module(), board, 0).size(),
                        ColumnReading(&Module(), board, 0).size()});
  }
  EXPECT_LE(longest, kBrailleLine);
  EXPECT_EQ(longest, kBrailleLine) << "the longest reading changed: check the table in docs";
}

TEST(BoardReading, TheWholeBoardSaysWhereTheCrossesAndTheRingsAre) {
  Board board;
  board.fill(' ');
  EXPECT_EQ(BoardReading(&Module(), board), "The board is empty.");
  board[27] = 'W';
  EXPECT_EQ(BoardReading(&Module(), board), "Board: ring 4 4.");
  board[0] = 'B';
  board[9] = 'B';
  board[28] = 'W';
  EXPECT_EQ(BoardReading(&Module(), board), "Board: crosses 1 1, 2 2; rings 4 4, 4 5.");
}

// A line of four is four pieces of one side in a five-cell line whose fifth cell is empty: the
// cell that wins it, or that must be blocked.
TEST(BoardReading, OpenLinesAreTheFoursWithAnEmptyFifthCell) {
  const struct {
    const char* rows;
    const char* expected;
  } cases[] = {
      {"", "No line of four."},
      // Three in a row is no line of four.
      {"BBB.....", "No line of four."},
      // Four in row 1 open at its right end only.
      {"BBBB....", "Crosses 1 1, 2 1, 3 1, 4 1; empty 5 1."},
      // Open at both ends: one line, two empty cells.
      {"........"
       ".WWWW...",
       "Rings 2 2, 3 2, 4 2, 5 2; empty 1 2, 6 2."},
      // A gap inside the five.
      {"........"
       "........"
       "........"
       "BB.BB...",
       "Crosses 1 4, 2 4, 4 4, 5 4; empty 3 4."},
      // Blocked at both ends: nothing to win or block.
      {"WBBBBW..", "No line of four."},
      // Down a column, and on a rising diagonal; the person's lines first.
      {"W......."
       "W......B"
       "W.....B."
       "W....B.."
       "....B...",
       "Crosses 5 5, 6 4, 7 3, 8 2; empty 4 6. Rings 1 1, 1 2, 1 3, 1 4; empty 1 5."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OpenLinesReading(&Module(), Top(c.rows)), c.expected) << c.rows;
}

// What is said of a game as it goes fits a braille line of 40 cells wherever it is played.
TEST(BoardReading, EveryAnnouncementOfAGameFitsABrailleLine) {
  std::size_t longest = 0;
  const auto measure = [&](const std::string& text) {
    EXPECT_LE(text.size(), kBrailleLine) << text;
    EXPECT_FALSE(text.empty());
    longest = std::max(longest, text.size());
  };
  Board board;
  board.fill('W');
  for (int cell = 0; cell < 64; ++cell) {
    measure(SpokenMove(&Module(), IDS_PERSONMOVED, cell) + ' ' +
            SpokenMove(&Module(), IDS_COMPUTERMOVED, cell));
    measure(Module().LoadString(IDS_NEWGAMESTARTED) + ' ' +
            SpokenMove(&Module(), IDS_COMPUTERMOVED, cell));
    measure(SpokenMove(&Module(), IDS_TAKENBYPERSON, cell));
    measure(SpokenMove(&Module(), IDS_TAKENBYCOMPUTER, cell));
    // A key at an edge says the cell's name again.
    measure(SpokenCell(&Module(), board, cell));
  }
  measure(Module().LoadString(IDS_NEWGAMESTARTED) + ' ' + Module().LoadString(IDS_YOURMOVE));
  for (unsigned id : {IDS_LEVELBEGINNER, IDS_LEVELINTERMEDIATE, IDS_LEVELEXPERT})
    measure(Module().LoadString(id));
  EXPECT_EQ(longest, std::string("Taken by the computer: 8 8.").size());
}

}  // namespace
