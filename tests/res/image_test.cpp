// The three cell bitmaps and the icon, pixel by pixel against their pictures, with their
// headers and palettes.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <utility>

#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

// The standard 16-colour palette, in order.
const std::array<DibColour, 16> kStandardPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// The -1 for an unknown letter equals no palette index, so a mistyped letter can never match a
// pixel by accident.
int IndexOf(char letter) {
  switch (letter) {
    case 'W':
      return 15;
    case 'L':
      return 7;
    case 'D':
      return 8;
    case 'R':
      return 9;
    case 'G':
      return 10;
    default:
      return -1;
  }
}

// A picture as its table gives it: (first row, last row, the row's letters).
struct Rows {
  // Both ends are included: {1, 22, ...} stands for 22 equal rows.
  int first;
  int last;
  const char* letters;
};

// Turns the ranges into one string per row, so that row y of the picture is rows[y]. Rows are
// simply appended in table order, so the ranges must be ascending, without gaps or overlaps. For
// kEmpty that gives 1 + 22 + 1 = 24 rows.
std::vector<std::string> Expand(const std::vector<Rows>& table) {
  std::vector<std::string> rows;
  for (const Rows& r : table) {
    for (int row = r.first; row <= r.last; ++row) rows.push_back(r.letters);
  }
  return rows;
}

// Light on the top and left edges and dark on the bottom and right, so the cell looks raised. The
// two taken cells swap these edges and look sunken.
const std::vector<Rows> kEmpty = {
    {0, 0, "WWWWWWWWWWWWWWWWWWWWWWWL"},
    {1, 22, "WLLLLLLLLLLLLLLLLLLLLLLD"},
    {23, 23, "LDDDDDDDDDDDDDDDDDDDDDDD"},
};

// A red cross. Its ends differ: row 4 has one red pixel on each side and row 19 has two, so the
// lower half can't be made by mirroring the upper.
const std::vector<Rows> kPerson = {
    {0, 0, "DDDDDDDDDDDDDDDDDDDDDDDL"},   {1, 3, "DLLLLLLLLLLLLLLLLLLLLLLW"},
    {4, 4, "DLLLLRLLLLLLLLLLLLRLLLLW"},   {5, 5, "DLLLRRRLLLLLLLLLLRRRLLLW"},
    {6, 6, "DLLLRRRRLLLLLLLLRRRRLLLW"},   {7, 7, "DLLLLRRRRLLLLLLRRRRLLLLW"},
    {8, 8, "DLLLLLRRRRLLLLRRRRLLLLLW"},   {9, 9, "DLLLLLLRRRRLLRRRRLLLLLLW"},
    {10, 10, "DLLLLLLLRRRRRRRRLLLLLLLW"}, {11, 11, "DLLLLLLLLRRRRRRLLLLLLLLW"},
    {12, 12, "DLLLLLLLLLRRRRLLLLLLLLLW"}, {13, 13, "DLLLLLLLLRRRRRRLLLLLLLLW"},
    {14, 14, "DLLLLLLLRRRRRRRRLLLLLLLW"}, {15, 15, "DLLLLLLRRRRLLRRRRLLLLLLW"},
    {16, 16, "DLLLLLRRRRLLLLRRRRLLLLLW"}, {17, 17, "DLLLLRRRRLLLLLLRRRRLLLLW"},
    {18, 18, "DLLLRRRRLLLLLLLLRRRRLLLW"}, {19, 19, "DLLLLRRLLLLLLLLLLRRLLLLW"},
    {20, 22, "DLLLLLLLLLLLLLLLLLLLLLLW"}, {23, 23, "LWWWWWWWWWWWWWWWWWWWWWWW"},
};

// A green ring, also not the same from top to bottom: row 8 has a two-pixel gap in the middle,
// while row 16 is green all the way across.
const std::vector<Rows> kComputer = {
    {0, 0, "DDDDDDDDDDDDDDDDDDDDDDDL"},   {1, 3, "DLLLLLLLLLLLLLLLLLLLLLLW"},
    {4, 4, "DLLLLLLLLLGGGGLLLLLLLLLW"},   {5, 5, "DLLLLLLLGGGGGGGGLLLLLLLW"},
    {6, 6, "DLLLLLLGGGGGGGGGGLLLLLLW"},   {7, 7, "DLLLLLGGGGGGGGGGGGLLLLLW"},
    {8, 8, "DLLLLGGGGGGLLGGGGGGLLLLW"},   {9, 9, "DLLLLGGGGGLLLLGGGGGLLLLW"},
    {10, 10, "DLLLGGGGGLLLLLLGGGGGLLLW"}, {11, 13, "DLLLGGGGLLLLLLLLGGGGLLLW"},
    {14, 14, "DLLLGGGGGLLLLLLGGGGGLLLW"}, {15, 15, "DLLLLGGGGGLLLLGGGGGLLLLW"},
    {16, 16, "DLLLLGGGGGGGGGGGGGGLLLLW"}, {17, 17, "DLLLLLGGGGGGGGGGGGLLLLLW"},
    {18, 18, "DLLLLLLGGGGGGGGGGLLLLLLW"}, {19, 19, "DLLLLLLLLGGGGGGLLLLLLLLW"},
    {20, 22, "DLLLLLLLLLLLLLLLLLLLLLLW"}, {23, 23, "LWWWWWWWWWWWWWWWWWWWWWWW"},
};

// The size is asserted first because the loop indexes the image's palette by the standard one's
// length. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectPalette(const DibImage& image) {
  ASSERT_EQ(image.palette.size(), kStandardPalette.size());
  for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
    EXPECT_EQ(image.palette[i], kStandardPalette[i]) << "palette entry " << i;
  }
}

struct CellCase {
  const char* name;
  int id;
  const std::vector<Rows>* table;
  // GoogleTest finds this function by argument lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }
};

class CellBitmap : public testing::TestWithParam<CellCase> {};

// Checks the stored bytes in three steps: the total size, the header fields, then the decoded
// pixels. The pixels are turned back into letters, so a failure prints the whole row next to the
// expected one.
TEST_P(CellBitmap, MatchesItsPicture) {
  const auto& [name, id, table] = GetParam();
  const ResourceBytes bytes = MustFind(RT_BITMAP, static_cast<std::uint16_t>(id));
  // Header, 16 palette entries of 4 bytes, 24 rows of 12 bytes.
  EXPECT_EQ(bytes.size(), 40u + 16 * 4 + 24 * 12);

  const std::optional<DibHeader> header = ReadDibHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->headerSize, 40u);
  EXPECT_EQ(header->width, 24);
  EXPECT_EQ(header->height, 24);  // positive: bottom-up
  EXPECT_EQ(header->planes, 1);
  EXPECT_EQ(header->bitCount, 4);
  EXPECT_EQ(header->compression, 0u);
  // 24 pixels of 4 bits are 12 bytes, already a multiple of 4, so rows need no padding and 24 of
  // them take 288 bytes.
  EXPECT_EQ(header->imageSize, 288u);
  EXPECT_EQ(header->xPelsPerMeter, 0);
  EXPECT_EQ(header->yPelsPerMeter, 0);
  // Zero stands for the full table of the depth, here 2^4 = 16 colours, which is what
  // ExpectPalette asks for below.
  EXPECT_EQ(header->coloursUsed, 0u);
  EXPECT_EQ(header->coloursImportant, 0u);

  const std::optional<DibImage> image = DecodeDib(bytes);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 24);
  ASSERT_EQ(image->height, 24);
  ExpectPalette(*image);
  const std::vector<std::string> rows = Expand(*table);
  ASSERT_EQ(rows.size(), 24u);
  for (int y = 0; y < 24; ++y) {
    std::string got;
    for (int x = 0; x < 24; ++x) {
      const int index = image->Pixel(x, y);
      char letter = '?';
      // The reverse of IndexOf. An index that none of the five letters has leaves the '?', which
      // appears in no picture, so the row comparison fails.
      for (char c : std::string("WLDRG")) {
        if (IndexOf(c) == index) letter = c;
      }
      got.push_back(letter);
    }
    EXPECT_EQ(got, rows[static_cast<std::size_t>(y)]) << "row " << y;
  }
  // The top row as shown is the last one stored: its first byte sits at the end of the bits.
  const std::uint8_t lastStoredFirstByte = bytes[bytes.size() - 12];
  // This looks at the raw bytes, without the decoder. The high four bits hold the left pixel of
  // the pair, so for the empty cell, whose picture starts with 'W', they must be 15.
  EXPECT_EQ(lastStoredFirstByte >> 4, IndexOf(rows[0][0]));
}

