/*
 * Checks how TProfile reads and writes integers in an INI file, against real files, links, modes
 * and limits on a POSIX system. A test prepares the directory or the environment, calls Read and
 * Write, then compares raw bytes and directory listings, so a lost comment or a stray temporary
 * file shows as well as a wrong value. The path is settled when a TProfile is constructed, so a
 * change of environment must come before the construction it is meant to affect. Cases about
 * denied access and the size limit work inside RunInChild and hand back one int, which is checked
 * outside it.
 */
#include "platform/profile.h"

#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "tests/support/config_dir.h"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// What a write leaves in the directory: the file and the lock file beside it, nothing else.
const Names kFileAndLock{".BRISOL.INI.lock", "BRISOL.INI"};

class ProfileTest : public ConfigDirTest {};

// Builds a new profile on each call, so the value comes from the file as it is now and the path
// from the environment as it is now.
int Read(const char* section, const char* key, int defaultValue) {
  return TProfile(section, "BRISOL.INI").GetInt(key, defaultValue);
}

// Drops the result of WriteInt; a test that needs the outcome calls TProfile directly.
void Write(const char* section, const char* key, int value) {
  TProfile(section, "BRISOL.INI").WriteInt(key, value);
}

TEST_F(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  WriteIni("[Settings]\nLevel=2\n");
  EXPECT_EQ(Read("Statistics", "Level", -5), -5);
  EXPECT_EQ(Read("Settings", "Other", 9), 9);
  // The default 9 differs from the stored 2, so a 2 can only come from the file. The next line
  // shows that section and key match whatever their case.
  EXPECT_EQ(Read("Settings", "Level", 9), 2);
  EXPECT_EQ(Read("SETTINGS", "level", 9), 2);
}

