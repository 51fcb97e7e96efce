#pragma once
// The fixture of the Windows build's end-to-end tests: the real brisol.exe under Wine on a
// private Xvfb whose screen memory (-fbdir) is what the tests read, a Wine prefix of the tests'
// own with a wineserver session for each case, and the steps that start the game, read its board
// and click and type at it. The child process, xdotool and window queries are the Linux
// end-to-end harness's (tests/e2e/x_session.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile_file.h"
#include "x_server.h"
#include "x_session.h"

inline constexpr int kCell = 24;
inline constexpr int kBoardSide = 8 * kCell;

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The pixels of `area` of `shot`, row by row.
std::vector<Rgb> RegionOf(const Screenshot& shot, const Area& area);

// The runs of rows of `area` that hold dark (text) pixels, top to bottom, as areas one pixel
// column wide at the area's left, and the ink's own left and right columns in `inkColumns`.
std::vector<Area> InkBands(const Screenshot& shot, const Area& area,
                           std::vector<std::pair<int, int>>* inkColumns = nullptr);

class WineEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Where the game keeps BRISOL.INI: %APPDATA% of the prefix's user.
  std::filesystem::path ProfileFile() const;
  // The environment every Wine program of the case runs with, as an env(1) list.
  std::vector<std::string> WineVariables() const;
  // The same as a prefix of a shell command.
  std::string WineEnvironment() const;

  // Starts brisol.exe under Wine with `arguments` and waits for its window titled "Brisol" to
  // show the opening ring.
  void Start(const std::vector<std::string>& arguments = {});

  // The whole screen as its memory holds it, kept in the run's screenshots under `label`.
  std::optional<Screenshot> Shot(const std::string& label);
  // The part of the screen `window` covers.
  std::optional<Screenshot> ShotOf(const std::string& window, const std::string& label);

  // The board as the screen shows it: 'B' where a cell's centre is red (the cross), 'W' where
  // the left side of its ring is green, ' ' elsewhere. The board is the frame's client area,
  // inside its border, under its caption and menu bar.
  std::string ReadBoard(const std::string& label);
  // Polls the screen until the board satisfies `wanted`; returns the last board seen.
  std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                           const std::string& label);

  // Where the board lies on the screen: the frame's client area, inside its border, under its
  // caption and menu bar.
  Area BoardArea() const;
  void ClickCell(int cell);
  void Keys(const std::string& keys);

  // The visible windows of the game other than its main window.
  std::vector<std::string> OtherWindows();
  std::optional<std::string> WaitForOtherWindow(const std::string& name = "");
  bool WaitForNoOtherWindow();

  // The case's Wine prefix, and the factor the game draws its board at in it (set before
  // SetUp runs).
  std::filesystem::path prefix_ = BRISOL_E2E_WINEPREFIX;
  int scale_ = 1;

  std::unique_ptr<ChildProcess> game_;
  std::string window_;
  WindowGeometry geometry_{};
  std::filesystem::path runDir_;

 private:
  std::unique_ptr<XServer> server_;
  int shots_ = 0;
};
