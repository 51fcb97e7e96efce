#pragma once
// The fixture of the end-to-end tests on both systems: a private Xvfb whose screen memory
// (-fbdir) is what the tests read, a run directory for each test (the program's configuration
// and the screenshots, kept when the test fails), and the steps that start the game, read its
// board from the screen and click and type at it. What differs between the Linux executable
// and brisol.exe under Wine is defined once for each, in linux_game.cpp and wine_game.cpp; a
// test program links one of the two.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "profile_file.h"
#include "x_session.h"

inline constexpr int kCell = 24;
inline constexpr int kBoardSide = 8 * kCell;

struct ScreenPoint {
  int x, y;
};

// Where the pointer rests between clicks: away from where the window and its menus go.
inline constexpr const char* kPointerRest = "mousemove 639 479";

// The system the game runs on in this test program.
enum class GameSystem { Linux, Wine };
extern const GameSystem kGameSystem;

// The executable under test on Linux: the one built here, or the one BRISOL_UNDER_TEST names
// (the executable unpacked from the Debian package).
std::string Executable();

// The profile's lock as another copy of the game holds it, while the object lives.
class ProfileLockHolder {
 public:
  explicit ProfileLockHolder(int fd) : fd_(fd) {}
  ~ProfileLockHolder();
  ProfileLockHolder(ProfileLockHolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ProfileLockHolder& operator=(ProfileLockHolder&&) = delete;

 private:
  int fd_;
};

class GameEndToEnd : public ::testing::Test {
 protected:
  // `runDirPrefix` names the test program's run directories in /tmp.
  explicit GameEndToEnd(std::string runDirPrefix = "brisol-e2e")
      : runDirPrefix_(std::move(runDirPrefix)) {}

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Where the game keeps BRISOL.INI.
  std::filesystem::path ProfileFile() const;
  // A folder of the run's own, removed with it.
  const std::filesystem::path& RunDir() const { return runDir_; }

  // Starts the game with `arguments` and waits for its window titled "Brisol", which then has
  // the keyboard. On Linux `executable` names another copy of the program to start.
  void Start(const std::vector<std::string>& arguments = {}, const std::string& executable = "");

  // A screenshot of the screen, or of `window`'s own image, kept in the run's screenshots
  // under a running number and `label`.
  std::optional<Screenshot> Shot(const std::string& label, const std::string& window = "");
  // The whole screen as the server's screen memory holds it, kept the same way.
  std::optional<Screenshot> ScreenMemory(const std::string& label);
  // The part of the screen memory that `window` covers.
  std::optional<Screenshot> ShotOf(const std::string& window, const std::string& label);
  // The picture of `window` on the screen once it is painted (not all one colour) and two
  // readings in a row agree; nothing if it never settles.
  std::optional<Screenshot> SteadyShotOf(const std::string& window, const std::string& label);

  // The top left corner of the board on the screen.
  ScreenPoint BoardOrigin() const;
  // The board as the screen shows it: 'B' where a cell's centre is red (the cross), 'W' where
  // the left side of its ring is green, ' ' elsewhere. Without a screenshot it is "no
  // screenshot", which matches no board.
  std::string ReadBoard(const std::string& label);
  // Polls the screen until the board satisfies `wanted`; returns the last board seen.
  std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                           const std::string& label);

  void ClickCell(int cell);
  // Types `keys` (xdotool's names) at the window that has the keyboard.
  void Keys(const std::string& keys);
  // Types `keys` at `window`, given the keyboard first where the system needs it.
  void KeysAt(const std::string& window, const std::string& keys);

  // The visible windows of the game other than its main window.
  std::vector<std::string> OtherWindows();
  // A visible window of the game other than its main window, titled `name` unless it is
  // empty, once one shows.
  std::optional<std::string> WaitForOtherWindow(const std::string& name = "");
  std::optional<std::string> WaitForWindowNamed(const std::string& name) {
    return WaitForOtherWindow(name);
  }
  bool WaitForNoOtherWindow();
  // The screen point of the centre of `cell`, or of the point `offset` from its upper-left corner.
  std::pair<int, int> CellPoint(int cell, int dx = 12, int dy = 12) const;

  // What the two systems draw differently, checked the way each draws it:
  // the board filling the frame's client area, under the menu bar (the window from the screen);
  void ExpectTheBoardFillsTheClientArea(const Screenshot& window);
  // the six numbers of the Statistics dialog, the session's three first, each as its pixels;
  // fewer when they cannot be found in `dialog`;
  std::vector<std::vector<Rgb>> StatisticsNumbers(const Screenshot& dialog);
  // the About box's version line, "Brisol Version 1.0", drawn centred.
  void ExpectTheVersionLine(const Screenshot& about);
  // Opens the About box from the Help menu, checks its version line and closes it with Return.
  void ExpectTheAboutBoxsVersionLine();

  // Takes the lock every copy of the game takes before it touches the profile file, the way
  // that system's copies take it.
  ProfileLockHolder HoldTheProfileLock();

  // Under Wine: the environment every Wine program of the case runs with, as an env(1) list
  // and as the start of a shell command, for the case's prefix.
  std::vector<std::string> WineVariables() const;
  std::string WineEnvironment() const;
  // Under Wine, the case's prefix: winePrefix_, or the tests' own.
  std::filesystem::path WinePrefix() const;

  // More environment for the program that Start starts ("NAME=value").
  std::vector<std::string> environment_;
  // Under Wine, the case's prefix (empty: the tests' own) and the factor the game draws its
  // board at in it; set before SetUp runs.
  std::filesystem::path winePrefix_;
  int scale_ = 1;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  WindowGeometry geometry_{};
  std::filesystem::path runDir_;

 private:
  // The system's part of SetUp and TearDown, around the run directory's.
  void SetUpSystem();
  void TearDownSystem();

  // Waits for the started game's window titled "Brisol" and gives it the keyboard.
  void TakeTheGameWindow(std::chrono::seconds timeout);

  std::string runDirPrefix_;
  int shots_ = 0;
};
