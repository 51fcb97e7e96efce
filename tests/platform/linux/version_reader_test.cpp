// The About box's version reader over real files: the shipped block in this program's own
// executable, test blocks in small ELF files, files without version data, and paths that are
// long or leave ASCII.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/module.h"
#include "platform/version_info.h"
#include "tests/support/version_test_files.h"
#include "ui/project_rc_version.h"

namespace {

namespace fs = std::filesystem;

// A reader that shows its translation word.
class Reader : public TProjectRCVersion {
 public:
  using TProjectRCVersion::TProjectRCVersion;
  std::optional<std::uint32_t> TranslationWord() const {
    if (!VersionData) return std::nullopt;
    std::uint32_t word;
    std::memcpy(&word, Translation, sizeof word);
    return word;
  }
};

// The four answers of a reader; nothing for a failed query, which must leave the pointer alone.
struct Answers {
  std::optional<std::string> name, version, copyright, specialBuild;
  bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answers& a) {
  for (const auto& text : {a.name, a.version, a.copyright, a.specialBuild})
    out << (text ? '"' + *text + '"' : std::string("none")) << ' ';
  return out;
}

Answers Ask(const TProjectRCVersion& reader) {
  static const char kUntouched[] = "untouched";
  auto ask = [&](bool (TProjectRCVersion::*query)(const char*&) const) {
    const char* value = kUntouched;
    const bool found = (reader.*query)(value);
    if (!found) {
      EXPECT_EQ(value, kUntouched);
    }
    return found ? std::optional<std::string>(value) : std::nullopt;
  };
  return {ask(&TProjectRCVersion::QueryProductName), ask(&TProjectRCVersion::QueryProductVersion),
          ask(&TProjectRCVersion::QueryCopyright), ask(&TProjectRCVersion::QuerySpecialBuild)};
}

Answers AskFile(const std::string& path) {
  TModule module({}, path);
  return Ask(Reader(&module));
}

const Answers kNoData{};
const Answers kSpecialBuild{"Brisol", "2.3 beta", "Copyright 1996 Test",
                            "Private build for testing"};

TEST(VersionReader, ReadsTheShippedBlockFromThisProgramsOwnFile) {
  TModule module({}, RunningExecutablePath());
  for (TModule* m : {static_cast<TModule*>(nullptr), &module}) {
    const Reader reader(m);
    const Answers answers = Ask(reader);
    EXPECT_EQ(answers.name, "Brisol");
    EXPECT_EQ(answers.version, "1.0");
    ASSERT_TRUE(answers.copyright);
    EXPECT_NE(answers.copyright->find("1996"), std::string::npos) << *answers.copyright;
    EXPECT_EQ(answers.copyright->find('\n'), std::string::npos) << *answers.copyright;
    EXPECT_EQ(answers.specialBuild, std::nullopt);
    // The table is stored as 040904E4 and asked for as 040904e4.
    EXPECT_EQ(reader.TranslationWord(), 0x040904E4u);
  }
}

TEST(VersionReader, AnswersFromEachTestBlock) {
  const struct {
    const char* file;
    Answers answers;
    std::optional<std::uint32_t> translation;
  } cases[] = {
      {"build_note.elf", kSpecialBuild, 0x040904E4},
      {"no_product_version.elf",
       {"Brisol", std::nullopt, "Copyright 1996 Test", std::nullopt},
       0x040904E4},
      {"german.elf", {"Brisol", "1.0", std::nullopt, std::nullopt}, 0x040704B0},
      {"mismatched.elf", kNoData, 0x040904E4},
      {"no_translation.elf", kNoData, std::nullopt},
      {"short_translation.elf", kNoData, std::nullopt},
      {"strings_only.elf", kNoData, std::nullopt},
      {"build_note_no_rsrc.elf", kNoData, std::nullopt},
      {"version_test_no_rsrc", kNoData, std::nullopt},  // this program without its resources
      {"build_note.res", kNoData, std::nullopt},        // not an ELF file
      {"missing.elf", kNoData, std::nullopt},
  };
  for (const auto& c : cases) {
    TModule module({}, VersionTestFile(c.file));
    const Reader reader(&module);
    EXPECT_EQ(Ask(reader), c.answers) << c.file;
    EXPECT_EQ(reader.TranslationWord(), c.translation) << c.file;
  }
}

TEST(VersionReader, ModuleFileNameFitsWholeOrNotAtAll) {
  TModule module({}, "/abc");
  const struct {
    int size;
    int length;
    const char* text;
  } cases[] = {{5, 4, "/abc"}, {64, 4, "/abc"}, {4, 0, ""}, {1, 0, ""}};
  for (const auto& c : cases) {
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetModuleFileNameA(&module, buffer, c.size), c.length) << c.size;
    EXPECT_STREQ(buffer, c.text) << c.size;
  }
  char untouched[] = "x";
  EXPECT_EQ(GetModuleFileNameA(&module, untouched, 0), 0);
  EXPECT_STREQ(untouched, "x");
}

TEST(VersionReader, OemToCharLeavesUtf8Alone) {
  const char path[] = "/home/p/Spiele-\u00dc/brisol";
  char copy[sizeof path];
  EXPECT_TRUE(OemToCharA(path, copy));
  EXPECT_STREQ(copy, path);
  EXPECT_TRUE(OemToCharA(copy, copy));
  EXPECT_STREQ(copy, path);
}

TEST(VersionReader, FileServicesAgreeOnTheBuffer) {
  const std::string path = VersionTestFile("build_note.elf");
  unsigned long handle = 99;
  const unsigned long size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  ASSERT_GT(size, 0u);
  std::vector<std::uint8_t> data(size + 1, 0xAA);
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, data.data()));
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size, nullptr));
  EXPECT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data()));
  EXPECT_EQ(data[size], 0xAA);  // nothing written past the size asked for
  EXPECT_EQ(GetFileVersionInfoSizeA(VersionTestFile("missing.elf").c_str(), nullptr), 0u);
}

// Copies of a test block placed under paths chosen by the test.
class VersionReaderPaths : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brisol-version-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
  }
  void TearDown() override { fs::remove_all(base_); }

  // Copies `file` to `relative` under the test's folder and returns the copy's path.
  std::string Place(const fs::path& relative,
                    const std::string& file = VersionTestFile("build_note.elf")) {
    const fs::path target = base_ / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(file, target);
    return target.string();
  }

  fs::path base_;
};

TEST_F(VersionReaderPaths, AFolderWithANonAsciiNameKeepsTheTexts) {
  const Answers shipped = AskFile(RunningExecutablePath());
  ASSERT_EQ(shipped.name, "Brisol");
  EXPECT_EQ(AskFile(Place(fs::path("Spiele-\u00dc") / "brisol", RunningExecutablePath())), shipped);
}

// The reader asks for at most 255 characters including the terminating zero; a longer path
// counts as no version data rather than being cut into another file's name.
TEST_F(VersionReaderPaths, APathLongerThanTheBufferGivesNoData) {
  const std::size_t fixed =
      base_.string().size() + std::string("/").size() + std::string("/brisol").size();
  for (const std::size_t length : {std::size_t{254}, std::size_t{255}, std::size_t{300}}) {
    // Folder names are kept under the system's limit for one name.
    fs::path folder;
    std::size_t rest = length - fixed;
    for (; rest > 200; rest -= 200) folder /= std::string(199, 'd');
    const std::string path = Place(folder / std::string(rest, 'd') / "brisol");
    ASSERT_EQ(path.size(), length);
    EXPECT_EQ(AskFile(path), length <= 254 ? kSpecialBuild : kNoData) << length;
  }
}

}  // namespace
