// The profile on Windows: BRISOL.INI in %APPDATA% (never the current folder), found in a folder
// of any letters, replaced whole with every other byte kept, and left alone when read-only.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "tests/support/profile_encodings.h"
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
  // The store keeps what it could not write for the rest of the process; each case starts as a
  // new process would.
  void TearDown() override {
    ForgetUnwrittenForTests();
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

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    files.insert(entry.path().filename().string());
  return files;
}

// Each file is read as it is and written back in its own encoding and line ends.
TEST_F(WindowsProfile, EveryEncodingIsReadAndWrittenBackInItsOwnBytes) {
  fs::create_directories(appData_);
  for (const ProfileEncodingCase& c : ProfileEncodingCases()) {
    WriteAll(Ini(), c.before);
    EXPECT_EQ(ReadResult(kYouWon), 5) << c.name;
    EXPECT_EQ(ReadResult(kIWon), 4) << c.name;
    AddResult(kYouWon);
    AddResult(kDrawn);
    EXPECT_EQ(ReadAll(Ini()), c.after) << c.name;
  }
}

// A file the program cannot write back in kind reads as holding nothing and is left as it is.
TEST_F(WindowsProfile, AnEncodingThatCannotBeWrittenBackIsLeftAlone) {
  fs::create_directories(appData_);
  for (const UnwritableEncodingCase& c : UnwritableEncodingCases()) {
    WriteAll(Ini(), c.bytes);
    EXPECT_EQ(ReadResult(kYouWon), 0) << c.name;
    AddResult(kYouWon);
    EXPECT_EQ(CurrentStoreTrouble().cause, StoreTrouble::Cause::kUnreadable) << c.name;
    EXPECT_EQ(ReadAll(Ini()), c.bytes) << c.name;
    ForgetUnwrittenForTests();
  }
}

