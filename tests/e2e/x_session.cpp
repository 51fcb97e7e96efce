/*
 * Drives a program on an X display from outside: ChildProcess starts and stops it, the window
 * functions find its windows by process id through xdotool and xwininfo, and TakeScreenshot turns
 * what is shown into a Screenshot. The shell tools run through RunCommand, whose failure comes
 * back to the callers as an empty optional, list or name. The waiting functions rest on PollUntil,
 * which looks at the state afresh until it fits or time runs out. The tools inherit DISPLAY from
 * this process, so it must name the server before they run.
 */
#include "x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    // The deadline is checked only after a failed look, so `done` runs at least once even with a
    // timeout of zero, and a slow `done` can carry the wait past its end.
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(25ms);
  }
}

std::optional<std::string> RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[65536];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // A non-zero status discards the output already read. Callers for whom "found nothing" is a
  // normal answer use value_or.
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& environment,
                           const std::vector<std::string>& arguments) {
  // The program sees `path` as argv[0] and `arguments` from argv[1] on. The array only borrows the
  // strings' memory and is built before the fork, so the child has its own copy ready for execv.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // putenv keeps the pointer it is given, which is enough here as execv follows at once. Running
    // in the child, it leaves the parent's environment as it was.
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    execv(path.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which would otherwise run or be written twice.
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  // Once the child has been reaped, its process id may belong to another process, so it must not
  // be signalled any more.
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::Terminate() const {
  if (pid_ > 0 && !reaped_) kill(pid_, SIGTERM);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const bool ended = PollUntil(
      [&] {
        // A successful waitpid uses up the child's status. `reaped_` and `status_` keep it, so a
        // later call returns the same answer without waiting again.
        if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
        return reaped_;
      },
      timeout);
  if (!ended || !WIFEXITED(status_)) return std::nullopt;
  return WEXITSTATUS(status_);
}

std::vector<std::string> VisibleWindowsOf(pid_t pid) {
  std::vector<std::string> windows;
  // xdotool exits non-zero when it finds nothing, which is an empty list here.
  std::istringstream lines(
      RunCommand("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null")
          .value_or(""));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) windows.push_back(line);
  return windows;
}

std::optional<WindowGeometry> GeometryOf(const std::string& window) {
  // xwininfo gives the window's own area in screen coordinates, also when a window manager has
  // put it inside a frame of its own (xdotool then reports the frame's corner).
  const std::optional<std::string> info = RunCommand("xwininfo -id " + window + " 2>/dev/null");
  if (!info) return std::nullopt;
  WindowGeometry g{};
  int found = 0;
  std::istringstream lines(*info);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    key.erase(0, key.find_first_not_of(' '));
    // For a line such as "  Width: 640" the key is "Width" once its indent is gone, and atoi skips
    // the space before 640.
    const int value = std::atoi(line.c_str() + colon + 1);
    if (key == "Absolute upper-left X") g.x = value, ++found;
    if (key == "Absolute upper-left Y") g.y = value, ++found;
    if (key == "Width") g.width = value, ++found;
    if (key == "Height") g.height = value, ++found;
  }
  // Output that lacks one of the four values gives nothing rather than a geometry with zeros in
  // it.
  if (found != 4) return std::nullopt;
  return g;
}

