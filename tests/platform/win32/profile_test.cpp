// The profile on Windows: BRISOL.INI in %APPDATA% (never the current folder), found in a folder
// of any letters, replaced whole with every other byte kept, and left alone when read-only.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/profile.h"
#include "ui/results_store.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Each case gets an application data folder of its own, named with letters outside any ANSI
// code page, and the current folder somewhere else.
class WindowsProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path base =
        fs::temp_directory_path() /
        ("brisol-profile-" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(base);
    appData_ = base / u8"Roaming \u00c5\u0448\u4e2d";
    current_ = base / "current";
    fs::create_directories(current_);
    fs::current_path(current_);
    SetAppData(appData_.wstring());
  }
  void TearDown() override {
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(appData_.parent_path());
  }
  static void SetAppData(const std::wstring& value) { _wputenv_s(L"APPDATA", value.c_str()); }
  fs::path Ini() const { return appData_ / "BRISOL.INI"; }

  fs::path appData_;
  fs::path current_;
};

TEST_F(WindowsProfile, ABareNameLivesInAppDataWhoseFolderIsMadeOnFirstWrite) {
  EXPECT_EQ(LoadLevel(), 1);
  SaveLevel(2);
  EXPECT_EQ(ReadAll(Ini()), "[Settings]\r\nLevel=2\r\n");
  EXPECT_EQ(LoadLevel(), 2);
  AddResult(kIWon);
  AddResult(kIWon);
  EXPECT_EQ(ReadResult(kIWon), 2);
  EXPECT_TRUE(fs::is_empty(current_));
}

// Only the value's characters change, and the file keeps its LF line ends; the move leaves no
// other file beside it. Beside the file only its lock stays, which every copy of the program takes
// for each change.
TEST_F(WindowsProfile, AWriteKeepsEveryOtherByteAndLeavesNoTemporaryFile) {
  fs::create_directories(appData_);
  WriteAll(Ini(), "; mine\n[statistics]\nyouwon = 7 \nDrawn=1\n\n[Other]\nx=y\n");
  AddResult(kYouWon);
  EXPECT_EQ(ReadAll(Ini()), "; mine\n[statistics]\nyouwon = 8 \nDrawn=1\n\n[Other]\nx=y\n");
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(appData_))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{".BRISOL.INI.lock", "BRISOL.INI"}));
}

TEST_F(WindowsProfile, AReadOnlyFileIsNeverReplaced) {
  fs::create_directories(appData_);
  WriteAll(Ini(), "[Settings]\nLevel=0\n");
  fs::permissions(Ini(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  SaveLevel(2);
  fs::permissions(Ini(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadAll(Ini()), "[Settings]\nLevel=0\n");
  EXPECT_EQ(TProfile(kSettingsSection, kProfileFileName).GetInt(kLevelKey, 1), 0);
}

// A folder in the file's place cannot be read and is not replaced.
TEST_F(WindowsProfile, AFolderInTheFilesPlaceReadsAsMissingAndStays) {
  fs::create_directories(Ini());
  SaveLevel(2);
  EXPECT_TRUE(fs::is_directory(Ini()));
  EXPECT_EQ(TProfile(kSettingsSection, kProfileFileName).GetInt(kLevelKey, 1), 1);
}

// A relative %APPDATA% would depend on the current folder; it is ignored for the folder the
// shell knows, and the current folder gets nothing.
TEST_F(WindowsProfile, ARelativeAppDataNeverPutsTheFileInTheCurrentFolder) {
  SetAppData(L"relative");
  SaveLevel(0);
  EXPECT_TRUE(fs::is_empty(current_));
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  ASSERT_NE(profile, nullptr);
  const fs::path known = fs::path(profile) / "AppData" / "Roaming" / "BRISOL.INI";
  EXPECT_EQ(ReadAll(known), "[Settings]\r\nLevel=0\r\n");
  fs::remove(known);
}

TEST_F(WindowsProfile, AFullPathIsUsedAsItStands) {
  const fs::path file = current_ / "own.ini";
  const std::u8string u8 = file.u8string();
  TProfile(kSettingsSection, std::string(u8.begin(), u8.end()).c_str()).WriteInt(kLevelKey, 5);
  EXPECT_EQ(ReadAll(file), "[Settings]\r\nLevel=5\r\n");
  EXPECT_FALSE(fs::exists(Ini()));
}

}  // namespace
