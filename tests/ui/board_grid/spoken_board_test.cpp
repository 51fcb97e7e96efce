// The board in words: the patterns of the string table filled in without printf.
#include <gtest/gtest.h>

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

}  // namespace
