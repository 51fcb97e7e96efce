#pragma once
// The pieces an end-to-end test drives the real program with: a private Xvfb server, the
// program as a child process, xdotool, and screenshots of the whole screen.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "x_server.h"

using namespace std::chrono_literals;

// Calls `done` every few milliseconds until it is true or `timeout` has passed; true if it
// became true.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Runs a shell command and returns what it wrote to standard output; nothing when it failed.
std::optional<std::string> RunCommand(const std::string& command);

// A program started as a child process with the given extra environment and arguments.
class ChildProcess {
 public:
  ChildProcess(const std::string& path, const std::vector<std::string>& environment,
               const std::vector<std::string>& arguments = {});
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  pid_t Pid() const { return pid_; }
  // Asks the program to end (SIGTERM).
  void Terminate() const;
  // The exit status once the program has ended within `timeout`; nothing otherwise (also when
  // it was killed by a signal).
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

// A window's own area (inside any frame a window manager gives it), in screen coordinates.
struct WindowGeometry {
  int x, y, width, height;
  bool operator==(const WindowGeometry&) const = default;
};

// The visible top-level windows of the process `pid`, as xdotool finds them.
std::vector<std::string> VisibleWindowsOf(pid_t pid);
std::optional<WindowGeometry> GeometryOf(const std::string& window);
std::string NameOf(const std::string& window);

// A visible window of process `pid` named `name` and where it is, once one shows within
// `timeout`.
struct NamedWindow {
  std::string id;
  WindowGeometry geometry;
};
std::optional<NamedWindow> WaitForWindowOf(pid_t pid, const std::string& name,
                                           std::chrono::milliseconds timeout);

// The visible windows of process `pid` other than `except` (its main window, say).
std::vector<std::string> OtherWindowsOf(pid_t pid, const std::string& except);
// Waits up to `timeout` for a visible window of `pid` other than `except` that is named `name`
// (any name when it is empty).
std::optional<std::string> WaitForOtherWindowOf(pid_t pid, const std::string& except,
                                                const std::string& name,
                                                std::chrono::milliseconds timeout);

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// A picture of the whole screen.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows top to bottom
  Rgb At(int x, int y) const;
  // Every pixel, row by row, for comparing two pictures.
  std::vector<Rgb> Pixels() const;
};

// Takes a screenshot of the display in DISPLAY, as its server's screen memory holds it, or of the
// window `window` alone (its own image) when one is given, and also keeps it as a PPM file at
// `keepAs`.
std::optional<Screenshot> TakeScreenshot(const std::filesystem::path& keepAs,
                                         const std::string& window = "");
// The picture in an XWD file, such as an Xvfb's screen memory, also kept as a PPM at `keepAs`.
std::optional<Screenshot> ReadXwdFile(const std::filesystem::path& xwd,
                                      const std::filesystem::path& keepAs);
