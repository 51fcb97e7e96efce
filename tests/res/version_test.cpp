// The version block, walked node by node: each node is a length, a value length, a type
// (1 for text), a zero-terminated UTF-16 key, its value on a 4-byte boundary and then its
// children, each on a 4-byte boundary.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/core/utf16.h"
#include "platform/winres/byte_reader.h"
#include "tests/support/embedded_module.h"

namespace {

// One node of the tree, owning its children. `valueLength` is the number as stored, whose unit
// depends on `type`; `value` holds the bytes actually taken.
struct VersionNode {
  std::string key;
  std::uint16_t type = 0;
  std::uint16_t valueLength = 0;
  ResourceBytes value;
  std::vector<VersionNode> children;
};

// Reads the node at `start` and, by recursion, all below it. Offsets count from the beginning of
// the whole block, which is passed on unchanged. One malformed child makes the whole tree nullopt.
std::optional<VersionNode> ReadNode(ResourceBytes block, std::size_t start) {
  ByteReader reader(block, start);
  VersionNode node;
  const std::uint16_t length = reader.U16();
  node.valueLength = reader.U16();
  node.type = reader.U16();
  node.key = Utf16ToUtf8(reader.String());
  reader.Align(4);
  const std::size_t end = start + length;
  // Three 16-bit fields already take 6 bytes, so a smaller length cannot be real. Refusing it also
  // keeps the child loop moving, since a child of length 0 would never advance it.
  if (!reader.Ok() || length < 6 || end > block.size()) return std::nullopt;
  // A text value's length counts UTF-16 units, a binary one's bytes.
  const std::size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
  // The value is cut to what is left of the node. The inner min keeps the unsigned subtraction
  // from wrapping: with `end` 30 and the reader aligned to 32, the room is 30 - 30 = 0.
  node.value = reader.Take(std::min(valueBytes, end - std::min(end, reader.Offset())));
  reader.Align(4);
  while (reader.Ok() && reader.Offset() < end) {
    std::optional<VersionNode> child = ReadNode(block, reader.Offset());
    if (!child) return std::nullopt;
    // The recursive call used its own reader, so the child's length is read again here to step
    // over it. That length leaves out the padding behind the child: one at 40 with length 30 ends
    // at 70, and the next starts at 72.
    ByteReader skip(block, reader.Offset());
    reader.Skip(skip.U16());
    reader.Align(4);
    node.children.push_back(std::move(*child));
  }
  if (!reader.Ok()) return std::nullopt;
  return node;
}

// Joins byte pairs, low byte first, and drops the final zero. A value that is empty or lacks the
// zero gives a marker text, so the comparison in the test fails with a readable reason.
std::string TextValue(const VersionNode& node) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < node.value.size(); i += 2) {
    text.push_back(static_cast<char16_t>(node.value[i] | node.value[i + 1] << 8));
  }
  // The stored value ends with its zero.
  if (text.empty() || text.back() != 0) return "(no terminator)";
  text.pop_back();
  return Utf16ToUtf8(text);
}

// Callers assert the size of the value first; nothing here reports a read beyond it.
std::uint32_t Word32(ResourceBytes bytes, std::size_t offset) {
  ByteReader reader(bytes, offset);
  return reader.U32();
}

class VersionBlock : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<VersionNode> read = ReadNode(MustFind(RT_VERSION, 1), 0);
    // A fatal failure in SetUp keeps the test body from running, so the tests below can rely on
    // `root` being filled.
    ASSERT_TRUE(read);
    root = std::move(*read);
  }
  VersionNode root;
};

TEST_F(VersionBlock, FixedPart) {
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  // Thirteen words of 4 bytes, which bounds the loop below.
  ASSERT_EQ(root.value.size(), 52u);
  const std::uint32_t expected[13] = {
      0xFEEF04BD,              // signature
      0x00010000,              // structure version 1.0
      0x00010000, 0x00000000,  // file version 1.0.0.0
      0x00010000, 0x00000000,  // product version 1.0.0.0
      0x00000000,              // flags mask
      0x0000003F,              // flags
      0x00000004,              // VOS__WINDOWS32
      0x00000001,              // VFT_APP
      0x00000000,              // subtype
      0x00000000, 0x00000000,  // file date
  };
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(Word32(root.value, i * 4), expected[i]) << "word " << i;
  }
}

TEST_F(VersionBlock, StringTableHoldsTheNineValuesInOrder) {
  ASSERT_EQ(root.children.size(), 2u);
  const VersionNode& fileInfo = root.children[0];
  EXPECT_EQ(fileInfo.key, "StringFileInfo");
  ASSERT_EQ(fileInfo.children.size(), 1u);
  const VersionNode& table = fileInfo.children[0];
  // Language 0x0409 and code page 0x04E4 (1252) in hexadecimal, the same pair that the Translation
  // value holds as a number.
  EXPECT_EQ(table.key, "040904E4");
  const std::vector<std::string> keys = {"CompanyName",      "FileDescription", "FileVersion",
                                         "InternalName",     "LegalCopyright",  "LegalTrademarks",
                                         "OriginalFilename", "ProductName",     "ProductVersion"};
  ASSERT_EQ(table.children.size(), keys.size());
  std::map<std::string, std::string> values;
  // Order is checked by position here; the map then lets the texts be looked up by name.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const VersionNode& value = table.children[i];
    EXPECT_EQ(value.key, keys[i]);
    EXPECT_EQ(value.type, 1) << value.key;
    values[value.key] = TextValue(value);
    // The stored length counts the final zero: "1.0" gives 3 + 1 = 4. The right side counts UTF-8
    // bytes, which equal UTF-16 units only for ASCII text.
    EXPECT_EQ(value.valueLength, values[value.key].size() + 1) << value.key;
  }
  EXPECT_EQ(values["FileDescription"], "Brisol for Windows");
  EXPECT_EQ(values["FileVersion"], "1.0");
  EXPECT_EQ(values["InternalName"], "Brisol");
  EXPECT_EQ(values["LegalTrademarks"], "Windows(TM) is a trademark of Microsoft Corporation");
  EXPECT_EQ(values["OriginalFilename"], "Brisol.exe");
  EXPECT_EQ(values["ProductName"], "Brisol");
  EXPECT_EQ(values["ProductVersion"], "1.0");
  // The maker's texts: a company, and a one-line notice of 1996 by it, rights reserved.
  const std::string& company = values["CompanyName"];
  const std::string& copyright = values["LegalCopyright"];
  EXPECT_FALSE(company.empty());
  EXPECT_EQ(copyright.find('\n'), std::string::npos);
  EXPECT_NE(copyright.find("1996"), std::string::npos) << copyright;
  EXPECT_NE(copyright.find(company), std::string::npos) << copyright;
  EXPECT_TRUE(copyright.ends_with("All rights reserved.")) << copyright;
}

TEST_F(VersionBlock, TranslationIsUsEnglishWithCodePage1252) {
  ASSERT_EQ(root.children.size(), 2u);
  const VersionNode& varInfo = root.children[1];
  EXPECT_EQ(varInfo.key, "VarFileInfo");
  ASSERT_EQ(varInfo.children.size(), 1u);
  const VersionNode& translation = varInfo.children[0];
  EXPECT_EQ(translation.key, "Translation");
  EXPECT_EQ(translation.type, 0);
  ASSERT_EQ(translation.value.size(), 4u);
  EXPECT_EQ(Word32(translation.value, 0), 0x04E40409u);  // language low, code page high
}

}  // namespace