std::string NameOf(const std::string& window) {
  std::string name = RunCommand("xdotool getwindowname " + window + " 2>/dev/null").value_or("");
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

std::optional<NamedWindow> WaitForWindowOf(pid_t pid, const std::string& name,
                                           std::chrono::milliseconds timeout) {
  std::optional<NamedWindow> found;
  PollUntil(
      [&] {
        for (const std::string& w : VisibleWindowsOf(pid)) {
          const std::optional<WindowGeometry> g = GeometryOf(w);
          // A window can vanish between the listing and these queries; it then has no geometry and
          // is passed over until the next look.
          if (g && NameOf(w) == name) found = NamedWindow{w, *g};
          if (found) return true;
        }
        return false;
      },
      timeout);
  return found;
}

std::vector<std::string> OtherWindowsOf(pid_t pid, const std::string& except) {
  std::vector<std::string> windows = VisibleWindowsOf(pid);
  std::erase(windows, except);
  return windows;
}

std::optional<std::string> WaitForOtherWindowOf(pid_t pid, const std::string& except,
                                                const std::string& name,
                                                std::chrono::milliseconds timeout) {
  std::optional<std::string> found;
  PollUntil(
      [&] {
        // The loop does not stop at a match, so of several matching windows the last one listed is
        // returned.
        for (const std::string& w : OtherWindowsOf(pid, except))
          if (name.empty() || NameOf(w) == name) found = w;
        return found.has_value();
      },
      timeout);
  return found;
}

Rgb Screenshot::At(int x, int y) const {
  // Points outside the picture read as black, so a caller cannot tell them from black pixels.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0};
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

std::vector<Rgb> Screenshot::Pixels() const {
  std::vector<Rgb> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(At(x, y));
  return pixels;
}

namespace {

// Reads one header field of a binary PPM, skipping white space and comment lines.
bool ReadPpmNumber(const std::string& data, std::size_t& pos, int& value) {
  // Loops because a comment may be followed by more white space or another comment. On success
  // `pos` is left on the byte right after the digits.
  for (;;) {
    while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
    if (pos < data.size() && data[pos] == '#') {
      while (pos < data.size() && data[pos] != '\n') ++pos;
      continue;
    }
    break;
  }
  const std::size_t start = pos;
  while (pos < data.size() && std::isdigit(static_cast<unsigned char>(data[pos]))) ++pos;
  if (pos == start) return false;
  value = std::atoi(data.substr(start, pos - start).c_str());
  return true;
}

// The picture in the binary PPM `ppm`, which is also written to `keepAs`.
std::optional<Screenshot> ParsePpm(const std::optional<std::string>& ppm,
                                   const std::filesystem::path& keepAs) {
  if (!ppm || ppm->rfind("P6", 0) != 0) return std::nullopt;
  // Written before the header is checked, so a picture rejected below can still be looked at.
  std::ofstream(keepAs, std::ios::binary) << *ppm;
  std::size_t pos = 2;
  Screenshot shot;
  int maxValue = 0;
  // A maximum of 255 means one byte per colour value, which the size below counts on: 640 by 480
  // pixels need 921600 bytes.
  if (!ReadPpmNumber(*ppm, pos, shot.width) || !ReadPpmNumber(*ppm, pos, shot.height) ||
      !ReadPpmNumber(*ppm, pos, maxValue) || maxValue != 255)
    return std::nullopt;
  ++pos;  // the single white-space byte before the pixels
  const std::size_t size = static_cast<std::size_t>(shot.width) * shot.height * 3;
  if (ppm->size() < pos + size) return std::nullopt;
  shot.rgb.assign(ppm->begin() + static_cast<std::ptrdiff_t>(pos),
                  ppm->begin() + static_cast<std::ptrdiff_t>(pos + size));
  return shot;
}

}  // namespace

std::optional<Screenshot> TakeScreenshot(const std::filesystem::path& keepAs,
                                         const std::string& window) {
  // The whole screen is read from the server's screen memory; `xwd -root` can show a window
  // that was just mapped as black although the screen holds its picture.
  const XServer* server = XServer::Current();
  if (window.empty() && server) return ReadXwdFile(server->ScreenFile(), keepAs);
  const std::string source = window.empty() ? "-root" : "-id " + window;
  // The shell reports the status of `convert`, the pipeline's last command, so a failing `xwd`
  // shows only through what `convert` makes of its input.
  return ParsePpm(RunCommand("xwd " + source + " -silent 2>/dev/null | convert xwd:- ppm:-"),
                  keepAs);
}

std::optional<Screenshot> ReadXwdFile(const std::filesystem::path& xwd,
                                      const std::filesystem::path& keepAs) {
  // The "xwd:" prefix names the format, since a screen file such as Xvfb_screen0 has no extension
  // to tell it by.
  return ParsePpm(RunCommand("convert 'xwd:" + xwd.string() + "' ppm:- 2>/dev/null"), keepAs);
}
