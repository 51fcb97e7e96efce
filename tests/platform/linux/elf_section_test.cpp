// Finding the resource section in an ELF file: the real one, and files with every header or
// table damaged or cut short.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/linux/elf_section.h"
#include "platform/module.h"
#include "platform/winres/resource_bytes.h"
#include "tests/support/version_test_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low `count` bytes of `value`, lowest first, over what is there, so the file keeps its
// length. For example, 63 in two bytes becomes 3F 00. The caller must keep `offset + count` within
// the vector, as nothing here checks it.
void PutLittle(Bytes& bytes, std::size_t offset, int count, std::uint64_t value) {
  for (int i = 0; i < count; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Goes from the last byte down, so that each shift makes room for the next lower one: the bytes 34
// 12 give 0x12, then 0x1234.
std::uint64_t GetLittle(const Bytes& bytes, std::size_t offset, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
  return value;
}

// The test file: a .rsrc section holding build_note.res, and the offsets of the headers
// the cases below damage.
struct ElfFile {
  ElfFile() : bytes(ReadBytes(VersionTestFile("build_note.elf"))) {
    // In a 64-bit ELF header, 0x28 holds the section table's file offset, 0x3C the number of
    // section headers and 0x3E the index of the name table's header.
    const std::uint64_t table = GetLittle(bytes, 0x28, 8);
    const std::uint64_t count = GetLittle(bytes, 0x3C, 2);
    const std::optional<ElfSectionRange> found = FindElfSection(bytes, ".rsrc");
    EXPECT_TRUE(found);
    // Without a found section the loop doesn't run, and `rsrc` stays 0.
    for (std::uint64_t i = 0; found && i < count; ++i) {
      const std::size_t header = table + 64 * i;
      // The header is recognised by its file offset field, at byte 24 of the 64, and not by its
      // name.
      if (GetLittle(bytes, header + 24, 8) == found->offset) rsrc = header;
    }
    names = table + 64 * GetLittle(bytes, 0x3E, 2);
  }
  Bytes bytes;
  std::size_t rsrc = 0;   // the .rsrc section's header
  std::size_t names = 0;  // the section name table's header
};

TEST(ElfSection, FindsTheResourceSectionsBytes) {
  const ElfFile file;
  const std::optional<ElfSectionRange> range = FindElfSection(file.bytes, ".rsrc");
  ASSERT_TRUE(range);
  const Bytes res = ReadBytes(VersionTestFile("build_note.res"));
  // The sizes must agree first, because the comparison below reads `res.size()` bytes from the
  // section's start.
  ASSERT_EQ(range->size, res.size());
  EXPECT_TRUE(std::equal(res.begin(), res.end(), file.bytes.begin() + range->offset));
  EXPECT_EQ(ReadElfSection(VersionTestFile("build_note.elf").c_str(), ".rsrc"), res);
  // A name one character shorter or longer must not match: the whole name counts.
  EXPECT_FALSE(FindElfSection(file.bytes, ".rsr"));
  EXPECT_FALSE(FindElfSection(file.bytes, ".rsrcx"));
}

TEST(ElfSection, ReadsTheResourcesLinkedIntoThisProgram) {
  const ResourceBytes embedded = EmbeddedResourceImage();
  // An empty image would leave the comparison below with nothing to prove.
  ASSERT_FALSE(embedded.empty());
  EXPECT_EQ(ReadElfSection(RunningExecutablePath().c_str(), ".rsrc"),
            Bytes(embedded.begin(), embedded.end()));
}

TEST(ElfSection, FilesWithoutTheSectionGiveNothing) {
  for (const std::string& path :
       {VersionTestFile("build_note_no_rsrc.elf"), VersionTestFile("build_note.res"),
        VersionTestFile("missing.elf"), std::string(VERSION_TEST_DIR), std::string()}) {
    EXPECT_FALSE(ReadElfSection(path.c_str(), ".rsrc")) << path;
  }
}

TEST(ElfSection, DamagedHeadersGiveNothing) {
  // Each case gets the intact file for its header offsets and a copy to damage. Within a section
  // header, the type is at 4, the file offset at 24 and the size at 32; type 8 marks a section
  // that takes no bytes in the file. An offset of all ones makes a plain sum of offset and size
  // wrap: adding 64 gives 63, which would look like a place inside the file.
  const struct {
    const char* what;
    void (*damage)(const ElfFile& file, Bytes& bytes);
  } cases[] = {
      {"no ELF mark", [](const ElfFile&, Bytes& b) { b[1] = 'e'; }},
      {"32-bit class", [](const ElfFile&, Bytes& b) { b[4] = 1; }},
      {"big-endian", [](const ElfFile&, Bytes& b) { b[5] = 2; }},
      {"section table at the end",
       [](const ElfFile&, Bytes& b) { PutLittle(b, 0x28, 8, b.size()); }},
      {"section table offset wrapping around",
       [](const ElfFile&, Bytes& b) { PutLittle(b, 0x28, 8, ~std::uint64_t{0}); }},
      {"section headers too small", [](const ElfFile&, Bytes& b) { PutLittle(b, 0x3A, 2, 63); }},
      {"too many sections", [](const ElfFile&, Bytes& b) { PutLittle(b, 0x3C, 2, 0xFFFF); }},
      {"no sections", [](const ElfFile&, Bytes& b) { PutLittle(b, 0x3C, 2, 0); }},
      {"name table index past the table",
       [](const ElfFile&, Bytes& b) { PutLittle(b, 0x3E, 2, GetLittle(b, 0x3C, 2)); }},
      {"name table past the end",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.names + 32, 8, b.size()); }},
      {"name table without bytes",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.names + 4, 4, 8); }},
      {"name past the name table",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.rsrc, 4, 0xFFFFFFFF); }},
      {"section past the end",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.rsrc + 24, 8, b.size()); }},
      {"section longer than the file",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.rsrc + 32, 8, b.size()); }},
      {"section offset wrapping around",
       [](const ElfFile& f, Bytes& b) { PutLittle(b, f.rsrc + 24, 8, ~std::uint64_t{0}); }},
      {"section without bytes", [](const ElfFile& f, Bytes& b) { PutLittle(b, f.rsrc + 4, 4, 8); }},
  };
  const ElfFile file;
  // With `rsrc` at 0, the section cases would overwrite the ELF header instead, and could pass for
  // the wrong reason.
  ASSERT_NE(file.rsrc, 0u);
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one damage from hiding another.
    Bytes bytes = file.bytes;
    c.damage(file, bytes);
    EXPECT_FALSE(FindElfSection(bytes, ".rsrc")) << c.what;
  }
}

// Cut at any length, the file gives either nothing or the same section, wholly inside it.
TEST(ElfSection, AFileCutShortNeverGivesAWrongSection) {
  const ElfFile file;
  const std::optional<ElfSectionRange> whole = FindElfSection(file.bytes, ".rsrc");
  ASSERT_TRUE(whole);
  // Starts with an empty file and stops one byte short of the whole; the span hides the rest
  // without copying.
  for (std::size_t size = 0; size < file.bytes.size(); ++size) {
    const std::optional<ElfSectionRange> range =
        FindElfSection(std::span(file.bytes.data(), size), ".rsrc");
    // Finding nothing is a right answer for a cut file, so only a range that is given gets
    // checked.
    if (!range) continue;
    EXPECT_EQ(range->offset, whole->offset) << size;
    EXPECT_EQ(range->size, whole->size) << size;
    EXPECT_LE(range->offset + range->size, size);
  }
}

}  // namespace
