// The version block walker: narrow texts, case-blind names, and blocks that are cut short or
// corrupted, which must give no value rather than a wrong one or a read out of bounds.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/module.h"
#include "platform/version_info.h"
#include "platform/winres/resource_bytes.h"
#include "platform/winres/version_block.h"
#include "tests/support/version_test_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The version resource of a compiled test script.
Bytes VersionResource(const std::string& block) {
  // The bytes found only refer to `image`, a local, so they are copied out before it goes away.
  const Bytes image = ReadBytes(VersionTestFile(block + ".res"));
  const std::optional<ResourceBytes> found = FindResourceInImage(image, RT_VERSION, 1);
  // EXPECT and not ASSERT, because a fatal check cannot leave a function that returns a value. On
  // failure the test goes on with an empty resource.
  EXPECT_TRUE(found) << block;
  return found ? Bytes(found->begin(), found->end()) : Bytes();
}

// Version data built from `resource`, in a buffer of exactly its size so that the sanitizer
// catches any read past it.
struct VersionData {
  // A vector may hold more memory than its size, which would hide a short overrun; the array is
  // allocated to the byte. Refused resources give size 0, and the copy is then skipped because
  // data() of an empty vector may be null.
  explicit VersionData(const Bytes& resource) {
    const Bytes built = BuildVersionData(resource);
    size = built.size();
    bytes.reset(new std::uint8_t[size]);
    if (size > 0) std::memcpy(bytes.get(), built.data(), size);
  }
  // Copies the value a lookup finds, or gives nothing if the data is empty or the lookup fails.
  // VerQueryValueA is not told how long the buffer is, so it is not called at all for size 0,
  // where there is not even a header to read.
  std::optional<Bytes> Value(const char* subBlock) const {
    void* value = nullptr;
    unsigned length = 0;
    if (size == 0 || !VerQueryValueA(bytes.get(), subBlock, &value, &length)) return std::nullopt;
    const auto* begin = static_cast<const std::uint8_t*>(value);
    // The value comes back as a pointer into the data, so both its start and its end have to lie
    // within the buffer.
    EXPECT_GE(begin, bytes.get());
    EXPECT_LE(begin + length, bytes.get() + size);
    return Bytes(begin, begin + length);
  }
  // A text value without its terminating zero, which must be there.
  std::optional<std::string> Text(const char* subBlock) const {
    // The length of a text counts its terminating zero: "Brisol" comes as 7 bytes and leaves 6
    // characters. A zero further inside would stay in the string and make the comparison fail.
    const std::optional<Bytes> value = Value(subBlock);
    if (!value) return std::nullopt;
    EXPECT_FALSE(value->empty());
    EXPECT_EQ(value->back(), 0) << subBlock;
    return std::string(value->begin(), value->end() - 1);
  }
  std::unique_ptr<std::uint8_t[]> bytes;
  // Zero means that BuildVersionData refused the resource.
  std::size_t size = 0;
};

// Where the node whose key is `key` starts in the resource.
std::size_t NodeStart(const Bytes& resource, const std::string& key) {
  // A node starts with three 16-bit fields, its length, its value's length and its type, so the
  // key begins 6 bytes in. The search includes the key's terminating zero, which keeps
  // "ProductName" from matching the start of a longer name. Keys must be ASCII, as each character
  // simply gets a zero high byte.
  Bytes utf16;
  for (char c : key) utf16.insert(utf16.end(), {static_cast<std::uint8_t>(c), 0});
  utf16.insert(utf16.end(), {0, 0});
  const auto at = std::search(resource.begin(), resource.end(), utf16.begin(), utf16.end());
  EXPECT_NE(at, resource.end()) << key;
  return static_cast<std::size_t>(at - resource.begin()) - 6;
}

