/*
 * Turns facts already gathered about the environment into one of three outcomes: a platform to
 * set, an empty platform that leaves the toolkit's own choice alone, or a one-line problem. It
 * probes nothing itself, so the same facts give the same answer. ChooseDisplay tests the cases in
 * order and returns at the first that fits, with XProblem wording the X failures for it.
 */
#include "platform/qt/display_choice.h"

#include "platform/core/terminal_text.h"

namespace {

const char kStart[] = "brisol: no display could be opened: ";
const char kNoPlugin[] = "Qt's Wayland platform plugin is not installed (package qt6-wayland)";

// A value of the environment, as a terminal can show it.
std::string Quoted(const std::string& value) {
  return QuotedForTerminal(value, '"');
}

// Why the X display named by DISPLAY cannot be used.
std::string XProblem(const DisplayFacts& facts) {
  // The first cause that holds is told, so the general last line is reached only when DISPLAY is
  // set and no missing screen, timeout or refusal was recorded.
  if (facts.x.empty()) return "DISPLAY is not set";
  if (facts.xMissingScreen >= 0)
    return "the X server at DISPLAY=" + Quoted(facts.x) + " has no screen " +
           std::to_string(facts.xMissingScreen);
  if (facts.xTimedOut)
    return "no answer came from the X server at DISPLAY=" + Quoted(facts.x) + " in " +
           std::to_string(kXAnswerWaitSeconds) + " seconds (can its authority file, " +
           (facts.xAuthority.empty() ? "~/.Xauthority" : "XAUTHORITY=" + Quoted(facts.xAuthority)) +
           ", be read?)";
  if (!facts.xRefusal.empty())
    return "the X server at DISPLAY=" + Quoted(facts.x) + " refused the connection (" +
           EscapedForTerminal(facts.xRefusal) + ")";
  return "no X server answers at DISPLAY=" + Quoted(facts.x);
}

DisplayChoice Native() {
  return DisplayChoice{"wayland", true, {}};
}

DisplayChoice Problem(const std::string& why) {
  return DisplayChoice{{}, false, kStart + why};
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayFacts& facts) {
  if (!facts.requestedInstalled)
    return Problem("QT_QPA_PLATFORM=" + Quoted(facts.platformVariable) +
                   " names no platform plugin of Qt's that is installed");
  // A prefix test, so "wayland-egl" counts as a Wayland request too, while "xcb" has to match
  // whole.
  const bool wayland = facts.requested.rfind("wayland", 0) == 0;
  // A request such as "offscreen" leaves here with neither platform nor problem, whether or not a
  // display answers.
  if (!facts.requested.empty() && facts.requested != "xcb" && !wayland) return {};

  if (wayland) {
    if (!facts.waylandAnswers)
      return Problem("no Wayland compositor answers at WAYLAND_DISPLAY=" + Quoted(facts.wayland));
    if (!facts.waylandPlugin) return Problem(kNoPlugin);
    // The request names the plugin ("wayland-egl", say): it stays the toolkit's.
    return DisplayChoice{{}, true, {}};
  }
  if (facts.xAnswers) return DisplayChoice{"xcb", false, {}};
  // An explicit "xcb" does not fall back to Wayland, even when a compositor answers.
  if (facts.requested == "xcb") return Problem(XProblem(facts));

  // Nothing asked for and no X display: a Wayland session without Xwayland.
  if (facts.waylandAnswers) {
    if (facts.waylandPlugin) return Native();
    return Problem(XProblem(facts) + ", and " + kNoPlugin);
  }
  if (!facts.wayland.empty()) {
    if (facts.x.empty())
      return Problem("DISPLAY is not set and no Wayland compositor answers at WAYLAND_DISPLAY=" +
                     Quoted(facts.wayland));
  }
  if (facts.x.empty()) return Problem("neither DISPLAY nor WAYLAND_DISPLAY is set");
  return Problem(XProblem(facts));
}
