// The end-to-end fixture's Wine part: the real brisol.exe under Wine, with an Xvfb and a
// wineserver session of its own for each case, in a Wine prefix of the tests' own (made by
// scripts/wine-prefix.sh) where the game keeps its profile. Wine draws the frame itself: the
// board is its client area, inside the border, under the caption and the menu bar.
#include <fcntl.h>

#include <cstdlib>

#include "game_fixture.h"
#include "screen_reading.h"

const GameSystem kGameSystem = GameSystem::Wine;

namespace {

std::unique_ptr<XServer> server;

}  // namespace

std::filesystem::path GameEndToEnd::WinePrefix() const {
  return winePrefix_.empty() ? std::filesystem::path(BRISOL_E2E_WINEPREFIX) : winePrefix_;
}

std::vector<std::string> GameEndToEnd::WineVariables() const {
  return {"WINEPREFIX=" + WinePrefix().string(), "WINEDEBUG=-all",
          "WINEDLLOVERRIDES=mscoree,mshtml="};
}

std::string GameEndToEnd::WineEnvironment() const {
  std::string environment;
  for (const std::string& variable : WineVariables()) {
    const std::size_t equals = variable.find('=');
    environment += variable.substr(0, equals + 1) + "'" + variable.substr(equals + 1) + "' ";
  }
  return environment;
}

void GameEndToEnd::SetUpTestSuite() {}

void GameEndToEnd::TearDownTestSuite() {}

void GameEndToEnd::SetUpSystem() {
  // An Xvfb of the case's own, on a display number it picks, with its screen in a file. Other
  // X servers on the machine may start and stop meanwhile; a server whose display does not
  // answer is replaced.
  bool answering = false;
  for (int attempt = 0; attempt < 3 && !answering; ++attempt) {
    server.reset();
    server = std::make_unique<XServer>();
    answering = server->Running() && RunCommand("xdotool getdisplaygeometry >/dev/null 2>&1");
  }
  ASSERT_TRUE(answering) << "Xvfb did not start";
  // A clean start: no profile from an earlier case, a wineserver session on this display.
  std::filesystem::remove(ProfileFile());
  RunCommand(WineEnvironment() + " wineserver -k 2>/dev/null");
  // Wine's own processes start with the session's first program; one with no output starts
  // them here, so they hold no output of the case open and the game's start is the game's own.
  RunCommand(WineEnvironment() + " wineserver -p </dev/null >/dev/null 2>&1");
  RunCommand(WineEnvironment() + " " BRISOL_WINE " cmd.exe /c exit </dev/null >/dev/null 2>&1");
}

void GameEndToEnd::TearDownSystem() {
  game_.reset();
  RunCommand(WineEnvironment() + " wineserver -k 2>/dev/null");
  server.reset();
}

// %APPDATA% of the prefix's user.
std::filesystem::path GameEndToEnd::ProfileFile() const {
  const char* user = std::getenv("USER");
  std::string name = user && *user ? user : "";
  if (name.empty()) name = RunCommand("id -un").value_or("");
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return WinePrefix() / "drive_c" / "users" / name / "AppData" / "Roaming" / "BRISOL.INI";
}

// brisol.exe is the one the build made; `executable` is for Linux alone.
void GameEndToEnd::Start(const std::vector<std::string>& arguments, const std::string&) {
  std::vector<std::string> command{BRISOL_EXE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = WineVariables();
  environment.insert(environment.end(), environment_.begin(), environment_.end());
  game_ = std::make_unique<ChildProcess>(BRISOL_WINE, environment, command);
  ASSERT_NO_FATAL_FAILURE(TakeTheGameWindow(30s));
  // The window shows before the program reads its input: once the opening ring is painted, the
  // message loop runs and keys typed now are not lost.
  const std::string board =
      WaitForBoard([](const std::string& b) { return b.find('W') != std::string::npos; }, "start");
  ASSERT_NE(board.find('W'), std::string::npos) << "the opening ring was never painted";
}

// The border is as wide at the bottom as at the sides.
ScreenPoint GameEndToEnd::BoardOrigin() const {
  const int side = kBoardSide * scale_;
  const int border = (geometry_.width - side) / 2;
  return {geometry_.x + border, geometry_.y + geometry_.height - border - side};
}

// Wine reads keys typed faster than this as one.
void GameEndToEnd::Keys(const std::string& keys) {
  ASSERT_TRUE(RunCommand("xdotool key --delay 60 " + keys));
}

// Wine gives a new window the keyboard itself.
void GameEndToEnd::KeysAt(const std::string& /*window*/, const std::string& keys) {
  Keys(keys);
}

// The frame's border is the same all round, and the caption and the menu bar lie above the
// board: the client area is the board exactly.
void GameEndToEnd::ExpectTheBoardFillsTheClientArea(const Screenshot& window) {
  const int border = (geometry_.width - kBoardSide) / 2;
  EXPECT_EQ((geometry_.width - kBoardSide) % 2, 0);
  EXPECT_GT(geometry_.height, kBoardSide + 2 * border) << "no caption or menu";
  EXPECT_EQ(BoardTopIn(window, border) + kBoardSide + border, geometry_.height);
}

// The number column (76 to 108 of 135 template units): the six numbers, session first, found
// by their ink above the buttons' row.
std::vector<std::vector<Rgb>> GameEndToEnd::StatisticsNumbers(const Screenshot& dialog) {
  const int left = dialog.width * 56 / 100, columns = dialog.width * 24 / 100;
  const std::vector<Area> bands = InkBands(dialog, {left, 0, columns, dialog.height * 75 / 100});
  if (bands.size() != 6) return {};
  std::vector<std::vector<Rgb>> fields;
  for (const Area& band : bands)
    fields.push_back(RegionOf(dialog, {left, band.y, columns, band.height}));
  return fields;
}

// The version line is the version resource's "Brisol", the template's "Version" and "1.0": as
// wide as 18 letters of the line above's 25, where the template's word alone would be 7.
void GameEndToEnd::ExpectTheVersionLine(const Screenshot& about) {
  std::vector<std::pair<int, int>> ink;
  // Right of the icon, below the caption and above the separator line.
  const std::vector<Area> bands = InkBands(about,
                                           {about.width * 15 / 100, about.height * 12 / 100,
                                            about.width * 65 / 100, about.height * 28 / 100},
                                           &ink);
  ASSERT_GE(bands.size(), 3u) << "no text lines in the About box";
  const double above = ink[0].second - ink[0].first + 1;
  const double line = ink[1].second - ink[1].first + 1;
  EXPECT_NEAR(line / above, 18.0 / 25.0, 0.12) << "the version line is " << line << " wide";
  // Centred in the box.
  EXPECT_NEAR((ink[1].first + ink[1].second) / 2.0, about.width / 2.0, 6.0);
}

// A copy under Windows locks the first byte of the lock file beside the profile, which Wine
// keeps as a Unix lock too.
ProfileLockHolder GameEndToEnd::HoldTheProfileLock() {
  const std::filesystem::path lockPath = ProfileFile().parent_path() / ".BRISOL.INI.lock";
  std::filesystem::create_directories(lockPath.parent_path());
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0) << "cannot open " << lockPath;
  struct flock firstByte {};
  firstByte.l_type = F_WRLCK;
  firstByte.l_whence = SEEK_SET;
  firstByte.l_start = 0;
  firstByte.l_len = 1;
  EXPECT_EQ(fcntl(fd, F_SETLK, &firstByte), 0);
  return ProfileLockHolder(fd);
}
