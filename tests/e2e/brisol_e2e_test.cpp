// What only the Linux executable has, end to end: the toolkit's own command-line options, and
// a program whose file is replaced while it runs (Windows keeps a running program's file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_fixture.h"

namespace {

using LinuxEndToEnd = GameEndToEnd;

// The toolkit's own options are not the program's: -reverse would mirror the menu bar, putting
// Game at the right. It is refused like any other argument, before a window opens.
TEST_F(LinuxEndToEnd, ToolkitOptionsOnTheCommandLineChangeNothing) {
  game_ =
      std::make_unique<ChildProcess>(Executable(), std::vector<std::string>{"QT_QPA_PLATFORM=xcb"},
                                     std::vector<std::string>{"-reverse"});
  EXPECT_EQ(game_->WaitForExit(10s), 2);
  EXPECT_TRUE(VisibleWindowsOf(game_->Pid()).empty());
}

// A package upgrade replaces the executable while the game runs: About still describes the
// program that is running, not the file now at its path.
TEST_F(LinuxEndToEnd, AboutDescribesTheRunningProgramAfterItsFileIsReplaced) {
  const std::filesystem::path copy = RunDir() / "brisol";
  std::filesystem::copy_file(Executable(), copy);
  ASSERT_NO_FATAL_FAILURE(Start({}, copy.string()));
  std::filesystem::remove(copy);
  std::ofstream(copy) << "#!/bin/sh\n";
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  ExpectTheAboutBoxsVersionLine();
}

}  // namespace
