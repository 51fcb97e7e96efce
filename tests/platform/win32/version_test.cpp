// The About box's version texts on Windows: the system reads the version resource from the
// executable file, by a path of any letters, and the texts come back as UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/module.h"
#include "platform/version_info.h"
#include "ui/project_rc_version.h"

namespace {

namespace fs = std::filesystem;

std::string Query(const TProjectRCVersion& version,
                  bool (TProjectRCVersion::*query)(const char*&) const) {
  const char* value = nullptr;
  return (version.*query)(value) && value ? value : "(none)";
}

TEST(VersionResource, TheRunningExecutableHasTheProgramsTexts) {
  const TProjectRCVersion version(nullptr);
  EXPECT_EQ(Query(version, &TProjectRCVersion::QueryProductName), "Brisol");
  EXPECT_EQ(Query(version, &TProjectRCVersion::QueryProductVersion), "1.0");
  EXPECT_EQ(Query(version, &TProjectRCVersion::QueryCopyright),
            "Copyright 1996 Quillmoor Software. All rights reserved.");
  EXPECT_EQ(Query(version, &TProjectRCVersion::QuerySpecialBuild), "(none)");
}

// A copy of the executable in a folder whose name is no ANSI text: the path reaches the
// system as UTF-16, so the copy's resource is read.
TEST(VersionResource, IsReadFromAFolderWithAnyLetters) {
  const fs::path folder = fs::temp_directory_path() / u8"brisol-\u00c5\u0448\u4e2d-version";
  fs::create_directories(folder);
  const fs::path copy = folder / "brisol-copy.exe";
  fs::copy_file(fs::u8path(RunningExecutablePath()), copy, fs::copy_options::overwrite_existing);
  const std::u8string u8 = copy.u8string();
  const std::string path(u8.begin(), u8.end());
  const TModule module({}, path);
  char name[512] = "";
  ASSERT_EQ(GetModuleFileNameA(&module, name, sizeof name), static_cast<int>(path.size()));
  EXPECT_GT(GetFileVersionInfoSizeA(name, nullptr), 0u);
  const TProjectRCVersion version(const_cast<TModule*>(&module));
  EXPECT_EQ(Query(version, &TProjectRCVersion::QueryProductName), "Brisol");
  fs::remove_all(folder);
}

TEST(VersionResource, AFileWithoutOneHasNone) {
  const fs::path file = fs::temp_directory_path() / "brisol-no-version.txt";
  std::ofstream(file) << "no version here";
  const std::u8string u8 = file.u8string();
  const std::string path(u8.begin(), u8.end());
  EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\no\\such\\file.exe", nullptr), 0u);
  fs::remove(file);
}

}  // namespace
