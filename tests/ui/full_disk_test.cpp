// A full disk while the profile is written in place (its folder the user may not write, the file
// the user may): every value stays whole, and each result is counted once when the disk has room
// again. On a small tmpfs of the test's own, mounted in a mount namespace of its own (as root).
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/config_dir.h"
#include "ui/results_store.h"

namespace {

class FullDiskTest : public ConfigDirTest {
 protected:
  void TearDown() override {
    ForgetUnwrittenForTests();
    ConfigDirTest::TearDown();
  }
};

// What the child says back: a mount it could not make, a set-up that failed, or the faults it
// saw, one bit each.
constexpr int kCannotMount = 1 << 10;
constexpr int kSetUpFailed = 1 << 11;
enum Fault : int {
  kWriteNotRefused = 1,
  kFileChanged = 2,
  kNotCounted = 4,
  kNotWrittenLater = 8,
  kCountedTwice = 16,
  kValueTorn = 32,
};

// Fills the file system `file` lies on to its last byte.
bool FillUp(const std::string& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  std::setvbuf(out, nullptr, _IONBF, 0);
  const std::string block(4096, 'x');
  while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
  }
  while (std::fwrite("x", 1, 1, out) == 1) {
  }
  std::fclose(out);
  return true;
}

// The profile, its padding one page long with IWon=999: the computer's total near the start, the
// draws at the very end, so that one more digit needs a second page.
std::string FileHolding(const std::string& iWon, std::size_t page) {
  const std::string head = "[Statistics]\nIWon=999\n; ";
  const std::string tail = "\nDrawn=12345";
  return "[Statistics]\nIWon=" + iWon + "\n; " +
         std::string(page - head.size() - tail.size(), '-') + tail;
}

TEST_F(FullDiskTest, AFullDiskDuringTheWriteInPlaceLeavesEveryValueWholeAndCountsEachResultOnce) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::string disk = Root() + "/disk";
  const std::string before = FileHolding("999", page);
  const std::string after = FileHolding("1000", page);
  ASSERT_EQ(before.size(), page);
  const std::optional<int> outcome = RunInChild(
      [&]() -> int {
        // The mount lives as long as this child's namespace: nothing is left when it ends.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
          return kCannotMount;
        if (chmod(Root().c_str(), 0755) != 0 || mkdir(disk.c_str(), 0755) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0)
          return kCannotMount;
        const std::string config = disk + "/config";
        if (setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0 || mkdir(config.c_str(), 0755) != 0)
          return kSetUpFailed;
        const std::string ini = config + "/BRISOL.INI";
        WriteFileBytes(ini, before);
        // The copy runs as a user who may write the file and the disk but not the folder.
        if (chown(config.c_str(), kNobody, kNobody) != 0 || chown(ini.c_str(), kNobody, kNobody) ||
            chmod(config.c_str(), 0555) != 0 || !FillUp(disk + "/filler") ||
            chown((disk + "/filler").c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
            setuid(kNobody) != 0)
          return kSetUpFailed;

        int faults = 0;
        AddResult(kIWon);
        if (!CurrentStoreTrouble().cannotWrite) faults |= kWriteNotRefused;
        if (ReadFileBytes(ini) != before) faults |= kFileChanged;
        if (ReadResult(kIWon) != 1000) faults |= kNotCounted;
        if (truncate((disk + "/filler").c_str(), 0) != 0) return kSetUpFailed;
        if (!WritePending(kStoreLockWait)) faults |= kNotWrittenLater;
        const std::string written = ReadFileBytes(ini).value_or("");
        if (written.find("\nIWon=1000\n") == std::string::npos) faults |= kCountedTwice;
        if (!written.ends_with("\nDrawn=12345")) faults |= kValueTorn;
        if (faults == 0 && written != after) faults |= kFileChanged;
        return faults;
      },
      false);
  ASSERT_TRUE(outcome) << "the child died";
  if (*outcome == kCannotMount) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  ASSERT_NE(*outcome, kSetUpFailed) << "could not set up the full disk";
  EXPECT_FALSE(*outcome & kWriteNotRefused) << "the write onto the full disk was not refused";
  EXPECT_FALSE(*outcome & kFileChanged) << "the failed write changed the file";
  EXPECT_FALSE(*outcome & kNotCounted) << "the refused result is not counted";
  EXPECT_FALSE(*outcome & kNotWrittenLater) << "the result was not written once there was room";
  EXPECT_FALSE(*outcome & kCountedTwice) << "the computer's win is not counted once";
  EXPECT_FALSE(*outcome & kValueTorn) << "the draws' total is torn";
}

}  // namespace
