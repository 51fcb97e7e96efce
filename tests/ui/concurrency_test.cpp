#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/config_dir.h"
#include "ui/results_store.h"

namespace {

using Names = std::vector<std::string>;

class ConcurrencyTest : public ConfigDirTest {};

constexpr int kCopies = 4;
constexpr int kResultsPerCopy = 300;

// One copy of the game playing many games: alternately the person's win and the computer's,
// and now and then a level chosen in between.
void PlayManyGames(int copy) {
  for (int game = 0; game < kResultsPerCopy; ++game) {
    AddResult(game % 2 == 0 ? kYouWon : kIWon);
    if (game % 10 == copy) SaveLevel(copy % 3);
  }
}

TEST_F(ConcurrencyTest, CopiesPlayingAtOnceCountEveryResult) {
  // The copies wait at a closed gate, so that they all play at once.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(gate[1]);
      char ignored = 0;
      while (read(gate[0], &ignored, 1) > 0) {
      }
      PlayManyGames(copy);
      _exit(0);
    }
    copies.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);
  for (const pid_t child : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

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
  EXPECT_EQ(DirectoryEntries(ConfigDir()), (Names{".BRISOL.INI.lock", "BRISOL.INI"}));
}

}  // namespace
