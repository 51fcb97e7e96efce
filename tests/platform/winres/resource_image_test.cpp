// The embedded image as a whole: what it holds, that it is the compiled script's output, and
// that the executable file carries it too.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "platform/winres/resource_image.h"
#include "tests/support/byte_builder.h"
#include "tests/support/embedded_module.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedImage, HoldsExactlyTheProgramsResourcesInLanguageNeutral) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const std::optional<std::vector<ResourceEntry>> entries = ReadResourceImage(Resources().Image());
  ASSERT_TRUE(entries);
  std::multiset<std::pair<int, int>> found;
  for (const ResourceEntry& entry : *entries) {
    ASSERT_TRUE(entry.type && entry.name) << "a resource given by name";
    EXPECT_EQ(entry.language, 0) << *entry.type << "/" << *entry.name;
    found.insert({*entry.type, *entry.name});
  }
  // The standard format opens with an empty entry of type 0; strings 96..111 form block 7, the
  // board's spoken texts, 192..207, block 13, the store's troubles and the board's further
  // texts, 208..223, block 14, the level's texts, 224..239, block 15, and the board's readings,
  // 240..255, block 16. The program's icon has image 1, the shell's icon the eight after it.
  std::multiset<std::pair<int, int>> expected = {{0, 0},
                                                 {RT_MENU, 100},
                                                 {RT_ACCELERATOR, 100},
                                                 {RT_DIALOG, 1001},
                                                 {RT_DIALOG, 22000},
                                                 {RT_STRING, 7},
                                                 {RT_STRING, 13},
                                                 {RT_STRING, 14},
                                                 {RT_STRING, 15},
                                                 {RT_STRING, 16},
                                                 {RT_BITMAP, 1},
                                                 {RT_BITMAP, 2},
                                                 {RT_BITMAP, 3},
                                                 {RT_ICON, 1},
                                                 {RT_GROUP_ICON, 1001},
                                                 {RT_VERSION, 1},
                                                 {RT_GROUP_ICON, 1}};
  for (int image = 2; image <= 9; ++image) expected.insert({RT_ICON, image});
  EXPECT_EQ(found, expected);
}

TEST(EmbeddedImage, IsTheCompiledScriptAndLivesInTheExecutableFile) {
#ifdef _WIN32
  GTEST_SKIP() << kNoImageOnWindows;
#endif
  const std::vector<std::uint8_t> compiled = ReadFile(BRISOL_RES_FILE);
  ASSERT_FALSE(compiled.empty());
  const ResourceBytes image = Resources().Image();
  EXPECT_TRUE(std::equal(image.begin(), image.end(), compiled.begin(), compiled.end()));
  EXPECT_FALSE(Resources().FileName().empty());
  const std::vector<std::uint8_t> file = ReadFile(Resources().FileName());
  EXPECT_NE(std::search(file.begin(), file.end(), compiled.begin(), compiled.end()), file.end());
}

// One entry of a .res image with numbered or named type and name.
void AddEntry(ByteBuilder& image, std::u16string_view type, std::u16string_view name,
              std::uint16_t typeId, std::uint16_t nameId, std::uint16_t language,
              const std::vector<std::uint8_t>& data) {
  ByteBuilder header;
  if (type.empty()) {
    header.U16(0xFFFF).U16(typeId);
  } else {
    header.Text(type);
  }
  if (name.empty()) {
    header.U16(0xFFFF).U16(nameId);
  } else {
    header.Text(name);
  }
  header.Align(4).U32(0).U16(0x1030).U16(language).U32(0).U32(0);
  image.U32(static_cast<std::uint32_t>(data.size()))
      .U32(static_cast<std::uint32_t>(8 + header.bytes.size()));
  image.Append(header.bytes).Append(data).Align(4);
}

TEST(ResourceImage, FindsNumberedEntriesPastNamedOnesInAnyLanguage) {
  ByteBuilder image;
  AddEntry(image, u"", u"", 0, 0, 0, {});
  AddEntry(image, u"CUSTOM", u"", 0, 5, 0, {1});
  AddEntry(image, u"", u"NAMED", 6, 0, 0, {2});
  AddEntry(image, u"", u"", 6, 5, 0x0409, {3, 4, 5});
  AddEntry(image, u"", u"", 6, 5, 0, {9});
  const std::optional<ResourceBytes> found = FindResourceInImage(image.bytes, 6, 5);
  ASSERT_TRUE(found);
  EXPECT_EQ(std::vector<std::uint8_t>(found->begin(), found->end()),
            (std::vector<std::uint8_t>{3, 4, 5}));  // the first one in the image
  EXPECT_FALSE(FindResourceInImage(image.bytes, 6, 6));
  EXPECT_FALSE(FindResourceInImage({}, 6, 5));
  // The last entry may lack its padding.
  image.bytes.resize(image.bytes.size() - 3);
  EXPECT_TRUE(FindResourceInImage(image.bytes, 6, 5));
}

}  // namespace