INSTANTIATE_TEST_SUITE_P(Cells, CellBitmap,
                         testing::Values(CellCase{"Empty", IDB_EMPTY, &kEmpty},
                                         CellCase{"Person", IDB_PERSON, &kPerson},
                                         CellCase{"Computer", IDB_COMPUTER, &kComputer}),
                         [](const auto& test) { return std::string(test.param.name); });

// The icon drawn from its description: a dark-grey square with a black border and hollow
// diamonds, each the four pixels around an empty centre.
std::vector<std::vector<int>> IconPicture() {
  std::vector<std::vector<int>> picture(32, std::vector<int>(32, 8));
  for (int i = 0; i < 32; ++i) {
    picture[0][i] = picture[31][i] = picture[i][0] = picture[i][31] = 0;
  }
  // Colours the four neighbours and leaves the centre as it was. The centre must lie at least one
  // pixel inside the picture, and two if the border is to stay black.
  auto mark = [&picture](int row, int column, int colour) {
    picture[row - 1][column] = picture[row + 1][column] = colour;
    picture[row][column - 1] = picture[row][column + 1] = colour;
  };
  // Yellow diamonds on the rising diagonal, where row + column is 31. The step from (15, 16) to
  // (21, 10) skips (18, 13), which is drawn in red below. Only the first centre has to be written
  // as std::pair, since the element type is deduced from it.
  for (auto [row, column] : {std::pair{3, 28}, {6, 25}, {9, 22}, {12, 19}, {15, 16}, {21, 10}}) {
    mark(row, column, 11);
  }
  for (auto [row, column] : {std::pair{8, 5}, {15, 10}, {18, 13}, {18, 25}, {21, 16}}) {
    mark(row, column, 9);
  }
  return picture;
}

TEST(Icon, GroupNamesOneImageOf32By32At4Bits) {
  const std::optional<std::vector<GroupIconEntry>> group =
      ParseGroupIcon(MustFind(RT_GROUP_ICON, IDI_APP));
  ASSERT_TRUE(group);
  ASSERT_EQ(group->size(), 1u);
  const GroupIconEntry& entry = group->front();
  EXPECT_EQ(entry.width, 32);
  EXPECT_EQ(entry.height, 32);
  EXPECT_EQ(entry.colourCount, 16);
  EXPECT_EQ(entry.planes, 1);
  EXPECT_EQ(entry.bitCount, 4);
  // Header, palette, 32 rows of 32 four-bit pixels, 32 mask rows of 32 bits.
  constexpr std::uint32_t kSize = 40 + 16 * 4 + 32 * (32 * 4 / 8) + 32 * (32 / 8);
  // 40 + 64 + 512 + 128 bytes.
  static_assert(kSize == 744);
  // The size is stored twice, in the group's entry and as the length of the image it points to,
  // and both must agree.
  EXPECT_EQ(entry.bytesInResource, kSize);
  EXPECT_EQ(MustFind(RT_ICON, entry.iconId).size(), kSize);
}

TEST(Icon, MatchesItsPicture) {
  const std::optional<std::vector<GroupIconEntry>> group =
      ParseGroupIcon(MustFind(RT_GROUP_ICON, IDI_APP));
  ASSERT_TRUE(group && !group->empty());
  const ResourceBytes bytes = MustFind(RT_ICON, group->front().iconId);
  const std::optional<DibHeader> header = ReadDibHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->headerSize, 40u);
  EXPECT_EQ(header->width, 32);
  // DecodeIconImage halves this, so the decoded image below is 32 rows high.
  EXPECT_EQ(header->height, 64);  // the picture and its mask
  EXPECT_EQ(header->planes, 1);
  EXPECT_EQ(header->bitCount, 4);
  EXPECT_EQ(header->compression, 0u);
  EXPECT_EQ(header->coloursUsed, 0u);

  const std::optional<DibImage> image = DecodeIconImage(bytes);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 32);
  ASSERT_EQ(image->height, 32);
  ExpectPalette(*image);
  const std::vector<std::vector<int>> picture = IconPicture();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(image->Pixel(x, y), picture[y][x]) << "row " << y << ", column " << x;
    }
  }
  EXPECT_EQ(image->mask, std::vector<std::uint8_t>(32 * 32, 0));  // fully opaque
}

