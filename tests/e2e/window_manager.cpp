/*
 * Runs a window manager for the tests and reads window properties from xprop's text. The
 * constructor starts the command in its own session with a temporary home and waits for it to
 * announce itself on the root window. The destructor ends that session before deleting the home.
 */
#include "window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>

WindowManager::WindowManager(const std::vector<std::string>& command) {
  std::string dir = "/tmp/brisol-wm-XXXXXX";
  if (!mkdtemp(dir.data())) return;
  home_ = dir;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  session_ = fork();
  if (session_ == 0) {
    // The child leads a new process group numbered by its pid, so the destructor's kill of
    // -session_ also reaches the helpers still in that group.
    setsid();
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setenv("HOME", home_.c_str(), 1);
    // No accessibility bus for the window manager's toolkit.
    setenv("NO_AT_BRIDGE", "1", 1);
    // execv does not search PATH, so the command's first word must be a path.
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output copied from the test process.
    _exit(127);
  }
  running_ = session_ > 0 && PollUntil(
                                 [] {
                                   const std::optional<std::string> check = RunCommand(
                                       "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
                                   return check && check->find("window id") != std::string::npos;
                                 },
                                 20s);
  // A window manager announces itself a little before it manages new windows.
  if (running_) std::this_thread::sleep_for(300ms);
}

WindowManager::~WindowManager() {
  if (session_ > 0) {
    kill(-session_, SIGTERM);
    const bool ended =
        PollUntil([&] { return waitpid(session_, nullptr, WNOHANG) == session_; }, 5s);
    // Whatever of the session is left (or all of it, if the window manager ignored the request).
    kill(-session_, SIGKILL);
    // Reaps the child only if the poll has not already done so.
    if (!ended) waitpid(session_, nullptr, 0);
  }
  if (!home_.empty()) std::filesystem::remove_all(home_);
}

std::string PropertyOf(const std::string& window, const std::string& property) {
  std::string text =
      RunCommand("xprop -id " + window + " " + property + " 2>/dev/null").value_or("");
  const std::size_t equals = text.find(" = ");
  if (equals == std::string::npos) return "";
  // "NAME(CARDINAL) = 1, 1, 20, 1" becomes "1, 1, 20, 1".
  text.erase(0, equals + 3);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

FrameExtents FrameExtentsOf(const std::string& window) {
  FrameExtents e;
  const std::string values = PropertyOf(window, "_NET_FRAME_EXTENTS");
  // Fewer than four numbers, as from an absent property, gives a default value, not a half-filled
  // one.
  if (std::sscanf(values.c_str(), "%d, %d, %d, %d", &e.left, &e.right, &e.top, &e.bottom) != 4)
    return {};
  return e;
}
