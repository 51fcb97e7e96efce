#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/config_dir.h"
#include "ui/results_store.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kCopies = 4;
constexpr int kResultsPerCopy = 300;

// What stands in the lock file's place while the copies play: nothing unusual, or something no
// lock can be taken on (the copies then lock the folder), or a folder the copies may not write,
// so that no lock file can be made and the file is written in place.
enum class LockFault { kNone, kDirectory, kSymlink, kFifo, kReadOnlyFolder };

struct FaultCase {
  const char* name;
  LockFault fault;
  Names entriesAfter;  // what the configuration directory holds afterwards
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class ConcurrencyTest : public ConfigDirTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  std::string LockPath() const { return ConfigDir() + "/.BRISOL.INI.lock"; }

  void PlantFault(LockFault fault) const {
    std::filesystem::create_directories(ConfigDir());
    switch (fault) {
      case LockFault::kNone:
        break;
      case LockFault::kDirectory:
        std::filesystem::create_directories(LockPath());
        break;
      case LockFault::kSymlink:
        std::filesystem::create_symlink(Root() + "/elsewhere", LockPath());
        break;
      case LockFault::kFifo:
        ASSERT_EQ(mkfifo(LockPath().c_str(), 0600), 0);
        break;
      case LockFault::kReadOnlyFolder:
        // A file the copies may write, in a folder they may not.
        WriteIni("");
        chmod(Root().c_str(), 0755);
        HandOverToNobody({ConfigDir(), IniPath()});
        chmod(ConfigDir().c_str(), 0555);
        break;
    }
  }
};

// One copy of the game playing many games: alternately the person's win and the computer's,
// and now and then a level chosen in between; what could not be written is written as the copy
// ends. The copies all end at once, on a machine that may be busy with other work: the wait
// there is the count's, not the program's few seconds at its end.
constexpr std::chrono::seconds kCopyEndLockWait{60};

bool PlayManyGames(int copy) {
  for (int game = 0; game < kResultsPerCopy; ++game) {
    AddResult(game % 2 == 0 ? kYouWon : kIWon);
    if (game % 10 == copy) SaveLevel(copy % 3);
  }
  return WritePending(kCopyEndLockWait);
}

TEST_P(ConcurrencyTest, CopiesPlayingAtOnceCountEveryResult) {
  PlantFault(GetParam().fault);
  EXPECT_TRUE(
      RunCopiesAtOnce(kCopies, PlayManyGames, GetParam().fault == LockFault::kReadOnlyFolder));
  chmod(ConfigDir().c_str(), 0755);

  const int each = kCopies * kResultsPerCopy / 2;
  EXPECT_EQ(ReadResult(kYouWon), each);
  EXPECT_EQ(ReadResult(kIWon), each);
  EXPECT_EQ(ReadResult(kDrawn), 0);
  const int level = LoadLevel();
  EXPECT_TRUE(level >= 0 && level <= 2) << level;
  // Every copy's first step is a win of the person's, and every one wins before it loses.
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=" + std::to_string(each) +
                                          "\nIWon=" + std::to_string(each) +
                                          "\n[Settings]\nLevel=" + std::to_string(level) + "\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir()), GetParam().entriesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    LockFaults, ConcurrencyTest,
    ::testing::Values(FaultCase{"None", LockFault::kNone, {".BRISOL.INI.lock", "BRISOL.INI"}},
                      FaultCase{
                          "Directory", LockFault::kDirectory, {".BRISOL.INI.lock", "BRISOL.INI"}},
                      FaultCase{"Symlink", LockFault::kSymlink, {".BRISOL.INI.lock", "BRISOL.INI"}},
                      FaultCase{"Fifo", LockFault::kFifo, {".BRISOL.INI.lock", "BRISOL.INI"}},
                      FaultCase{"ReadOnlyFolder", LockFault::kReadOnlyFolder, {"BRISOL.INI"}}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace
