// The bitmap decoder on hand-made images of the depths and orientations the program's own
// resources do not use.

#include <gtest/gtest.h>

#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"
#include "tests/support/byte_builder.h"

namespace {

ByteBuilder Header(std::int32_t width, std::int32_t height, unsigned bits, unsigned colours) {
  ByteBuilder b;
  b.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height));
  b.U16(1).U16(bits).U32(0).U32(0).U32(0).U32(0).U32(colours).U32(0);
  for (unsigned i = 0; i < (colours == 0 ? 1u << bits : colours); ++i) {
    b.U8(i).U8(i + 1).U8(i + 2).U8(0);  // blue, green, red, reserved
  }
  return b;
}

TEST(Dib, OneBitRowsArePaddedToWholeWordsAndReadBottomUp) {
  // 9 x 2 at 1 bit: each row is 2 bytes of pixels and 2 of padding. Stored bottom row first.
  ByteBuilder b = Header(9, 2, 1, 0);
  b.U8(0b10000000).U8(0b10000000).U16(0);  // bottom row: pixels 0 and 8 set
  b.U8(0b01010101).U8(0b00000000).U16(0);  // top row: pixels 1, 3, 5, 7 set
  const std::optional<DibImage> image = DecodeDib(b.bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 9);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels,
            (std::vector<std::uint8_t>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
  ASSERT_EQ(image->palette.size(), 2u);
  EXPECT_EQ(image->palette[1], (DibColour{3, 2, 1}));
  EXPECT_TRUE(image->mask.empty());
}

TEST(Dib, EightBitTopDownWithAShortColourTable) {
  // A negative height stores the top row first; three colours are enough for indices 0 to 2.
  ByteBuilder b = Header(3, -2, 8, 3);
  b.U8(2).U8(1).U8(0).U8(0xEE);  // top row and its padding
  b.U8(0).U8(0).U8(1).U8(0xEE);
  const std::optional<DibImage> image = DecodeDib(b.bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{2, 1, 0, 0, 0, 1}));
  EXPECT_EQ(image->palette.size(), 3u);

  // An index past the table names no colour.
  b.bytes[b.bytes.size() - 2] = 3;
  EXPECT_FALSE(DecodeDib(b.bytes));
}

TEST(Dib, IconImagesCarryTheirMask) {
  // 2 x 2 at 4 bits with a mask: the header counts both, so its height is 4.
  ByteBuilder b = Header(2, 4, 4, 0);
  b.U8(0x12).U8(0).U16(0);        // bottom colour row
  b.U8(0x34).U8(0).U16(0);        // top colour row
  b.U8(0b01000000).U8(0).U16(0);  // bottom mask row
  b.U8(0b10000000).U8(0).U16(0);  // top mask row
  const std::optional<DibImage> icon = DecodeIconImage(b.bytes);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->height, 2);
  EXPECT_EQ(icon->pixels, (std::vector<std::uint8_t>{3, 4, 1, 2}));
  EXPECT_EQ(icon->mask, (std::vector<std::uint8_t>{1, 0, 0, 1}));
  // As a plain bitmap the same bytes are a 2 x 4 picture.
  const std::optional<DibImage> bitmap = DecodeDib(b.bytes);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->height, 4);
}

TEST(GroupIcon, ReadsEveryEntry) {
  ByteBuilder b;
  b.U16(0).U16(1).U16(2);
  b.U8(16).U8(16).U8(0).U8(0).U16(1).U16(8).U32(1384).U16(4);
  b.U8(0).U8(0).U8(0).U8(0).U16(1).U16(32).U32(9000).U16(5);
  const std::optional<std::vector<GroupIconEntry>> group = ParseGroupIcon(b.bytes);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[0].width, 16);
  EXPECT_EQ((*group)[0].bitCount, 8);
  EXPECT_EQ((*group)[0].iconId, 4);
  EXPECT_EQ((*group)[1].width, 256);  // a stored 0 means 256
  EXPECT_EQ((*group)[1].bytesInResource, 9000u);
  EXPECT_EQ((*group)[1].iconId, 5);
  b.bytes[4] = 3;  // one entry more than the data holds
  EXPECT_FALSE(ParseGroupIcon(b.bytes));
}

}  // namespace
