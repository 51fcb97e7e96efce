#include "window_manager.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <thread>

WindowManager::WindowManager(const std::vector<std::string>& command) {
  std::string dir = "/tmp/brisol-wm-XXXXXX";
  if (!mkdtemp(dir.data())) return;
  home_ = dir;
  const std::vector<std::string> arguments(command.begin() + 1, command.end());
  process_ = std::make_unique<ChildProcess>(command.front(),
                                            std::vector<std::string>{"HOME=" + home_}, arguments);
  running_ = PollUntil(
      [] {
        const std::optional<std::string> check =
            RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
        return check && check->find("window id") != std::string::npos;
      },
      20s);
  // A window manager announces itself a little before it manages new windows.
  if (running_) std::this_thread::sleep_for(300ms);
}

WindowManager::~WindowManager() {
  process_.reset();
  if (!home_.empty()) std::filesystem::remove_all(home_);
}

std::string PropertyOf(const std::string& window, const std::string& property) {
  std::string text =
      RunCommand("xprop -id " + window + " " + property + " 2>/dev/null").value_or("");
  const std::size_t equals = text.find(" = ");
  if (equals == std::string::npos) return "";
  text.erase(0, equals + 3);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

FrameExtents FrameExtentsOf(const std::string& window) {
  FrameExtents e;
  const std::string values = PropertyOf(window, "_NET_FRAME_EXTENTS");
  if (std::sscanf(values.c_str(), "%d, %d, %d, %d", &e.left, &e.right, &e.top, &e.bottom) != 4)
    return {};
  return e;
}
