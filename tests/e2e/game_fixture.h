#pragma once
// The fixture of the end-to-end tests: one Xvfb server for the test program, a run directory
// for each test (the program's configuration and the screenshots, kept when the test fails),
// and the steps that start brisol, read its board from the screen and click and type at it.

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

struct ScreenPoint {
  int x, y;
};
inline constexpr int kBoardSide = 8 * kCell;

// The executable under test: the one built here, or the one BRISOL_UNDER_TEST names (the
// executable unpacked from the Debian package).
std::string Executable();

class GameEndToEnd : public ::testing::Test {
 protected:
  // `runDirPrefix` names the test program's run directories in /tmp.
  explicit GameEndToEnd(std::string runDirPrefix) : runDirPrefix_(std::move(runDirPrefix)) {}

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path ProfileFile() const { return runDir_ / "config" / "BRISOL.INI"; }
  // A folder of the run's own, removed with it.
  const std::filesystem::path& RunDir() const { return runDir_; }

  // Starts brisol (or `executable`) with `arguments` and waits for its window titled "Brisol",
  // which then has the keyboard.
  void Start(const std::vector<std::string>& arguments = {},
             const std::string& executable = Executable());

  // A screenshot of the screen, or of `window` alone, kept in the run's screenshots under a
  // running number and `label`.
  std::optional<Screenshot> Shot(const std::string& label, const std::string& window = "");
  // The whole screen as the server's screen memory holds it, kept the same way.
  std::optional<Screenshot> ScreenMemory(const std::string& label);
  // The top left corner of the board on the screen.
  ScreenPoint BoardOrigin() const;

  // The board as the screen shows it: 'B' where a cell's centre is red (the cross), 'W' where
  // the left side of its ring is green, ' ' elsewhere. The board fills the bottom 192x192 of
  // the window, under the menu bar. Without a screenshot it is "no screenshot", which matches
  // no board.
  std::string ReadBoard(const std::string& label);

  void ClickCell(int cell);
  void Keys(const std::string& keys);

  // The visible windows of the game other than its main window.
  std::vector<std::string> OtherWindows();
  // A visible window of the game other than its main window titled `name`, once one shows.
  std::optional<std::string> WaitForWindowNamed(const std::string& name);
  // The screen point of the centre of `cell`, or of the point `offset` from its upper-left corner.
  std::pair<int, int> CellPoint(int cell, int dx = 12, int dy = 12) const;

  // More environment for the program that Start starts ("NAME=value").
  std::vector<std::string> environment_;
  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  WindowGeometry geometry_{};

 private:
  static XServer* server_;
  std::string runDirPrefix_;
  std::filesystem::path runDir_;
  int shots_ = 0;
};
