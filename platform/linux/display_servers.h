#pragma once
// The display servers of a Linux desktop, asked whether they answer: an X server at a DISPLAY,
// a Wayland compositor at a WAYLAND_DISPLAY.

#include <string>

// How long a program waits for an X server to answer (its authority file read, the connection
// made) before it takes it that none answers: a file that never ends (XAUTHORITY naming
// /dev/zero) or a server that never answers would hang the start.
inline constexpr int kXAnswerWaitSeconds = 5;

// What an X server said to a connection.
struct XServerAnswer {
  bool answers = false;
  std::string refusal;     // why it refused, when it answered and refused
  int missingScreen = -1;  // the screen the display names, when the server has no such screen
  bool timedOut = false;   // nothing came in kXAnswerWaitSeconds
};

// Connects to the X server at `display` (a DISPLAY's value), in a child process given up after
// kXAnswerWaitSeconds, and disconnects.
XServerAnswer AskXServer(const std::string& display);

// Whether a Wayland compositor takes a connection at `name` (a WAYLAND_DISPLAY's value: a
// socket in XDG_RUNTIME_DIR, "wayland-0" when empty, or an absolute path).
bool WaylandCompositorAnswers(const std::string& name);