TEST_F(ProfileTest, FirstWriteCreatesTheDirectoryTheFileTheSectionAndTheEntry) {
  SetEnvironment("XDG_CONFIG_HOME", ConfigDir() + "/deeper/still");
  Write("Statistics", "YouWon", 1);
  const std::string path = ConfigDir() + "/deeper/still/BRISOL.INI";
  EXPECT_EQ(ReadFileBytes(path), "[Statistics]\nYouWon=1\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir() + "/deeper/still"), kFileAndLock);
  // Both new files get mode 0600: read and write for the owner, nothing for group or others.
  for (const std::string& file : {path, ConfigDir() + "/deeper/still/.BRISOL.INI.lock"}) {
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
  // A new section goes after the existing text, and 0 is stored like any other value.
  Write("Settings", "Level", 0);
  EXPECT_EQ(ReadFileBytes(path), "[Statistics]\nYouWon=1\n[Settings]\nLevel=0\n");
}

TEST_F(ProfileTest, TheFileIsLookedUpWhenTheProfileIsConstructed) {
  TProfile profile("Settings", "BRISOL.INI");
  const std::string first = ConfigDir();
  // Changed after construction, so the write must still go to the first directory and create
  // nothing at the new one.
  SetEnvironment("XDG_CONFIG_HOME", Root() + "/elsewhere");
  profile.WriteInt("Level", 2);
  EXPECT_EQ(ReadFileBytes(first + "/BRISOL.INI"), "[Settings]\nLevel=2\n");
  EXPECT_FALSE(std::filesystem::exists(Root() + "/elsewhere"));
}

TEST_F(ProfileTest, WithoutAnAbsoluteConfigHomeTheFileLivesInHomeDotConfig) {
  SetEnvironment("HOME", Root() + "/home");
  // Unset, empty and relative values are all treated alike: none is used, and HOME decides.
  for (const std::optional<std::string>& configHome :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("relative/dir")}) {
    SetEnvironment("XDG_CONFIG_HOME", configHome);
    Write("Settings", "Level", 2);
    EXPECT_EQ(ReadFileBytes(Root() + "/home/.config/BRISOL.INI"), "[Settings]\nLevel=2\n");
    EXPECT_EQ(Read("Settings", "Level", 1), 2);
    // Each round must start without a file, or a later one could pass on what an earlier one
    // wrote.
    std::filesystem::remove_all(Root() + "/home");
  }
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST_F(ProfileTest, WithoutHomeTheUserDatabaseGivesTheHomeDirectory) {
  SetEnvironment("XDG_CONFIG_HOME", std::nullopt);
  for (const std::optional<std::string>& home :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    SetEnvironment("HOME", home);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // Only the path is asked for. A write here would land in the real home directory of whoever
    // runs the test.
    EXPECT_EQ(ProfileFilePath("BRISOL.INI"), std::string(user->pw_dir) + "/.config/BRISOL.INI");
  }
}

TEST_F(ProfileTest, ANameWithADirectoryIsUsedAsItStands) {
  EXPECT_EQ(ProfileFilePath(Root() + "/other.ini"), Root() + "/other.ini");
  TProfile("Settings", (Root() + "/other.ini").c_str()).WriteInt("Level", 2);
  EXPECT_EQ(ReadFileBytes(Root() + "/other.ini"), "[Settings]\nLevel=2\n");
}

struct BadFileCase {
  const char* what;
  // A std::string rather than a char pointer, because some contents hold NUL bytes.
  std::string contents;
};

TEST_F(ProfileTest, BadFilesReadAsDefaults) {
  // The s suffix keeps the bytes after a NUL. Without it "Level=2\0\n" would end at the 2 and
  // become a good entry. The last case begins with a valid entry of 19 bytes, so its size alone,
  // 19 over the limit, makes it read as the default.
  const BadFileCase cases[] = {
      {"binary garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe"s},
      {"NUL bytes in the entry", "[Settings]\nLev\0el=2\n"s},
      {"NUL bytes in the value", "[Settings]\nLevel=2\0\n"s},
      {"a megabyte line", "[Settings]\nLevel=" + std::string(1 << 20, '9') + "\n"},
      {"over the size limit", "[Settings]\nLevel=2\n" + std::string(kMaxProfileFileBytes, '\n')},
  };
  for (const BadFileCase& c : cases) {
    WriteIni(c.contents);
    EXPECT_EQ(Read("Settings", "Level", 1), 1) << c.what;
  }
}

TEST_F(ProfileTest, AFileOfManyMegabytesIsNeitherReadNorCutShort) {
  const std::string big =
      "[Settings]\nLevel=2\n" + std::string(3 * kMaxProfileFileBytes, ';') + "\n";
  WriteIni(big);
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  // The write must give up: a new file built from only part of the old one would lose the rest.
  Write("Settings", "Level", 0);
  EXPECT_EQ(ReadFileBytes(IniPath()), big);
}

TEST_F(ProfileTest, AFileJustUnderTheLimitIsReadAndWritten) {
  // The text after the filler is 20 bytes long (1 + 11 + 8), so the file ends up 20 bytes under
  // the limit. The filler is one long comment line, which the write must carry over.
  const std::string filler(kMaxProfileFileBytes - 40, ';');
  WriteIni(filler + "\n[Settings]\nLevel=2\n");
  EXPECT_EQ(Read("Settings", "Level", 1), 2);
  Write("Settings", "Level", 0);
  EXPECT_EQ(ReadFileBytes(IniPath()), filler + "\n[Settings]\nLevel=0\n");
}

TEST_F(ProfileTest, ADirectoryInTheFilesPlaceIsLeftAlone) {
  // The child makes the directory non-empty, and its survival shows that nothing was cleared away
  // to make room for a file.
  std::filesystem::create_directories(IniPath() + "/inside");
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  Write("Settings", "Level", 2);
  EXPECT_TRUE(std::filesystem::is_directory(IniPath() + "/inside"));
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

TEST_F(ProfileTest, AFifoInTheFilesPlaceNeitherHangsNorIsReplaced) {
  std::filesystem::create_directories(ConfigDir());
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo(IniPath().c_str(), 0600), 0);
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  Write("Settings", "Level", 2);
  EXPECT_TRUE(std::filesystem::is_fifo(IniPath()));
}

TEST_F(ProfileTest, AConfigHomeThatIsAFileMakesWritesFailQuietly) {
  WriteFileBytes(Root() + "/plain", "x");
  SetEnvironment("XDG_CONFIG_HOME", Root() + "/plain");
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  Write("Settings", "Level", 2);
  EXPECT_EQ(ReadFileBytes(Root() + "/plain"), "x");
}

TEST_F(ProfileTest, ALinkIsFollowedAndStays) {
  std::filesystem::create_directories(Root() + "/dotfiles");
  WriteFileBytes(Root() + "/dotfiles/brisol.ini", "; mine\n[Settings]\nLevel=1\n");
  std::filesystem::create_directories(ConfigDir());
  // A relative target is resolved from the directory that holds the link, not from the working
  // directory.
  std::filesystem::create_symlink("../dotfiles/brisol.ini", IniPath());
  EXPECT_EQ(Read("Settings", "Level", 9), 1);
  Write("Settings", "Level", 2);
  EXPECT_TRUE(std::filesystem::is_symlink(IniPath()));
  EXPECT_EQ(ReadFileBytes(Root() + "/dotfiles/brisol.ini"), "; mine\n[Settings]\nLevel=2\n");
  // The lock file stands beside the link, not beside the target, and no temporary file stays in
  // either directory.
  EXPECT_EQ(DirectoryEntries(Root() + "/dotfiles"), Names{"brisol.ini"});
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

TEST_F(ProfileTest, ALinkToNowhereReadsAsMissingAndAWriteCreatesItsTarget) {
  std::filesystem::create_directories(ConfigDir());
  std::filesystem::create_symlink(Root() + "/target.ini", IniPath());
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  Write("Settings", "Level", 0);
  EXPECT_TRUE(std::filesystem::is_symlink(IniPath()));
  EXPECT_EQ(ReadFileBytes(Root() + "/target.ini"), "[Settings]\nLevel=0\n");
}

TEST_F(ProfileTest, ALinkIntoAMissingDirectoryOrALoopOfLinksIsLeftAlone) {
  std::filesystem::create_directories(ConfigDir());
  std::filesystem::create_symlink(Root() + "/nowhere/target.ini", IniPath());
  Write("Settings", "Level", 0);
  // A missing directory behind a link is not created, unlike a missing configuration directory.
  EXPECT_FALSE(std::filesystem::exists(Root() + "/nowhere"));
  std::filesystem::remove(IniPath());
  std::filesystem::create_symlink("loop", ConfigDir() + "/loop");
  // BRISOL.INI leads to loop, which leads to itself, so the path never resolves to a file.
  std::filesystem::create_symlink("loop", IniPath());
  EXPECT_EQ(Read("Settings", "Level", 1), 1);
  Write("Settings", "Level", 0);
  EXPECT_TRUE(std::filesystem::is_symlink(IniPath()));
  EXPECT_EQ(DirectoryEntries(ConfigDir()), (Names{".BRISOL.INI.lock", "BRISOL.INI", "loop"}));
}

TEST_F(ProfileTest, TheFilesModeIsKept) {
  WriteIni("[Settings]\nLevel=1\n");
  // Differs from the 0600 of a newly created file, so a replacement that ignored the old mode
  // would show.
  std::filesystem::permissions(IniPath(), std::filesystem::perms(0640));
  Write("Settings", "Level", 2);
  EXPECT_EQ(std::filesystem::status(IniPath()).permissions(), std::filesystem::perms(0640));
}

// On a shared profile the new file keeps the old one's owner and group, so the other user may
// still write it (the owner only where the system lets us give it: as root).
TEST_F(ProfileTest, TheFilesOwnerAndGroupAreKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  WriteIni("[Settings]\nLevel=1\n");
  ASSERT_EQ(chown(IniPath().c_str(), kNobody, kNobody), 0);
  // The writer is root, so a replacement file would belong to root unless the owner and group were
  // carried over.
  Write("Settings", "Level", 2);
  struct stat info {};
  ASSERT_EQ(stat(IniPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Settings]\nLevel=2\n");
}

TEST_F(ProfileTest, AnUnreadableFileReadsAsDefaultsAndIsNeverReplaced) {
  const std::string contents = "[Settings]\nLevel=2\n[Statistics]\nYouWon=8\n";
  WriteIni(contents);
  // Lets other users pass through the root directory to reach the files below it.
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), IniPath()});
  // Write-only: the file could be overwritten but its old entries not seen, so a write would lose
  // YouWon.
  chmod(IniPath().c_str(), 0200);
  const auto level = RunInChild(
      [] {
        const int read = Read("Settings", "Level", 1);
        Write("Settings", "Level", 0);
        return read;
      },
      true);
  EXPECT_EQ(level, 1);
  chmod(IniPath().c_str(), 0600);
  EXPECT_EQ(ReadFileBytes(IniPath()), contents);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

TEST_F(ProfileTest, AReadOnlyFileKeepsWhatItHolds) {
  const std::string contents = "[Statistics]\nYouWon=8\n";
  WriteIni(contents);
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), IniPath()});
  // The directory stays writable, so a rename could still replace the file; its own read-only mode
  // has to be respected.
  chmod(IniPath().c_str(), 0444);
  const auto total = RunInChild(
      [] {
        Write("Statistics", "YouWon", 9);
        return Read("Statistics", "YouWon", 0);
      },
      true);
  EXPECT_EQ(total, 8);
  EXPECT_EQ(ReadFileBytes(IniPath()), contents);
}

