// The end-to-end fixture's Linux part: the executable built here (or the one unpacked from the
// Debian package) on one Xvfb for the whole test program, with no window manager unless a test
// starts one; the client area is the window itself.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <array>
#include <cstdlib>

#include "game_fixture.h"
#include "screen_reading.h"

const GameSystem kGameSystem = GameSystem::Linux;

namespace {

XServer* server = nullptr;

}  // namespace

void GameEndToEnd::SetUpTestSuite() {
  server = new XServer;
}

void GameEndToEnd::TearDownTestSuite() {
  delete server;
  server = nullptr;
}

void GameEndToEnd::SetUpSystem() {
  ASSERT_TRUE(server && server->Running()) << "Xvfb did not start";
}

void GameEndToEnd::TearDownSystem() {}

std::filesystem::path GameEndToEnd::ProfileFile() const {
  return runDir_ / "config" / "BRISOL.INI";
}

std::string Executable() {
  const char* other = std::getenv("BRISOL_UNDER_TEST");
  return other && *other ? other : BRISOL_EXECUTABLE;
}

void GameEndToEnd::Start(const std::vector<std::string>& arguments, const std::string& executable) {
  const std::string program = executable.empty() ? Executable() : executable;
  ASSERT_EQ(access(program.c_str(), X_OK), 0) << "no executable at " << program;
  std::vector<std::string> environment{"XDG_CONFIG_HOME=" + (runDir_ / "config").string(),
                                       "QT_QPA_PLATFORM=xcb"};
  environment.insert(environment.end(), environment_.begin(), environment_.end());
  game_ = std::make_unique<ChildProcess>(program, environment, arguments);
  ASSERT_NO_FATAL_FAILURE(TakeTheGameWindow(20s));
}

// The board fills the bottom 192x192 of the window, under the menu bar.
ScreenPoint GameEndToEnd::BoardOrigin() const {
  return {geometry_.x, geometry_.y + geometry_.height - kBoardSide};
}

void GameEndToEnd::Keys(const std::string& keys) {
  ASSERT_TRUE(RunCommand("xdotool key " + keys));
}

// With no window manager, a new window gets the keyboard only when it is given it.
void GameEndToEnd::KeysAt(const std::string& window, const std::string& keys) {
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window + " key " + keys));
}

// The client area is the board alone: its top row directly under the menu bar, its bottom row
// at the window's bottom edge.
void GameEndToEnd::ExpectTheBoardFillsTheClientArea(const Screenshot& window) {
  EXPECT_EQ(geometry_.width, kBoardSide);
  EXPECT_EQ(window.height, geometry_.height);
  const int boardTop = BoardTopIn(window);
  EXPECT_GT(boardTop, 0) << "no menu bar above the board";
  EXPECT_EQ(boardTop + kBoardSide, geometry_.height);
}

// The number fields at their template places: the session group's rows at 17, 26 and 34, the
// totals' at 62, 70 and 78, from 76 to 108 across (of 135 by 131 units).
std::vector<std::vector<Rgb>> GameEndToEnd::StatisticsNumbers(const Screenshot& dialog) {
  const DialogUnits units = DialogUnits::Of(dialog, 135, 131);
  if (units.baseX <= 0 || units.baseY <= 0) return {};
  std::vector<std::vector<Rgb>> fields;
  for (int top : {17, 26, 34, 62, 70, 78})
    fields.push_back(RegionOf(dialog, units.Pixels(76, top, 32, 8)));
  return fields;
}

// The line is drawn centred in its control, as wide as "Brisol Version 1.0" in the dialog
// font; the template's "Version" alone would be less than half as wide.
void GameEndToEnd::ExpectTheVersionLine(const Screenshot& about) {
  const DialogUnits units = DialogUnits::Of(about, 204, 121);
  ASSERT_GT(units.baseX, 0);
  ASSERT_GT(units.baseY, 0);
  static int argc = 1;
  static char name[] = "brisol_e2e_test";
  static char* argv[] = {name, nullptr};
  const QGuiApplication fonts(argc, argv);
  const QFontMetrics metrics(QFont(QStringLiteral("sans-serif"), 8));
  const int expected = metrics.boundingRect(QStringLiteral("Brisol Version 1.0")).width();
  const Area line = units.Pixels(2, 14, 200, 8);
  // The icon reaches into the line's left end; the text lies right of it.
  const Area icon = units.Pixels(2, 2, 21, 20);
  const int left = icon.x + icon.width;
  const auto [first, last] =
      InkColumns(about, {left, line.y, line.x + line.width - left, line.height});
  ASSERT_GE(first, 0) << "the version line is empty";
  EXPECT_NEAR(last - first + 1, expected, 3);
  EXPECT_NEAR((first + last + 1) / 2.0, line.x + line.width / 2.0, 2.0);
}

// A copy on Linux locks the lock file beside the profile whole (flock).
ProfileLockHolder GameEndToEnd::HoldTheProfileLock() {
  const std::filesystem::path lockPath = ProfileFile().parent_path() / ".BRISOL.INI.lock";
  std::filesystem::create_directories(lockPath.parent_path());
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0) << "cannot open " << lockPath;
  EXPECT_EQ(flock(fd, LOCK_EX), 0);
  return ProfileLockHolder(fd);
}
