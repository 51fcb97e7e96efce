// The string table, loaded the way the program loads its message texts.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/winres/string_table.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

TEST(Strings, HoldEveryMessageExactly) {
  const std::pair<unsigned, const char*> expected[] = {
      {101, "I Win!"},
      {102, "You Win."},
      {103, "Oh well, a draw."},
      {104, "Are you sure you want to clear the statistics?"},
      {105, "Are you sure you want to start a new game?"},
      {106, "Computer tried to play an illegal move! Your turn again."},
      {108,
       "The object of Brisol is to be the first player to get five of your pieces in a row. "
       "Rows may be vertical, horizontal or diagonal."},
      {IDS_BOARDNAME, "Board"},
      {IDS_NEWGAMESTARTED, "New game."},
      {IDS_YOURMOVE, "Your move."},
      {IDS_TAKENBYPERSON, "Taken by you: %1."},
      {IDS_TAKENBYCOMPUTER, "Taken by the computer: %1."},
      {IDS_SHORTPLACE, "%1 %2"},
  };
  for (const auto& [id, text] : expected) {
    EXPECT_EQ(Resources().LoadString(id), text) << id;
  }
  // The longest of the program's messages, well within the 255 characters a box loads.
  EXPECT_EQ(Resources().LoadString(IDS_HOWTOPLAY).size(), 129u);
  EXPECT_EQ(IDS_IWIN, 101);
  EXPECT_EQ(IDS_ILLEGALMOVE, 106);
  EXPECT_EQ(IDS_HOWTOPLAY, 108);
}

TEST(Strings, OthersAreAbsent) {
  for (unsigned id : {0u, 96u, 100u, 107u, 109u, 111u, 112u, 32767u, 70000u, 0xFFFFFFFFu}) {
    char buffer[8] = "junk";
    EXPECT_EQ(Resources().LoadString(id, buffer, sizeof buffer), 0) << id;
    EXPECT_STREQ(buffer, "") << id;
    EXPECT_EQ(Resources().LoadString(id), "") << id;
  }
}

TEST(Strings, LoadingStopsAtTheBufferSize) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // A buffer of 6 chars holds 5 characters and the zero; nothing beyond it is written.
  EXPECT_EQ(Resources().LoadString(IDS_YOUWIN, buffer, 6), 5);
  EXPECT_STREQ(buffer, "You W");
  EXPECT_EQ(buffer[6], 'x');
  EXPECT_EQ(Resources().LoadString(IDS_YOUWIN, buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'x';
  EXPECT_EQ(Resources().LoadString(IDS_YOUWIN, buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(Resources().LoadString(IDS_YOUWIN, nullptr, 8), 0);
}

TEST(StringTable, BlocksHoldSixteenLengthPrefixedTexts) {
  // Slot 0 "ab", slot 1 empty, slot 2 a text that runs past the block.
  const std::vector<std::uint8_t> block = {2, 0, 'a', 0, 'b', 0, 0, 0, 9, 0, 'c', 0};
  EXPECT_EQ(FindStringInBlock(block, 32), u"ab");
  EXPECT_FALSE(FindStringInBlock(block, 33));
  EXPECT_FALSE(FindStringInBlock(block, 34));
  EXPECT_FALSE(FindStringInBlock(block, 35));
  EXPECT_EQ(StringBlockId(107), 7);
  EXPECT_EQ(StringBlockId(15), 1);
  EXPECT_EQ(StringBlockId(16), 2);
  EXPECT_FALSE(StringBlockId(0xFFFFFFFFu));
}

TEST(StringTable, LongTextsAreCutOnWholeCharacters) {
  // A module of one string block: string 0 is "é" followed by 300 'a's.
  std::vector<std::uint8_t> block = {45, 1, 0xE9, 0};
  for (int i = 0; i < 300; ++i) block.insert(block.end(), {'a', 0});
  std::vector<std::uint8_t> image(32, 0);
  image[4] = 32;  // the empty leading entry
  const std::uint8_t header[] = {0, 0, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 6, 0, 0xFF, 0xFF, 1, 0};
  image.insert(image.end(), std::begin(header), std::end(header));
  image.resize(image.size() + 16, 0);
  const std::size_t size = block.size();
  image[32] = static_cast<std::uint8_t>(size);
  image[33] = static_cast<std::uint8_t>(size >> 8);
  image.insert(image.end(), block.begin(), block.end());
  const TModule module(image, "test");
  const std::string text = module.LoadString(0);
  EXPECT_EQ(text.size(), 255u);  // the two bytes of "é" and 253 'a's
  EXPECT_EQ(text.substr(0, 3),
            "\xC3\xA9"
            "a");
  char buffer[3];
  EXPECT_EQ(module.LoadString(0, buffer, 2), 0);  // "é" does not fit in one byte
  EXPECT_EQ(module.LoadString(0, buffer, 3), 2);
  EXPECT_STREQ(buffer, "\xC3\xA9");
}

}  // namespace
