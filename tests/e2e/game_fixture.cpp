#include "game_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// Where the pointer rests between clicks: away from where the window and its menus go.
const std::string kPointerRest = "mousemove 639 479";

}  // namespace

XServer* GameEndToEnd::server_ = nullptr;

void GameEndToEnd::SetUpTestSuite() {
  server_ = new XServer;
}

void GameEndToEnd::TearDownTestSuite() {
  delete server_;
  server_ = nullptr;
}

void GameEndToEnd::SetUp() {
  ASSERT_TRUE(server_->Running()) << "Xvfb did not start";
  std::string dir = "/tmp/" + runDirPrefix_ + "-XXXXXX";
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  runDir_ = dir;
  std::filesystem::create_directories(runDir_ / "config");
  std::filesystem::create_directories(runDir_ / "screenshots");
  RunCommand("xdotool " + kPointerRest);
}

void GameEndToEnd::TearDown() {
  game_.reset();
  if (HasFailure())
    std::cout << "Screenshots of this run are kept in " << (runDir_ / "screenshots") << "\n";
  else
    std::filesystem::remove_all(runDir_);
}

std::string Executable() {
  const char* other = std::getenv("BRISOL_UNDER_TEST");
  return other && *other ? other : BRISOL_EXECUTABLE;
}

void GameEndToEnd::Start(const std::vector<std::string>& arguments, const std::string& executable) {
  ASSERT_EQ(access(executable.c_str(), X_OK), 0) << "no executable at " << executable;
  std::vector<std::string> environment{"XDG_CONFIG_HOME=" + (runDir_ / "config").string(),
                                       "QT_QPA_PLATFORM=xcb"};
  environment.insert(environment.end(), environment_.begin(), environment_.end());
  game_ = std::make_unique<ChildProcess>(executable, environment, arguments);
  const std::optional<NamedWindow> shown = WaitForWindowOf(game_->Pid(), "Brisol", 20s);
  ASSERT_TRUE(shown) << "no window titled Brisol appeared";
  window_ = shown->id;
  geometry_ = shown->geometry;
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
}

std::optional<Screenshot> GameEndToEnd::Shot(const std::string& label, const std::string& window) {
  char name[64];
  std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
  return TakeScreenshot(runDir_ / "screenshots" / name, window);
}

std::optional<Screenshot> GameEndToEnd::ScreenMemory(const std::string& label) {
  char name[64];
  std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
  return ReadXwdFile(server_->ScreenFile(), runDir_ / "screenshots" / name);
}

ScreenPoint GameEndToEnd::BoardOrigin() const {
  return {geometry_.x, geometry_.y + geometry_.height - kBoardSide};
}

std::string GameEndToEnd::ReadBoard(const std::string& label) {
  const std::optional<Screenshot> shot = Shot(label);
  if (!shot) return "no screenshot";
  const int left = geometry_.x;
  const int top = geometry_.y + geometry_.height - kBoardSide;
  std::string board(64, ' ');
  for (int cell = 0; cell < 64; ++cell) {
    const int x = left + cell / 8 * kCell;
    const int y = top + cell % 8 * kCell;
    if (shot->At(x + 12, y + 12) == kRed) board[cell] = 'B';
    if (shot->At(x + 5, y + 12) == kGreen) board[cell] = 'W';
  }
  return board;
}

void GameEndToEnd::ClickCell(int cell) {
  const int x = geometry_.x + cell / 8 * kCell + 12;
  const int y = geometry_.y + geometry_.height - kBoardSide + cell % 8 * kCell + 12;
  ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                         " click 1 " + kPointerRest));
}

void GameEndToEnd::Keys(const std::string& keys) {
  ASSERT_TRUE(RunCommand("xdotool key " + keys));
}

std::vector<std::string> GameEndToEnd::OtherWindows() {
  return OtherWindowsOf(game_->Pid(), window_);
}

std::optional<std::string> GameEndToEnd::WaitForWindowNamed(const std::string& name) {
  return WaitForOtherWindowOf(game_->Pid(), window_, name, 15s);
}

std::pair<int, int> GameEndToEnd::CellPoint(int cell, int dx, int dy) const {
  return {geometry_.x + cell / 8 * kCell + dx,
          geometry_.y + geometry_.height - kBoardSide + cell % 8 * kCell + dy};
}
