// The display going away under the game (the X server dies, as when an ssh -X link drops or
// Xwayland crashes): the program ends with status 1 and one line, without a crash, and what it
// could not write yet is kept beside its profile file. On an Xvfb of the test's own, which the
// test stops.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game_fixture.h"
#include "tests/support/lock_holder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The texts of the entries kept aside beside the profile file in `folder`.
std::vector<std::string> KeptEntries(const fs::path& folder) {
  std::vector<std::string> texts;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".BRISOL.INI.kept-"))
      texts.push_back(ReadAll(entry.path()));
  return texts;
}

TEST(DisplayLoss, TheServerStoppedUnderTheGameEndsItWithOneLineAndStatusOneKeepingTheLevel) {
  std::string run = "/tmp/brisol-display-loss-XXXXXX";
  ASSERT_TRUE(mkdtemp(run.data()));
  const fs::path config = fs::path(run) / "config";
  const fs::path runtime = fs::path(run) / "runtime";
  fs::create_directories(config);
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  const fs::path errors = fs::path(run) / "errors";

  auto server = std::make_unique<XServer>();
  ASSERT_TRUE(server->Running()) << "Xvfb did not start";
  const std::string display = server->Display();
  // Another copy keeps the profile's lock, so the level chosen cannot be written yet.
  LockHeldByAnotherProcess holder((config / "BRISOL.INI").string());
  ASSERT_TRUE(holder.Held());
  ChildProcess game("/bin/sh",
                    {"XDG_CONFIG_HOME=" + config.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                     "QT_QPA_PLATFORM=xcb"},
                    {"-c", "exec \"$0\" 2>\"$1\"", Executable(), errors.string()});
  const std::optional<NamedWindow> window = WaitForWindowOf(game.Pid(), "Brisol", 20s);
  ASSERT_TRUE(window) << "the game's window did not show";
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window->id + " key alt+g"));
  ASSERT_TRUE(WaitForOtherWindowOf(game.Pid(), window->id, "", 10s)) << "Alt+G opened no menu";
  ASSERT_TRUE(RunCommand("xdotool key e"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindowsOf(game.Pid(), window->id).empty(); }, 10s));
  // The menu opening again shows that the choice has been made.
  ASSERT_TRUE(RunCommand("xdotool key alt+g"));
  ASSERT_TRUE(WaitForOtherWindowOf(game.Pid(), window->id, "", 10s)) << "Alt+G opened no menu";

  server.reset();
  EXPECT_EQ(game.WaitForExit(20s), 1) << "it did not end with status 1 (a crash has none)";
  EXPECT_EQ(ReadAll(errors),
            "brisol: the connection to the display broke (DISPLAY=\"" + display + "\")\n");
  holder.LetGo();
  const std::vector<std::string> kept = KeptEntries(config);
  ASSERT_EQ(kept.size(), 1u) << "the level was not kept beside the file";
  EXPECT_NE(kept[0].find("set\tSettings\tLevel\t2\n"), std::string::npos) << kept[0];
  EXPECT_FALSE(fs::exists(config / "BRISOL.INI"));
  fs::remove_all(run);
}

}  // namespace
