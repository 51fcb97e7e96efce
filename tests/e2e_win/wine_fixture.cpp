#include "wine_fixture.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// Where the pointer rests between clicks: away from where the window and its menus go.
const std::string kPointerRest = "mousemove 639 479";

bool Dark(const Rgb& p) {
  return p.r < 96 && p.g < 96 && p.b < 96;
}

}  // namespace

std::vector<Rgb> RegionOf(const Screenshot& shot, const Area& area) {
  std::vector<Rgb> pixels;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x) pixels.push_back(shot.At(x, y));
  return pixels;
}

std::vector<Area> InkBands(const Screenshot& shot, const Area& area,
                           std::vector<std::pair<int, int>>* inkColumns) {
  std::vector<Area> bands;
  int first = -1, last = -1;
  for (int y = area.y; y <= area.y + area.height; ++y) {
    bool ink = false;
    for (int x = area.x; y < area.y + area.height && x < area.x + area.width; ++x) {
      if (!Dark(shot.At(x, y))) continue;
      ink = true;
      first = first < 0 ? x : std::min(first, x);
      last = std::max(last, x);
    }
    if (ink && (bands.empty() || bands.back().height > 0)) bands.push_back({area.x, y, 1, 0});
    if (ink) continue;
    if (!bands.empty() && bands.back().height == 0) {
      bands.back().height = y - bands.back().y;
      if (inkColumns) inkColumns->push_back({first, last});
    }
    first = last = -1;
  }
  return bands;
}

void WineEndToEnd::SetUp() {
  std::string dir = "/tmp/brisol-wine-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  runDir_ = dir;
  std::filesystem::create_directories(runDir_ / "screenshots");
  // An Xvfb of the case's own, on a display number it picks, with its screen in a file. Other
  // X servers on the machine may start and stop meanwhile; a server whose display does not
  // answer is replaced.
  bool answering = false;
  for (int attempt = 0; attempt < 3 && !answering; ++attempt) {
    server_.reset();
    server_ = std::make_unique<XServer>();
    answering = server_->Running() && RunCommand("xdotool getdisplaygeometry >/dev/null 2>&1");
  }
  ASSERT_TRUE(answering) << "Xvfb did not start";
  // A clean start: no profile from an earlier case, a wineserver session on this display.
  std::filesystem::remove(ProfileFile());
  RunCommand(WineEnvironment() + " wineserver -k 2>/dev/null");
  // Wine's own processes start with the session's first program; one with no output starts
  // them here, so they hold no output of the case open and the game's start is the game's own.
  RunCommand(WineEnvironment() + " wineserver -p </dev/null >/dev/null 2>&1");
  RunCommand(WineEnvironment() + " " BRISOL_WINE " cmd.exe /c exit </dev/null >/dev/null 2>&1");
  RunCommand("xdotool " + kPointerRest);
}

void WineEndToEnd::TearDown() {
  game_.reset();
  RunCommand(WineEnvironment() + " wineserver -k 2>/dev/null");
  server_.reset();
  if (HasFailure())
    std::cout << "Screenshots of this run are kept in " << (runDir_ / "screenshots") << "\n";
  else
    std::filesystem::remove_all(runDir_);
}

std::vector<std::string> WineEndToEnd::WineVariables() const {
  return {"WINEPREFIX=" + prefix_.string(), "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
}

std::string WineEndToEnd::WineEnvironment() const {
  std::string environment;
  for (const std::string& variable : WineVariables()) {
    const std::size_t equals = variable.find('=');
    environment += variable.substr(0, equals + 1) + "'" + variable.substr(equals + 1) + "' ";
  }
  return environment;
}

std::filesystem::path WineEndToEnd::ProfileFile() const {
  const char* user = std::getenv("USER");
  std::string name = user && *user ? user : "";
  if (name.empty()) name = RunCommand("id -un").value_or("");
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return prefix_ / "drive_c" / "users" / name / "AppData" / "Roaming" / "BRISOL.INI";
}

void WineEndToEnd::Start(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{BRISOL_EXE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  game_ = std::make_unique<ChildProcess>(BRISOL_WINE, WineVariables(), command);
  const std::optional<NamedWindow> shown = WaitForWindowOf(game_->Pid(), "Brisol", 30s);
  ASSERT_TRUE(shown) << "no window titled Brisol appeared";
  window_ = shown->id;
  geometry_ = shown->geometry;
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
  // The window shows before the program reads its input: once the opening ring is painted, the
  // message loop runs and keys typed now are not lost.
  const std::string board =
      WaitForBoard([](const std::string& b) { return b.find('W') != std::string::npos; }, "start");
  ASSERT_NE(board.find('W'), std::string::npos) << "the opening ring was never painted";
}

std::optional<Screenshot> WineEndToEnd::Shot(const std::string& label) {
  char name[64];
  std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
  return ReadXwdFile(server_->ScreenFile(), runDir_ / "screenshots" / name);
}

std::optional<Screenshot> WineEndToEnd::ShotOf(const std::string& window,
                                               const std::string& label) {
  const std::optional<WindowGeometry> g = GeometryOf(window);
  const std::optional<Screenshot> screen = Shot(label);
  if (!g || !screen || g->x < 0 || g->y < 0 || g->x + g->width > screen->width ||
      g->y + g->height > screen->height)
    return std::nullopt;
  Screenshot part;
  part.width = g->width;
  part.height = g->height;
  for (const Rgb& p : RegionOf(*screen, {g->x, g->y, g->width, g->height})) {
    part.rgb.insert(part.rgb.end(), {p.r, p.g, p.b});
  }
  return part;
}

std::string WineEndToEnd::ReadBoard(const std::string& label) {
  const std::optional<Screenshot> shot = Shot(label);
  if (!shot) return "no screenshot";
  const Area area = BoardArea();
  const int cell = kCell * scale_;
  std::string board(64, ' ');
  for (int i = 0; i < 64; ++i) {
    const int x = area.x + i / 8 * cell;
    const int y = area.y + i % 8 * cell;
    if (shot->At(x + 12 * scale_, y + 12 * scale_) == kRed) board[i] = 'B';
    if (shot->At(x + 5 * scale_, y + 12 * scale_) == kGreen) board[i] = 'W';
  }
  return board;
}

std::string WineEndToEnd::WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                                       const std::string& label) {
  std::string board;
  PollUntil([&] { return wanted(board = ReadBoard(label)); }, 15s);
  return board;
}

Area WineEndToEnd::BoardArea() const {
  // The border is as wide at the bottom as at the sides.
  const int side = kBoardSide * scale_;
  const int border = (geometry_.width - side) / 2;
  return {geometry_.x + border, geometry_.y + geometry_.height - border - side, side, side};
}

void WineEndToEnd::ClickCell(int cell) {
  const Area area = BoardArea();
  const int x = area.x + (cell / 8 * kCell + 12) * scale_;
  const int y = area.y + (cell % 8 * kCell + 12) * scale_;
  ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                         " click 1 " + kPointerRest));
}

void WineEndToEnd::Keys(const std::string& keys) {
  ASSERT_TRUE(RunCommand("xdotool key --delay 60 " + keys));
}

std::vector<std::string> WineEndToEnd::OtherWindows() {
  return OtherWindowsOf(game_->Pid(), window_);
}

std::optional<std::string> WineEndToEnd::WaitForOtherWindow(const std::string& name) {
  return WaitForOtherWindowOf(game_->Pid(), window_, name, 10s);
}

bool WineEndToEnd::WaitForNoOtherWindow() {
  return PollUntil([&] { return OtherWindows().empty(); }, 10s);
}
