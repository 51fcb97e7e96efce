// The small text and number helpers the readers and the profile share.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/ascii.h"
#include "platform/core/little_endian.h"
#include "platform/core/utf8.h"

namespace {

TEST(Utf8PrefixLength, CutsBeforeTheCharacterItWouldSplit) {
  // "aé€😀": 1, 2, 3 and 4 bytes.
  constexpr std::string_view text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  struct Case {
    std::size_t limit;
    std::size_t length;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 3},
                       Case{6, 6}, Case{9, 6}, Case{10, 10}, Case{99, 10}}) {
    EXPECT_EQ(Utf8PrefixLength(text, c.limit), c.length) << "limit " << c.limit;
  }
}

TEST(SameAsciiName, IgnoresTheCaseOfAsciiLettersOnly) {
  EXPECT_TRUE(SameAsciiName("Statistics", "sTATISTICS"));
  EXPECT_TRUE(SameAsciiName("", ""));
  EXPECT_FALSE(SameAsciiName("Level", "Levels"));
  EXPECT_FALSE(SameAsciiName("[", "{"));  // 0x5B and 0x7B are 0x20 apart, but no letters
  EXPECT_FALSE(SameAsciiName("\xC3\x89", "\xC3\xA9"));  // É and é are different bytes
}

TEST(LittleEndian, ReadsTheLowByteFirst) {
  constexpr std::array<std::uint8_t, 8> bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xF8};
  EXPECT_EQ(LittleEndian16(bytes.data()), 0x0201u);
  EXPECT_EQ(LittleEndian32(bytes.data()), 0x04030201u);
  EXPECT_EQ(LittleEndian(bytes.data(), 8), 0xF807060504030201u);
  EXPECT_EQ(LittleEndian(bytes.data(), 0), 0u);
}

}  // namespace