// No new file can be made beside it, so the file the user may write is written in place, under
// the folder's lock (no lock file can be made either).
TEST_F(ProfileTest, AWritableFileInAnUnwritableDirectoryIsWrittenInPlace) {
  WriteIni("; a longer first line than the new text needs\n[Statistics]\nYouWon=5\n");
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), IniPath()});
  chmod(ConfigDir().c_str(), 0555);
  const auto total = RunInChild(
      [] {
        // The value goes from 5 to 6 at the same length, then to 10, one byte longer. A result of
        // -1 tells a failed first write from a wrong total.
        if (TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 6) != ProfileWrite::kWritten)
          return -1;
        TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 10);
        return Read("Statistics", "YouWon", 0);
      },
      true);
  chmod(ConfigDir().c_str(), 0755);
  EXPECT_EQ(total, 10);
  EXPECT_EQ(ReadFileBytes(IniPath()),
            "; a longer first line than the new text needs\n[Statistics]\nYouWon=10\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir()), Names{"BRISOL.INI"});
}

// A folder the user may neither read nor write gives no lock at all: the file is then never
// written, for another copy may be writing it.
TEST_F(ProfileTest, WithoutAnyLockTheFileIsNeverWritten) {
  const std::string contents = "[Statistics]\nYouWon=5\n";
  WriteIni(contents);
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), IniPath()});
  // Search permission only: the file can still be opened by name, but the directory can be neither
  // opened for reading nor given a new file.
  chmod(ConfigDir().c_str(), 0111);
  const auto outcome = RunInChild(
      [] { return static_cast<int>(TProfile("Statistics", "BRISOL.INI").WriteInt("YouWon", 6)); },
      true);
  chmod(ConfigDir().c_str(), 0755);
  EXPECT_EQ(outcome, static_cast<int>(ProfileWrite::kNoLock));
  EXPECT_EQ(ReadFileBytes(IniPath()), contents);
}

TEST_F(ProfileTest, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  const std::string contents = "; " + std::string(200, '-') + "\n[Statistics]\nYouWon=5\n";
  WriteIni(contents);
  // A file size limit makes the new file's writes fail part way, as a full disk would.
  const auto total = RunInChild(
      [] {
        // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
        // instead.
        signal(SIGXFSZ, SIG_IGN);
        // The file is 225 bytes, so its replacement stops at 100. The hard limit is lowered too,
        // which an ordinary process cannot undo, hence the child.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        Write("Statistics", "YouWon", 6);
        return Read("Statistics", "YouWon", 0);
      },
      false);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(ReadFileBytes(IniPath()), contents);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

}  // namespace