// New files a write died before moving into place (a kill mid-write) are removed by the next
// write once they are a minute old; a fresh one (another copy may be writing it) and every
// other name stay.
TEST_F(WindowsProfile, StaleNewFilesOfKilledWritesAreRemovedByTheNextWrite) {
  fs::create_directories(appData_);
  WriteAll(Ini(), "[Statistics]\r\nYouWon=1\r\n");
  const std::vector<std::string> stale = {"BRISOL.INI.1234-5678.tmp", "brisol.ini.9-10.TMP"};
  const std::vector<std::string> kept = {"BRISOL.INI.4321-8765.tmp", "BRISOL.INI.x-1.tmp",
                                         "BRISOL.INI.12.tmp", "OTHER.INI.1-2.tmp", "notes.tmp"};
  FILETIME old{};
  SYSTEMTIME longAgo{2020, 1, 3, 1, 12, 0, 0, 0};
  SystemTimeToFileTime(&longAgo, &old);
  for (const std::string& name : stale) WriteAll(appData_ / name, "torn");
  for (const std::string& name : kept) WriteAll(appData_ / name, "torn");
  for (const std::string& name : {stale[0], stale[1], kept[1], kept[2], kept[3], kept[4]}) {
    HANDLE file = CreateFileW((appData_ / name).wstring().c_str(), FILE_WRITE_ATTRIBUTES, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    SetFileTime(file, nullptr, nullptr, &old);
    CloseHandle(file);
  }
  AddResult(kYouWon);
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert({".BRISOL.INI.lock", "BRISOL.INI"});
  EXPECT_EQ(FilesIn(appData_), expected);
  EXPECT_EQ(ReadAll(Ini()), "[Statistics]\r\nYouWon=2\r\n");
}

// A copy of the game killed at any moment of its writes leaves a whole file, and the new files
// its writes left behind are gone after the next write once they are a minute old (made so
// here).
TEST_F(WindowsProfile, CopiesKilledMidWriteLeaveAWholeFileAndNoLastingLeftovers) {
  fs::create_directories(appData_);
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  const std::wstring copyExe = (fs::path(self).parent_path() / L"win32_profile_copy.exe").wstring();
  const std::wstring gateName = L"Local\\BrisolKillGate" + std::to_wstring(GetCurrentProcessId());
  HANDLE gate = CreateEventW(nullptr, TRUE, TRUE, gateName.c_str());
  ASSERT_NE(gate, nullptr);
  constexpr int kKills = 30;
  int lastTotal = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    std::wstring command =
        L"\"" + copyExe + L"\" " + gateName + L" 100000 " + std::to_wstring(kill) + L" play";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(copyExe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    Sleep(static_cast<DWORD>(20 + kill * 7 % 60));
    TerminateProcess(process.hProcess, 9);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Whole: it ends as every write ends it, and the person's total never goes back.
    const std::string text = ReadAll(Ini());
    if (text.empty() && lastTotal == 0) continue;
    EXPECT_TRUE(text.ends_with("\r\n")) << text;
    const int youWon = TProfile(kStatisticsSection, kProfileFileName).GetInt(kYouWon, -1);
    EXPECT_GE(youWon, lastTotal) << text;
    lastTotal = youWon;
  }
  CloseHandle(gate);
  std::set<std::string> leftovers;
  FILETIME old{};
  SYSTEMTIME longAgo{2020, 1, 3, 1, 12, 0, 0, 0};
  SystemTimeToFileTime(&longAgo, &old);
  for (const std::string& name : FilesIn(appData_)) {
    if (name == "BRISOL.INI" || name == ".BRISOL.INI.lock") continue;
    leftovers.insert(name);
    HANDLE file = CreateFileW((appData_ / name).wstring().c_str(), FILE_WRITE_ATTRIBUTES, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    SetFileTime(file, nullptr, nullptr, &old);
    CloseHandle(file);
  }
  std::cout << kKills << " kills left " << leftovers.size() << " new files behind\n";
  AddResult(kDrawn);
  EXPECT_EQ(FilesIn(appData_), (std::set<std::string>{".BRISOL.INI.lock", "BRISOL.INI"}));
}

// A write keeps the file's attributes, as the system's own profile functions do.
TEST_F(WindowsProfile, AWriteKeepsTheFilesAttributes) {
  fs::create_directories(appData_);
  WriteAll(Ini(), "[Settings]\r\nLevel=1\r\n");
  const DWORD attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
  ASSERT_TRUE(SetFileAttributesW(Ini().wstring().c_str(), attributes));
  SaveLevel(2);
  EXPECT_EQ(ReadAll(Ini()), "[Settings]\r\nLevel=2\r\n");
  EXPECT_EQ(GetFileAttributesW(Ini().wstring().c_str()) & attributes, attributes);
}

// Runs the Unix tool `tool` (as Z:\bin\NAME) with `arguments`, UTF-8 text, and waits until
// `done` holds: Wine does not wait for a Unix process.
bool RunUnixTool(const wchar_t* tool, const std::string& arguments,
                 const std::function<bool()>& done) {
  std::wstring command(arguments.size() + 1, L'\0');
  command.resize(static_cast<std::size_t>(MultiByteToWideChar(
      CP_UTF8, 0, arguments.c_str(), -1, command.data(), static_cast<int>(command.size()))));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(tool, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int tries = 0; tries < 500; ++tries) {
    if (done()) return true;
    Sleep(10);
  }
  return false;
}

// The Unix name of the file `name` in the existing folder `folder`, as UTF-8.
std::string UnixName(const fs::path& folder, const fs::path& name) {
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  const char* folderName = unixName ? unixName(folder.wstring().c_str()) : nullptr;
  if (!folderName) return {};
  const std::u8string base = name.u8string();
  return std::string(folderName) + "/" + std::string(base.begin(), base.end());
}

bool Exists(const fs::path& path) {
  return GetFileAttributesW(path.wstring().c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Makes `link` a symbolic link to `target`. Wine's CreateSymbolicLinkW makes
// nothing, and its links are the Unix ones beneath it: there ln and rm handle them.
bool MakeLink(const fs::path& link, const fs::path& target) {
  if (CreateSymbolicLinkW(link.wstring().c_str(), target.wstring().c_str(), 0) && Exists(link))
    return true;
  const std::string linkName = UnixName(link.parent_path(), link.filename());
  const std::string targetName = UnixName(target.parent_path(), target.filename());
  return !linkName.empty() && !targetName.empty() &&
         RunUnixTool(L"Z:\\bin\\ln", "ln -s \"" + targetName + "\" \"" + linkName + "\"",
                     [&] { return Exists(link); });
}
// Removes the link `link` to a file that exists (Wine's DeleteFileW would remove that file).
void RemoveLink(const fs::path& link) {
  const std::string linkName = UnixName(link.parent_path(), link.filename());
  RunUnixTool(L"Z:\\bin\\rm", "rm \"" + linkName + "\"", [&] { return !Exists(link); });
}

// A symbolic link is followed as on Linux: the file it names is written and the link stays.
TEST_F(WindowsProfile, ALinkIsFollowedAndStays) {
  fs::create_directories(appData_);
  const fs::path target = current_ / "real.ini";
  WriteAll(target, "[Settings]\r\nLevel=1\r\n");
  ASSERT_TRUE(MakeLink(Ini(), target));
  SaveLevel(0);
  EXPECT_EQ(ReadAll(target), "[Settings]\r\nLevel=0\r\n");
  // Still a link: what the file it names holds is what the profile holds.
  WriteAll(target, "[Settings]\r\nLevel=2\r\n");
  EXPECT_EQ(ReadAll(Ini()), "[Settings]\r\nLevel=2\r\n");
  RemoveLink(Ini());
}

// A folder path far deeper than any path can reach fails the write; it does not crash.
TEST_F(WindowsProfile, AnAppDataOfFiftyThousandPartsFailsQuietly) {
  std::wstring deep = appData_.wstring();
  for (int part = 0; part < 50000; ++part) deep += L"\\d";
  SetAppData(deep);
  AddResult(kYouWon);
  EXPECT_TRUE(CurrentStoreTrouble().cannotWrite);
  EXPECT_EQ(ReadResult(kYouWon), 1);
}

// Copies of the game playing at once, as separate processes, count every result, whatever
// stands in the lock file's place.
class WindowsProfileCopies : public WindowsProfile,
                             public ::testing::WithParamInterface<const char*> {};

constexpr int kCopies = 4;
constexpr int kResultsPerCopy = 100;

// Starts `kCopies` copies of the game (win32_profile_copy.exe), each with `results` results and
// `mode` ("play" or "keep"), all waiting at a gate that opens once they are started, and waits
// until they have ended, each with status 0.
void RunCopies(int results, const std::wstring& mode) {
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  const std::wstring copyExe = (fs::path(self).parent_path() / L"win32_profile_copy.exe").wstring();
  const std::wstring gateName = L"Local\\BrisolCopiesGate" + std::to_wstring(GetCurrentProcessId());
  HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, gateName.c_str());
  ASSERT_NE(gate, nullptr);
  std::vector<PROCESS_INFORMATION> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    std::wstring command = L"\"" + copyExe + L"\" " + gateName + L" " + std::to_wstring(results) +
                           L" " + std::to_wstring(copy) + L" " + mode;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(copyExe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process))
        << GetLastError();
    copies.push_back(process);
  }
  SetEvent(gate);
  for (const PROCESS_INFORMATION& process : copies) {
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = 99;
    GetExitCodeProcess(process.hProcess, &status);
    EXPECT_EQ(status, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(gate);
}

TEST_P(WindowsProfileCopies, CountEveryResult) {
  fs::create_directories(appData_);
  const fs::path lock = appData_ / ".BRISOL.INI.lock";
  const std::string fault = GetParam();
  if (fault == "Folder") fs::create_directories(lock);
  if (fault == "ReadOnly") {
    WriteAll(lock, "");
    SetFileAttributesW(lock.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  }
  RunCopies(kResultsPerCopy, L"play");
  const int each = kCopies * kResultsPerCopy / 2;
  EXPECT_EQ(ReadResult(kYouWon), each);
  EXPECT_EQ(ReadResult(kIWon), each);
  const int level = LoadLevel();
  EXPECT_EQ(ReadAll(Ini()), "[Statistics]\r\nYouWon=" + std::to_string(each) +
                                "\r\nIWon=" + std::to_string(each) +
                                "\r\n[Settings]\r\nLevel=" + std::to_string(level) + "\r\n");
  if (fault == "ReadOnly") SetFileAttributesW(lock.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Copies ending at once each keep their results beside the file, under names of their own and
// without the lock: the next write adds every one.
TEST_F(WindowsProfile, CopiesKeepingAtOnceLoseNothing) {
  fs::create_directories(appData_);
  constexpr int kKeepsPerCopy = 10;
  RunCopies(kKeepsPerCopy, L"keep");
  EXPECT_EQ(FilesIn(appData_).size(), static_cast<std::size_t>(kCopies * kKeepsPerCopy));
  EXPECT_EQ(ReadResult(kYouWon), kCopies * kKeepsPerCopy);
  AddResult(kDrawn);
  EXPECT_EQ(ReadAll(Ini()), "[Statistics]\r\nYouWon=" + std::to_string(kCopies * kKeepsPerCopy) +
                                "\r\nDrawn=1\r\n");
  EXPECT_EQ(FilesIn(appData_), (std::set<std::string>{".BRISOL.INI.lock", "BRISOL.INI"}));
}

INSTANTIATE_TEST_SUITE_P(LockFaults, WindowsProfileCopies,
                         ::testing::Values("None", "Folder", "ReadOnly"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param);
                         });

}  // namespace
