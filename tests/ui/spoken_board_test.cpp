// The board in words: the patterns of the string table filled in without printf, and the
// texts made from the program's own strings.
#include <gtest/gtest.h>

#include "platform/module.h"
#include "res/resource.h"
#include "ui/spoken_board.h"

namespace {

TEST(FillIn, PutsEachArgumentAtItsMarkAndLeavesOtherPercentSignsAlone) {
  const struct {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
  } cases[] = {
      {"column %1, row %2", {"4", "6"}, "column 4, row 6"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1: %1", {"x"}, "x: x"},
      // Marks with no argument, and printf's own, stay as they are: a damaged resource can
      // show wrong text but reads no memory.
      {"%1 %2 %3", {"a"}, "a %2 %3"},
      {"%s %d %n 100%", {"a"}, "%s %d %n 100%"},
      {"%1", {"%2"}, "%2"},
      {"", {"a"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillIn(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST(SpokenBoard, NamesCellsAndMovesByColumnAndRowCountedFromOne) {
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  Board board;
  board.fill(' ');
  board[27] = 'W';
  board[12] = 'B';
  EXPECT_EQ(SpokenCell(&module, board, 27), "column 4, row 4: green ring");
  EXPECT_EQ(SpokenCell(&module, board, 12), "column 2, row 5: red cross");
  EXPECT_EQ(SpokenCell(&module, board, 63), "column 8, row 8: empty");
  EXPECT_EQ(SpokenCell(&module, board, 7), "column 1, row 8: empty");
  EXPECT_EQ(SpokenPlace(&module, 12), "2 5");
  EXPECT_EQ(SpokenMove(&module, IDS_PERSONMOVED, 12), "You: 2 5.");
  EXPECT_EQ(SpokenMove(&module, IDS_COMPUTERMOVED, 37), "Computer: 5 6.");
  // Without resources there is nothing to say, and nothing goes wrong.
  EXPECT_EQ(SpokenCell(nullptr, board, 27), "");
}

}  // namespace