void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The shift binds tighter than the or, so the second byte becomes the high one: 09 04 reads as
// 0x0409.
std::uint16_t Get16(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

const char* const kProductName = "\\StringFileInfo\\040904E4\\ProductName";

// "Product" and "ProductNames" guard against matching by prefix in either direction. The Comments
// text ends in a character beyond 16 bits, stored as two UTF-16 units that must be joined into
// one. A name that is absent must give no value, not an empty text.
TEST(VersionBlock, FindsTextsAsNarrowTextWhateverTheCaseOfTheNames) {
  const VersionData data(VersionResource("build_note"));
  const struct {
    const char* path;
    std::optional<std::string> text;
  } cases[] = {
      {kProductName, "Brisol"},
      {"\\stringfileinfo\\040904e4\\PRODUCTNAME", "Brisol"},
      {"StringFileInfo\\040904E4\\ProductVersion", "2.3 beta"},
      {"\\StringFileInfo\\040904E4\\SpecialBuild", "Private build for testing"},
      {"\\StringFileInfo\\040904E4\\LegalCopyright", "Copyright 1996 Test"},
      {"\\StringFileInfo\\040904E4\\Comments", "Gr\u00fc\u00dfe \U0001F600"},
      {"\\StringFileInfo\\040904E4\\CompanyName", std::nullopt},
      {"\\StringFileInfo\\040904E4\\Product", std::nullopt},
      {"\\StringFileInfo\\040904E4\\ProductNames", std::nullopt},
      {"\\StringFileInfo\\040704B0\\ProductName", std::nullopt},
      {"\\StringFileInfo\\040904E4", std::nullopt},  // a table has no value of its own
      {"\\VarFileInfo\\ProductName", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(data.Text(c.path), c.text) << c.path;
}

TEST(VersionBlock, GivesTheFixedPartAndTheTranslationTableAsStored) {
  const VersionData data(VersionResource("build_note"));
  // A lone backslash names the root, whose value is the VS_FIXEDFILEINFO structure: 13 words of 4
  // bytes, 52 in all.
  const std::optional<Bytes> fixed = data.Value("\\");
  ASSERT_TRUE(fixed);
  // Stops the test on a wrong size, because `word` reads without a check of its own.
  ASSERT_EQ(fixed->size(), 52u);
  auto word = [&](std::size_t i) {
    return static_cast<std::uint32_t>(Get16(*fixed, 4 * i) | Get16(*fixed, 4 * i + 2) << 16);
  };
  EXPECT_EQ(word(0), 0xFEEF04BDu);
  EXPECT_EQ(word(2), 0x00020003u);  // file version 2.3.4.5
  EXPECT_EQ(word(3), 0x00040005u);
  // Two 16-bit numbers, language 0x0409 and code page 0x04E4; together they spell the table name
  // 040904E4 used in the paths.
  EXPECT_EQ(data.Value("\\VarFileInfo\\Translation"), (Bytes{0x09, 0x04, 0xE4, 0x04}));
}

TEST(VersionBlock, FailedLookupLeavesTheOutputsAlone) {
  const VersionData data(VersionResource("build_note"));
  // Its own address serves as a marker: it is not null and lies outside the data, so no lookup
  // could have stored it.
  void* value = &value;
  unsigned length = 77;
  EXPECT_FALSE(
      VerQueryValueA(data.bytes.get(), "\\StringFileInfo\\040904E4\\Missing", &value, &length));
  EXPECT_EQ(value, &value);
  EXPECT_EQ(length, 77u);
}

// Losing just the last byte is already enough for a refusal, since the root still states its full
// length.
TEST(VersionBlock, AResourceCutShortGivesNoData) {
  const Bytes resource = VersionResource("build_note");
  for (std::size_t size = 0; size < resource.size(); ++size) {
    const Bytes cut(resource.begin(), resource.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_TRUE(BuildVersionData(cut).empty()) << size;
  }
}

// A root that claims fewer bytes than it holds cuts its tree: every lookup then finds either
// nothing or exactly what the whole block holds.
TEST(VersionBlock, AShortenedBlockNeverGivesAWrongValue) {
  const Bytes resource = VersionResource("build_note");
  const char* const paths[] = {"\\", "\\VarFileInfo\\Translation", kProductName,
                               "\\StringFileInfo\\040904E4\\SpecialBuild",
                               "\\StringFileInfo\\040904E4\\Comments"};
  const VersionData whole(resource);
  // Makes sure each path has a value to compare with, because the loop below dereferences the
  // result without asking.
  for (const char* path : paths) ASSERT_TRUE(whole.Value(path)) << path;
  // Only the length field changes while the bytes behind it stay, so a walker that ignores the
  // limit would still find them. The last turn writes the original length and leaves the block
  // undamaged.
  for (std::uint16_t length = 0; length <= Get16(resource, 0); ++length) {
    Bytes shortened = resource;
    Put16(shortened, 0, length);
    const VersionData data(shortened);
    for (const char* path : paths) {
      const std::optional<Bytes> value = data.Value(path);
      // A missing value is fine here, also when the whole resource was refused.
      if (value) {
        EXPECT_EQ(*value, *whole.Value(path)) << path << " at length " << length;
      }
    }
  }
}

// Each case spoils one field on the path to ProductName: a node's length at its offset 0, its
// value's length at 2, or its key from 6. Length 5 cannot even cover the three fields, and with
// length 0 a walker that steps by the length would not move on.
TEST(VersionBlock, ACorruptedNodeOnTheWayGivesNoValue) {
  const struct {
    const char* what;
    void (*corrupt)(Bytes& resource);
  } cases[] = {
      {"entry longer than its table",
       [](Bytes& r) { Put16(r, NodeStart(r, "ProductName"), 0xFFFF); }},
      {"entry of length zero", [](Bytes& r) { Put16(r, NodeStart(r, "ProductName"), 0); }},
      {"entry shorter than its header", [](Bytes& r) { Put16(r, NodeStart(r, "ProductName"), 5); }},
      {"value longer than its entry",
       [](Bytes& r) { Put16(r, NodeStart(r, "ProductName") + 2, 0x7FFF); }},
      {"key without its terminating zero",
       [](Bytes& r) {
         // The start is looked up once before the loop, as the overwriting destroys the key that
         // NodeStart searches for. The length stays readable during the loop because filling
         // begins 6 bytes in.
         const std::size_t start = NodeStart(r, "ProductName");
         for (std::size_t i = start + 6; i < start + Get16(r, start); ++i) r[i] = 'A';
       }},
      {"table longer than StringFileInfo",
       [](Bytes& r) { Put16(r, NodeStart(r, "040904E4"), 0xFFF0); }},
      {"StringFileInfo longer than the block",
       [](Bytes& r) { Put16(r, NodeStart(r, "StringFileInfo"), 0xFFF0); }},
      {"fixed part longer than the block", [](Bytes& r) { Put16(r, 2, 0xFFFF); }},
  };
  for (const auto& c : cases) {
    Bytes resource = VersionResource("build_note");
    c.corrupt(resource);
    EXPECT_EQ(VersionData(resource).Text(kProductName), std::nullopt) << c.what;
  }
}

TEST(VersionBlock, TextsNeedTheirNarrowCopies) {
  const Bytes resource = VersionResource("build_note");
  VersionData data(resource);
  // The copies begin after the block, at its length rounded up to a multiple of 4: 701 would give
  // 704. Flipping all bits of the byte there is sure to change the mark.
  data.bytes[(Get16(resource, 0) + 3u) & ~3u] ^= 0xFF;  // the mark that opens the copies
  EXPECT_EQ(data.Text(kProductName), std::nullopt);
  // The fixed part is binary and comes straight from the block, so it does not depend on the
  // copies.
  EXPECT_TRUE(data.Value("\\"));
}

// Each call has one null among otherwise valid arguments, for a path that does exist, so a refusal
// can only come from that null.
TEST(VersionBlock, NullArgumentsFindNothing) {
  const VersionData data(VersionResource("build_note"));
  void* value = nullptr;
  unsigned length = 0;
  EXPECT_FALSE(VerQueryValueA(nullptr, kProductName, &value, &length));
  EXPECT_FALSE(VerQueryValueA(data.bytes.get(), nullptr, &value, &length));
  EXPECT_FALSE(VerQueryValueA(data.bytes.get(), kProductName, nullptr, &length));
  EXPECT_FALSE(VerQueryValueA(data.bytes.get(), kProductName, &value, nullptr));
}

}  // namespace
