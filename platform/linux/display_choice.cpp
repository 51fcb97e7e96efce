/*
 * Picks the display server in two steps: LookAtDisplays reads the environment and asks the
 * servers, then ChooseDisplay decides from those facts alone, without touching the system. When no
 * server can be used, the choice carries a one-line problem in place of a server. Values from the
 * environment are quoted for the terminal before they enter that line.
 */
#include "platform/linux/display_choice.h"

#include <cstdlib>

#include "platform/core/terminal_text.h"

namespace {

// An unset variable and an empty one both come back as an empty string, so later tests treat them
// alike.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A value of the environment, as a terminal can show it.
std::string Quoted(const std::string& value) {
  return QuotedForTerminal(value, '"');
}

// Why the X display named by DISPLAY cannot be used.
std::string XProblem(const DisplayFacts& facts) {
  if (facts.x.empty()) return "DISPLAY is not set";
  const XServerAnswer& answer = facts.xAnswer;
  // Tested before the refusal, which may be filled in as well for a missing screen; -1 means none
  // is missing, so screen 0 still counts.
  if (answer.missingScreen >= 0)
    return "the X server at DISPLAY=" + Quoted(facts.x) + " has no screen " +
           std::to_string(answer.missingScreen);
  if (answer.timedOut)
    return "no answer came from the X server at DISPLAY=" + Quoted(facts.x) + " in " +
           std::to_string(kXAnswerWaitSeconds) + " seconds (can its authority file, " +
           (facts.xAuthority.empty() ? "~/.Xauthority" : "XAUTHORITY=" + Quoted(facts.xAuthority)) +
           ", be read?)";
  if (!answer.refusal.empty())
    return "the X server at DISPLAY=" + Quoted(facts.x) + " refused the connection (" +
           EscapedForTerminal(answer.refusal) + ")";
  return "no X server answers at DISPLAY=" + Quoted(facts.x);
}

DisplayChoice Problem(const std::string& why) {
  return DisplayChoice{TDisplayServer::Any, why};
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayFacts& facts) {
  if (facts.requested == TDisplayServer::Wayland) {
    if (!facts.waylandAnswers)
      return Problem("no Wayland compositor answers at WAYLAND_DISPLAY=" + Quoted(facts.wayland));
    if (!facts.waylandUnusable.empty()) return Problem(facts.waylandUnusable);
    return DisplayChoice{TDisplayServer::Wayland, {}};
  }
  // An answering X server wins even when nothing was requested; LookAtDisplays has then not asked
  // for a compositor.
  if (facts.xAnswer.answers) return DisplayChoice{TDisplayServer::X, {}};
  if (facts.requested == TDisplayServer::X) return Problem(XProblem(facts));

  // Nothing asked for and no X display: a Wayland session without Xwayland.
  if (facts.waylandAnswers) {
    if (facts.waylandUnusable.empty()) return DisplayChoice{TDisplayServer::Wayland, {}};
    return Problem(XProblem(facts) + ", and " + facts.waylandUnusable);
  }
  // No compositor answers from here on, so a DISPLAY that is set gets the blame.
  if (!facts.x.empty()) return Problem(XProblem(facts));
  if (facts.wayland.empty()) return Problem("neither DISPLAY nor WAYLAND_DISPLAY is set");
  return Problem("DISPLAY is not set and no Wayland compositor answers at WAYLAND_DISPLAY=" +
                 Quoted(facts.wayland));
}

DisplayFacts LookAtDisplays(TDisplayServer requested,
                            const std::function<std::string()>& waylandUnusable) {
  DisplayFacts facts;
  facts.requested = requested;
  facts.x = Variable("DISPLAY");
  facts.wayland = Variable("WAYLAND_DISPLAY");
  facts.xAuthority = Variable("XAUTHORITY");
  if (requested != TDisplayServer::Wayland && !facts.x.empty()) facts.xAnswer = AskXServer(facts.x);
  // Also true when Wayland was requested, because xAnswer then keeps its default of no answer.
  if (!facts.xAnswer.answers) {
    facts.waylandAnswers = WaylandCompositorAnswers(facts.wayland);
    if (facts.waylandAnswers && waylandUnusable) facts.waylandUnusable = waylandUnusable();
  }
  return facts;
}
