/*
 * Runs one game per test on the X screen and turns what the screen shows into boards, pictures and
 * window ids for the tests. SetUp makes the run directory that every screenshot goes into, and
 * TakeTheGameWindow fills in window_, on which the searches for menus and dialogs depend.
 * ScreenMemory is the source for ReadBoard, ShotOf and, through it, SteadyShotOf. Waiting is done
 * by polling with a time limit, so a wait that runs out returns an ordinary value the caller has
 * to check.
 */
#include "game_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "screen_reading.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

}  // namespace

// A moved-from holder has -1 here, so the descriptor is closed once, by the last owner.
ProfileLockHolder::~ProfileLockHolder() {
  if (fd_ >= 0) close(fd_);
}

void GameEndToEnd::SetUp() {
  // mkdtemp writes the final name over the X's in this buffer, so runDir_ can take it only
  // afterwards.
  std::string dir = "/tmp/" + runDirPrefix_ + "-XXXXXX";
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  runDir_ = dir;
  std::filesystem::create_directories(runDir_ / "config");
  std::filesystem::create_directories(runDir_ / "screenshots");
  ASSERT_NO_FATAL_FAILURE(SetUpSystem());
  RunCommand("xdotool " + std::string(kPointerRest));
}

void GameEndToEnd::TearDown() {
  // The game goes first, while the system part it runs on is still up.
  game_.reset();
  TearDownSystem();
  if (HasFailure())
    std::cout << "Screenshots of this run are kept in " << (runDir_ / "screenshots") << "\n";
  else
    std::filesystem::remove_all(runDir_);
}

std::optional<Screenshot> GameEndToEnd::Shot(const std::string& label, const std::string& window) {
  char name[64];
  std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
  return TakeScreenshot(runDir_ / "screenshots" / name, window);
}

std::optional<Screenshot> GameEndToEnd::ScreenMemory(const std::string& label) {
  const XServer* server = XServer::Current();
  if (!server) return std::nullopt;
  char name[64];
  std::snprintf(name, sizeof name, "%02d-%s.ppm", ++shots_, label.c_str());
  return ReadXwdFile(server->ScreenFile(), runDir_ / "screenshots" / name);
}

std::optional<Screenshot> GameEndToEnd::ShotOf(const std::string& window,
                                               const std::string& label) {
  const std::optional<WindowGeometry> g = GeometryOf(window);
  // Reading the geometry first and refusing a window that reaches past the screen keeps RegionOf
  // within the picture.
  const std::optional<Screenshot> screen = ScreenMemory(label);
  if (!g || !screen || g->x < 0 || g->y < 0 || g->x + g->width > screen->width ||
      g->y + g->height > screen->height)
    return std::nullopt;
  Screenshot part;
  part.width = g->width;
  part.height = g->height;
  for (const Rgb& p : RegionOf(*screen, {g->x, g->y, g->width, g->height}))
    part.rgb.insert(part.rgb.end(), {p.r, p.g, p.b});
  return part;
}

std::optional<Screenshot> GameEndToEnd::SteadyShotOf(const std::string& window,
                                                     const std::string& label) {
  std::optional<Screenshot> shot, previous;
  const bool steady = PollUntil(
      [&] {
        // The first poll has no previous picture, so at least two readings are taken, each stored
        // under its own number.
        previous = std::move(shot);
        shot = ShotOf(window, label);
        if (!shot || !previous || shot->rgb != previous->rgb) return false;
        // A window is mapped before it is painted, all black until then.
        const std::vector<Rgb> pixels = shot->Pixels();
        return std::any_of(pixels.begin(), pixels.end(),
                           [&](const Rgb& p) { return p != pixels.front(); });
      },
      10s);
  // After a timeout shot may still hold the last unsettled picture, which must not pass for a
  // steady one.
  return steady ? shot : std::nullopt;
}

std::string GameEndToEnd::ReadBoard(const std::string& label) {
  const std::optional<Screenshot> shot = ScreenMemory(label);
  if (!shot) return "no screenshot";
  const ScreenPoint origin = BoardOrigin();
  std::string board(64, ' ');
  // Cells run down the columns: at scale 1, cell 37 is 37 / 8 = 4 across and 37 % 8 = 5 down, so
  // its corner lies 96 and 120 pixels from the origin.
  const int side = kCell * scale_;
  for (int cell = 0; cell < 64; ++cell) {
    const int x = origin.x + cell / 8 * side;
    const int y = origin.y + cell % 8 * side;
    // Both tests want the exact colour, so a blended edge pixel would count as empty.
    if (shot->At(x + 12 * scale_, y + 12 * scale_) == kRed) board[cell] = 'B';
    if (shot->At(x + 5 * scale_, y + 12 * scale_) == kGreen) board[cell] = 'W';
  }
  return board;
}

std::string GameEndToEnd::WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                                       const std::string& label) {
  std::string board;
  // The board is assigned inside the test, so after a timeout the caller gets one that fails
  // `wanted` and must check it.
  PollUntil([&] { return wanted(board = ReadBoard(label)); }, 15s);
  return board;
}

void GameEndToEnd::ClickCell(int cell) {
  const auto [x, y] = CellPoint(cell);
  // The pointer leaves in the same command, so it does not stay over the cell that is read next.
  ASSERT_TRUE(RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                         " click 1 " + kPointerRest));
}

void GameEndToEnd::ExpectTheAboutBoxsVersionLine() {
  Keys("alt+h a");
  const std::optional<std::string> dialog = WaitForOtherWindow("About Brisol");
  ASSERT_TRUE(dialog) << "Help, About... showed no dialog";
  const std::optional<Screenshot> shot = SteadyShotOf(*dialog, "about");
  ASSERT_TRUE(shot) << "the About box was never painted";
  ExpectTheVersionLine(*shot);
  Keys("Return");
  EXPECT_TRUE(WaitForNoOtherWindow()) << "Return did not close the About box";
}

void GameEndToEnd::TakeTheGameWindow(std::chrono::seconds timeout) {
  const std::optional<NamedWindow> shown = WaitForWindowOf(game_->Pid(), "Brisol", timeout);
  ASSERT_TRUE(shown) << "no window titled Brisol appeared";
  // Set before anything looks for other windows, since those searches leave out window_.
  window_ = shown->id;
  geometry_ = shown->geometry;
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
}

std::vector<std::string> GameEndToEnd::OtherWindows() {
  return OtherWindowsOf(game_->Pid(), window_);
}

std::optional<std::string> GameEndToEnd::WaitForOtherWindow(const std::string& name) {
  return WaitForOtherWindowOf(game_->Pid(), window_, name, 15s);
}

// An open menu counts as another window too, so this also tells when a menu has closed.
bool GameEndToEnd::WaitForNoOtherWindow() {
  return PollUntil([&] { return OtherWindows().empty(); }, 10s);
}

std::pair<int, int> GameEndToEnd::CellPoint(int cell, int dx, int dy) const {
  const ScreenPoint origin = BoardOrigin();
  // The offsets are in unscaled board pixels: at scale 2, the centre of cell 37 is (96 + 12) * 2 =
  // 216 right of the origin and (120 + 12) * 2 = 264 below it.
  return {origin.x + (cell / 8 * kCell + dx) * scale_, origin.y + (cell % 8 * kCell + dy) * scale_};
}
