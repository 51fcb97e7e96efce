#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "tests/support/config_dir.h"
#include "tests/support/lock_holder.h"

namespace {

using Names = std::vector<std::string>;

class ProfileLockTest : public ConfigDirTest {
 protected:
  std::string LockPath() const { return ConfigDir() + "/.BRISOL.INI.lock"; }

  // Whether another process finds the lock taken right now.
  bool TakenForOthers() const {
    const std::string path = LockPath();
    const auto taken = RunInChild(
        [&path] {
          const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
          if (fd < 0) return -1;
          const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
          close(fd);
          return busy ? 1 : 0;
        },
        false);
    EXPECT_TRUE(taken && *taken >= 0);
    return taken == 1;
  }
};

TEST_F(ProfileLockTest, TheLockFileLiesBesideTheNameAsGiven) {
  EXPECT_EQ(ProfileLockPath("/home/me/.config/BRISOL.INI"), "/home/me/.config/.BRISOL.INI.lock");
  EXPECT_EQ(ProfileLockPath("dir/x.ini"), "dir/.x.ini.lock");
  EXPECT_EQ(ProfileLockPath("/x.ini"), "/.x.ini.lock");
}

TEST_F(ProfileLockTest, AWriteInsideAHeldLockKeepsItUntilTheOuterLockEnds) {
  TProfile profile("Statistics", "BRISOL.INI");
  {
    const ProfileLock lock = profile.Lock();
    EXPECT_TRUE(lock.Held());
    EXPECT_TRUE(TakenForOthers());
    profile.WriteInt("YouWon", 1);
    EXPECT_TRUE(TakenForOthers());
  }
  EXPECT_FALSE(TakenForOthers());
  EXPECT_EQ(profile.GetInt("YouWon", 0), 1);
}

TEST_F(ProfileLockTest, WithoutALockFileTheFolderIsLockedAndTheWriteDone) {
  // The configuration directory is read-only, so no lock file can be made there, but the
  // profile is a link to a file in a directory the user may write.
  std::filesystem::create_directories(ConfigDir());
  std::filesystem::create_directories(Root() + "/dotfiles");
  WriteFileBytes(Root() + "/dotfiles/brisol.ini", "[Settings]\nLevel=1\n");
  std::filesystem::create_symlink(Root() + "/dotfiles/brisol.ini", IniPath());
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), Root() + "/dotfiles", Root() + "/dotfiles/brisol.ini"});
  chmod(ConfigDir().c_str(), 0555);
  const auto level = RunInChild(
      [this] {
        const ProfileLock lock(IniPath());
        if (!lock.Held()) return -1;
        TProfile("Settings", "BRISOL.INI").WriteInt("Level", 2);
        return TProfile("Settings", "BRISOL.INI").GetInt("Level", 0);
      },
      true);
  chmod(ConfigDir().c_str(), 0755);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), Names{"BRISOL.INI"});
}

TEST_F(ProfileLockTest, ALockFileTheUserMayOnlyReadStillLocks) {
  TProfile("Settings", "BRISOL.INI").WriteInt("Level", 2);
  chmod(Root().c_str(), 0755);
  HandOverToNobody({ConfigDir(), IniPath(), LockPath()});
  chmod(LockPath().c_str(), 0400);
  const auto held = RunInChild([this] { return ProfileLock(IniPath()).Held() ? 1 : 0; }, true);
  EXPECT_EQ(held, 1);
}

// A copy that keeps the lock (stopped, or stuck on a network file system) is waited for only as
// long as the taker says; the lock is then neither held nor taken from its holder.
TEST_F(ProfileLockTest, ALockHeldByAnotherProcessIsWaitedForAtMostTheWait) {
  LockHeldByAnotherProcess holder(IniPath());
  ASSERT_TRUE(holder.Held());
  {
    const ProfileLock lock(IniPath(), std::chrono::milliseconds(50));
    EXPECT_FALSE(lock.Held());
    EXPECT_TRUE(lock.Busy());
    EXPECT_EQ(TProfile("Settings", "BRISOL.INI").Lock(std::chrono::milliseconds(0)).Held(), false);
  }
  holder.LetGo();
  const ProfileLock lock(IniPath(), std::chrono::milliseconds(50));
  EXPECT_TRUE(lock.Held());
}

// Whatever stands in the lock file's place, the folder's lock still orders the copies.
TEST_F(ProfileLockTest, TheFolderIsLockedBesideTheLockFile) {
  std::filesystem::create_directories(LockPath());
  const ProfileLock lock(IniPath());
  ASSERT_TRUE(lock.Held());
  const std::string folder = ConfigDir();
  const auto busy = RunInChild(
      [&folder] {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return -1;
        const bool taken = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(fd);
        return taken ? 1 : 0;
      },
      false);
  EXPECT_EQ(busy, 1);
}

TEST_F(ProfileLockTest, ALinkInTheLockFilesPlaceIsNotFollowed) {
  std::filesystem::create_directories(ConfigDir());
  std::filesystem::create_symlink(Root() + "/elsewhere", LockPath());
  TProfile("Settings", "BRISOL.INI").WriteInt("Level", 2);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Settings]\nLevel=2\n");
  EXPECT_FALSE(std::filesystem::exists(Root() + "/elsewhere"));
  EXPECT_TRUE(std::filesystem::is_symlink(LockPath()));
}

}  // namespace
