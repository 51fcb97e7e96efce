#pragma once
// Which of the toolkit's platforms the program draws on, decided from what the environment asks
// for and what answers, before the toolkit starts.
//
// On Wayland the toolkit (Qt 6.4) cannot hold a window to its style: with no server-side
// decorations (weston, GNOME) it draws its own title bar with minimize, maximize and close on
// every window, and a maximized window of a fixed size makes the compositor drop the program.
// So in a Wayland session the program runs through Xwayland whenever an X display answers, and
// natively only when asked to (QT_QPA_PLATFORM=wayland) or when no X display is there; a native
// run draws no title bars of its own, so only the compositor's decorations show.

#include <string>

// What the environment holds, as looked at before the toolkit starts.
struct DisplayFacts {
  std::string requested;        // QT_QPA_PLATFORM's first platform, without options ("xcb", "")
  std::string x;                // DISPLAY
  std::string wayland;          // WAYLAND_DISPLAY
  bool xAnswers = false;        // an X server accepted a connection at DISPLAY
  std::string xRefusal;         // an X server answered at DISPLAY but refused, and why
  bool waylandAnswers = false;  // a compositor listens at WAYLAND_DISPLAY
  bool waylandPlugin = false;   // the toolkit's Wayland platform plugin is installed
  // QT_QPA_PLATFORM as it stands, and whether one of the platforms it names is installed
  // (`requested` is then the first that is).
  std::string platformVariable;
  bool requestedInstalled = true;
  int xMissingScreen = -1;  // the X server at DISPLAY answered, but has no screen of this number
  bool xTimedOut = false;   // no answer came from DISPLAY in kXAnswerWait
  std::string xAuthority;   // XAUTHORITY, which names the file the server's authority is read from
};

// How long the program waits for the X server to answer (its authority file read, the
// connection made) before it says that none answers: a file that never ends (XAUTHORITY naming
// /dev/zero) or a server that never answers would hang the start.
inline constexpr int kXAnswerWaitSeconds = 5;

struct DisplayChoice {
  // The platform to set before the toolkit starts ("xcb" or "wayland"), or empty to leave the
  // toolkit's own choice (the request, an offscreen platform of the tests, say).
  std::string platform;
  // Whether the toolkit must draw no title bars of its own (a native Wayland run).
  bool noClientDecorations = false;
  // One line saying why no display can be opened, or empty.
  std::string problem;
};

DisplayChoice ChooseDisplay(const DisplayFacts& facts);
