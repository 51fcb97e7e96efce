#pragma once
// Which display server of the desktop the program draws on, decided from what the environment
// asks for and what answers before the toolkit starts, and the line that says why it can draw
// on none.
//
// On Wayland the toolkit (Qt 6.4) cannot hold a window to its style: with no server-side
// decorations (weston, GNOME) it draws its own title bar with minimize, maximize and close on
// every window, and a maximized window of a fixed size makes the compositor drop the program.
// So in a Wayland session the program runs through Xwayland whenever an X display answers, and
// natively only when asked to or when no X display is there.

#include <functional>
#include <string>

#include "platform/linux/display_servers.h"

// A display server: the one the program is asked to draw on (Any: whichever answers), or the
// one it draws on.
enum class TDisplayServer { Any, X, Wayland };

// What the environment holds, as looked at before the toolkit starts.
struct DisplayFacts {
  TDisplayServer requested = TDisplayServer::Any;
  std::string x;                // DISPLAY
  std::string wayland;          // WAYLAND_DISPLAY
  std::string xAuthority;       // XAUTHORITY, which names the file the server's authority is in
  XServerAnswer xAnswer;        // from the X server at DISPLAY (not asked: no answer)
  bool waylandAnswers = false;  // a compositor listens at WAYLAND_DISPLAY
  // Why the program cannot draw on a compositor that answers (its toolkit lacks what it needs
  // there), or empty when it can.
  std::string waylandUnusable;
};

struct DisplayChoice {
  TDisplayServer server = TDisplayServer::Any;  // X or Wayland; Any when there is a problem
  std::string problem;  // one line saying why no display can be opened, or empty
};

DisplayChoice ChooseDisplay(const DisplayFacts& facts);

// The facts of this process's environment, the servers asked what the choice needs: the X
// server unless Wayland is asked for, a compositor only when no X server answers, and
// `waylandUnusable` only when a compositor answers.
DisplayFacts LookAtDisplays(TDisplayServer requested,
                            const std::function<std::string()>& waylandUnusable);
