#pragma once
// Two programs started in turn on a private X server, each start measured from fork to the
// moment the server maps the program's first top-level window (the MapNotify the server sends
// to a client listening on the root window, so no polling delay enters the figure), with the
// program's resident memory once it is shown; the medians of both and the second program's
// ratios to the first are printed.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <string>

// Prints `what` after the benchmark's name and ends the process with status 2.
[[noreturn]] void Fail(const char* benchmark, const std::string& what);

struct StartOptions {
  // Memory is read this long after the window is mapped, once the first paint is done; the
  // same pause after each program ends lets the server settle before the next start.
  std::chrono::milliseconds settle{300};
  // Whether an override-redirect window (a menu, a tooltip; Wine's own windows without a window
  // manager) counts as the program's window.
  bool overrideRedirectCounts = false;
};

// The connection to `display`, listening for the windows mapped on its root window.
xcb_connection_t* ListenForMappedWindows(const char* benchmark, const std::string& display);

// Starts each of `names` (the floor first) with `start`, which forks the program given its
// index and returns its pid, once unmeasured and then `runs` times in turn, and prints the
// medians and the ratios of the second to the first.
void CompareStarts(const char* benchmark, xcb_connection_t* x, int runs,
                   const std::string (&names)[2], const std::function<pid_t(int program)>& start,
                   const StartOptions& options);
