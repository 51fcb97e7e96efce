// What only the Linux executable has, end to end: the toolkit's own command-line options.
#include <gtest/gtest.h>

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

}  // namespace
