#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "config_dir.h"
#include "platform/core/ini_text.h"
#include "platform/profile.h"

namespace {

class KillTest : public ConfigDirTest {};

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
  // anything in the profile file's own place.
  for (const std::string& name : DirectoryEntries(ConfigDir())) {
    if (name != "BRISOL.INI") {
      EXPECT_EQ(name.rfind(".BRISOL.INI.", 0), 0u) << name;
    }
  }
}

}  // namespace
