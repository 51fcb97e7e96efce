#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ini_text.h"
#include "platform/profile.h"
#include "tests/support/config_dir.h"

namespace {

using Names = std::vector<std::string>;

class KillTest : public ConfigDirTest {};

const Names kFileAndLock{".BRISOL.INI.lock", "BRISOL.INI"};

// Makes a file, directory or link look untouched for two minutes.
void Age(const std::string& path) {
  using FileTime = decltype(stat::st_mtim);  // the time utimensat sets
  const FileTime past{std::time(nullptr) - 120, 0};
  const FileTime times[2] = {past, past};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The names in the directory that are none of kFileAndLock.
Names Leftovers(const std::string& directory) {
  Names names;
  for (const std::string& name : DirectoryEntries(directory)) {
    if (name != kFileAndLock[0] && name != kFileAndLock[1]) names.push_back(name);
  }
  return names;
}

// The file the writer keeps rewriting: lines made by hand around the one counter it changes.
std::string FileHolding(int count) {
  return "; kept by hand\r\n[Other]\r\n Name = x \r\n\r\n[Statistics]\r\nYouWon=" +
         std::to_string(count) + "\r\nDrawn=4\r\n; end\r\n";
}

[[noreturn]] void WriteForever() {
  for (;;) {
    TProfile profile("Statistics", "BRISOL.INI");
    profile.WriteInt("YouWon", profile.GetInt("YouWon", 0) + 1);
  }
}

TEST_F(KillTest, AWriterKilledAtAnyMomentLeavesAWholeFile) {
  WriteIni(FileHolding(0));
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  int last = 0;
  // 200 kills, and more on a machine too busy to let any write finish in them.
  for (int round = 0; round < 200 || (last == 0 && round < 1000); ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteForever();
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

    const std::optional<std::string> text = ReadFileBytes(IniPath());
    ASSERT_TRUE(text) << "round " << round;
    const std::optional<int> count = FindProfileInt(*text, "Statistics", "YouWon");
    ASSERT_TRUE(count) << "round " << round << ":\n" << *text;
    ASSERT_EQ(*text, FileHolding(*count)) << "round " << round;
    ASSERT_GE(*count, last) << "round " << round;
    last = *count;
  }
  EXPECT_GT(last, 0);
  // A kill between creating the new file and renaming it leaves that file behind, never
  // anything in the profile file's own place; once it is old, the next write removes it.
  for (const std::string& name : Leftovers(ConfigDir())) {
    EXPECT_EQ(name.rfind(".BRISOL.INI.", 0), 0u) << name;
    Age(ConfigDir() + "/" + name);
  }
  TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 0);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

// Runs a write that dies by SIGKILL while it writes its new file, after creating it and before
// renaming it.
void KillWriterMidWrite() {
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    // Going past the file size limit raises SIGXFSZ inside the new file's write.
    signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 7);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(KillTest, AStaleFileOfAKilledWriteIsRemovedByTheNextWrite) {
  WriteIni(FileHolding(5));
  KillWriterMidWrite();
  const Names left = Leftovers(ConfigDir());
  ASSERT_EQ(left.size(), 1u);
  // A fresh one may be another copy's write in progress, so it stays.
  TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 6);
  EXPECT_EQ(Leftovers(ConfigDir()), left);
  Age(ConfigDir() + "/" + left[0]);
  TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 7);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
  EXPECT_EQ(ReadFileBytes(IniPath()), FileHolding(7));
}

TEST_F(KillTest, OnlyOldRegularFilesOfOurOwnNamesAreRemoved) {
  WriteIni(FileHolding(5));
  KillWriterMidWrite();
  const Names stale = Leftovers(ConfigDir());
  ASSERT_EQ(stale.size(), 1u);
  // Old names close to a new file's, and things that are no file of ours, all of which stay.
  const std::string dir = ConfigDir() + "/";
  const Names files = {".BRISOL.INI.abcde",  ".BRISOL.INI.abcdefg", ".BRISOL.INI.abc-ef",
                       ".BRISOL.INI.abc.ef", "BRISOL.INI.abcdef",   "..BRISOL.INI.abcdef",
                       ".OTHER.INI.abcdef",  ".brisol.ini.abcdef",  ".BRISOL.INI.abcdef.x"};
  for (const std::string& name : files) WriteFileBytes(dir + name, "x");
  std::filesystem::create_directory(dir + ".BRISOL.INI.folder");
  std::filesystem::create_symlink(Root() + "/target", dir + ".BRISOL.INI.linkto");
  WriteFileBytes(Root() + "/target", "x");
  Names kept = files;
  kept.insert(kept.end(), {".BRISOL.INI.folder", ".BRISOL.INI.linkto"});
  if (geteuid() == 0) {
    // Another user's file of the very same kind is theirs to remove.
    WriteFileBytes(dir + ".BRISOL.INI.others", "x");
    ASSERT_EQ(chown((dir + ".BRISOL.INI.others").c_str(), kNobody, kNobody), 0);
    kept.push_back(".BRISOL.INI.others");
  }
  for (const std::string& name : DirectoryEntries(ConfigDir())) Age(dir + name);
  // And a fresh one, as another running copy's write would make.
  WriteFileBytes(dir + ".BRISOL.INI.NewOne", "x");
  kept.push_back(".BRISOL.INI.NewOne");

  TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 6);
  // The lock file, old as it is, stays too.
  kept.insert(kept.end(), kFileAndLock.begin(), kFileAndLock.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kept);
  EXPECT_EQ(ReadFileBytes(IniPath()), FileHolding(6));
  EXPECT_EQ(ReadFileBytes(Root() + "/target"), "x");
}

}  // namespace