// The palette index of each letter of the icon pictures (res/icon.txt, res/icons/*.txt).
int IconIndexOf(char letter) {
  // Not the same letters as IndexOf: K and Y exist only here, while D and R mean the same in both.
  // Any other letter gives -1 and counts as a wrong pixel.
  return letter == 'K' ? 0 : letter == 'D' ? 8 : letter == 'Y' ? 11 : letter == 'R' ? 9 : -1;
}

// The picture res/`file` draws, with each pixel a `factor` by `factor` square.
std::vector<std::vector<int>> DrawnPicture(const std::string& file, int factor) {
  // The picture is read from the source tree when the test runs. If the file can't be opened the
  // result is empty, and the caller's check of the row count stops the test before any pixel is
  // looked up.
  std::ifstream in(std::string(BRISOL_SOURCE_DIR) + "/res/" + file);
  std::vector<std::vector<int>> picture;
  for (std::string line; std::getline(in, line);) {
    std::vector<int> row;
    for (const char letter : line)
      for (int i = 0; i < factor; ++i) row.push_back(IconIndexOf(letter));
    // Each pixel was repeated along the row above, and now the whole row is repeated downwards.
    // With a factor of 2, the 20 lines of icon20.txt become 40 rows of 40.
    for (int i = 0; i < factor; ++i) picture.push_back(row);
  }
  return picture;
}

// The icon the shell shows has the eight sizes it asks for, each sharp: the picture drawn for
// that size, or one drawn for a whole fraction of it with each pixel a square, all opaque in
// the program's four colours. Its 32 x 32 is the program's icon.
TEST(Icon, TheShellsIconHoldsEverySizeEachAPictureDrawnForItOrEnlargedWhole) {
  const std::optional<std::vector<GroupIconEntry>> group =
      ParseGroupIcon(MustFind(RT_GROUP_ICON, IDI_SHELL));
  ASSERT_TRUE(group);
  const struct {
    int size;
    const char* picture;
    // The drawing's own size times this gives the icon's size: 20 x 2 = 40, 32 x 2 = 64, 32 x 8 =
    // 256.
    int factor;
  } sizes[] = {{16, "icons/icon16.txt", 1}, {20, "icons/icon20.txt", 1},
               {24, "icons/icon24.txt", 1}, {32, "icon.txt", 1},
               {40, "icons/icon20.txt", 2}, {48, "icons/icon48.txt", 1},
               {64, "icon.txt", 2},         {256, "icon.txt", 8}};
  // Entries are matched to the table by position, so the group must hold the same number of images
  // in the same order.
  ASSERT_EQ(group->size(), std::size(sizes));
  for (std::size_t i = 0; i < group->size(); ++i) {
    const GroupIconEntry& entry = (*group)[i];
    SCOPED_TRACE(sizes[i].size);
    // The group stores one byte for the width, with 0 for 256, and ParseGroupIcon has already
    // translated it.
    EXPECT_EQ(entry.width, sizes[i].size);
    EXPECT_EQ(entry.height, sizes[i].size);
    const std::optional<DibImage> image = DecodeIconImage(MustFind(RT_ICON, entry.iconId));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, sizes[i].size);
    ASSERT_EQ(image->height, sizes[i].size);
    ExpectPalette(*image);
    const std::vector<std::vector<int>> picture = DrawnPicture(sizes[i].picture, sizes[i].factor);
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(sizes[i].size)) << sizes[i].picture;
    // Counted rather than expected one by one, since the largest image has 65536 pixels and could
    // otherwise print a message for each.
    int wrong = 0;
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x)
        if (image->Pixel(x, y) != picture[y][x]) ++wrong;
    EXPECT_EQ(wrong, 0) << "pixels that differ from " << sizes[i].picture;
    EXPECT_EQ(image->mask, std::vector<std::uint8_t>(image->mask.size(), 0));
  }
  const std::optional<std::vector<GroupIconEntry>> program =
      ParseGroupIcon(MustFind(RT_GROUP_ICON, IDI_APP));
  ASSERT_TRUE(program && !program->empty());
  // Entry 3 is the 32 x 32 one, as the table above fixes the order. The two groups refer to their
  // images by id, so this compares the decoded pixels and not the ids.
  EXPECT_EQ(DecodeIconImage(MustFind(RT_ICON, (*group)[3].iconId))->pixels,
            DecodeIconImage(MustFind(RT_ICON, program->front().iconId))->pixels);
}

}  // namespace
