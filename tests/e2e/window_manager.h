#pragma once
// A real window manager on the X server that DISPLAY names, for the end-to-end runs that check
// what the program asks of one and how it holds to its styles under it.

#include <sys/types.h>

#include <string>
#include <vector>

#include "x_session.h"

class WindowManager {
 public:
  // Starts `command` (a program and its arguments) with a home directory of its own, in a
  // session of its own, and waits until it has taken over the screen (the root window names a
  // supporting window manager). The whole session (a D-Bus daemon a wrapper started with it,
  // say) is stopped with the object, so nothing is left holding the test's output open.
  explicit WindowManager(const std::vector<std::string>& command);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  bool Running() const { return running_; }

 private:
  std::string home_;
  pid_t session_ = -1;
  bool running_ = false;
};

// The values of a window's property as xprop prints them after " = " (or after "(ATOM) = "),
// empty when the window has no such property.
std::string PropertyOf(const std::string& window, const std::string& property);

// The window manager's frame around `window`: left, right, top and bottom widths from
// _NET_FRAME_EXTENTS; all 0 when it reports none.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};
FrameExtents FrameExtentsOf(const std::string& window);
