// The display the program opens, from what the environment asks for and what answers: Xwayland
// whenever an X display answers, Wayland natively only when asked for or when no X display is
// there, and one line for every way none can be opened.
#include "platform/linux/display_choice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. In the cases below, a choice has either a server and an empty problem, or kAny and
// the line that says why none can be opened.
struct ChoiceCase {
  const char* name;
  DisplayFacts facts;
  DisplayChoice choice;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture holds nothing and only gives the tests their parameter type. The facts are made up,
// so the expected choices do not depend on the displays of the machine that runs them.
class ChooseDisplayTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDisplayTest, Decides) {
  const DisplayChoice choice = ChooseDisplay(GetParam().facts);
  EXPECT_EQ(choice.server, GetParam().choice.server);
  // The line is compared whole, so wording and escaping count: byte 0x1b must come out as the four
  // characters \x1b, and a quote inside DISPLAY as \".
  EXPECT_EQ(choice.problem, GetParam().choice.problem);
}

// This value has two roles: in the facts it means that no server was asked for, and in a choice
// that none can be opened.
constexpr TDisplayServer kAny = TDisplayServer::Any;
constexpr TDisplayServer kX = TDisplayServer::X;
constexpr TDisplayServer kWayland = TDisplayServer::Wayland;
// What the toolkit says when it cannot draw on a compositor that answers.
const std::string kNoPlugin = "the toolkit's Wayland plugin is not installed";

// An empty `x` or `wayland` stands for a variable that is not set. A missing screen, a timeout and
// the authority file have no parameter here; the cases that need them set them through With.
DisplayFacts Facts(TDisplayServer requested, std::string x, bool xAnswers, std::string wayland,
                   bool waylandAnswers, bool plugin, std::string refusal = {}) {
  DisplayFacts facts;
  facts.requested = requested;
  facts.x = std::move(x);
  facts.wayland = std::move(wayland);
  facts.xAnswer.answers = xAnswers;
  facts.xAnswer.refusal = std::move(refusal);
  facts.waylandAnswers = waylandAnswers;
  // A missing plugin matters only once a compositor answers: NoCompositorAndNoDisplay has no
  // plugin either, yet its line speaks of the compositor alone.
  if (!plugin) facts.waylandUnusable = kNoPlugin;
  return facts;
}

// The facts `facts`, changed by `change`.
template <typename Change>
DisplayFacts With(DisplayFacts facts, Change change) {
  // The change must take its argument by reference, or its edit would be lost. `facts` is itself a
  // copy, so a case can alter it inside its initializer.
  change(facts);
  return facts;
}

// With kAny, an X display that answers wins, and a refusal by X leads to Wayland if that is
// usable. A server asked for by name is never replaced by the other: WaylandAskedForWithoutPlugin
// fails although :0 answers, and XAskedForWithoutServer fails although wayland-0 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDisplayTest,
    ::testing::Values(
        ChoiceCase{"XSession", Facts(kAny, ":0", true, "", false, false), {kX, {}}},
        // A Wayland session with Xwayland: through Xwayland, whatever the toolkit would take.
        ChoiceCase{
            "WaylandSessionWithX", Facts(kAny, ":0", true, "wayland-0", true, true), {kX, {}}},
        ChoiceCase{"WaylandSessionWithoutX",
                   Facts(kAny, "", false, "wayland-0", true, true),
                   {kWayland, {}}},
        ChoiceCase{"WaylandAskedFor",
                   Facts(kWayland, ":0", true, "wayland-0", true, true),
                   {kWayland, {}}},
        ChoiceCase{"WaylandAskedForWithoutPlugin",
                   Facts(kWayland, ":0", true, "wayland-0", true, false),
                   {kAny, kNoPlugin}},
        ChoiceCase{"WaylandAskedForWithoutCompositor",
                   Facts(kWayland, "", false, "w-1", false, true),
                   {kAny, "no Wayland compositor answers at WAYLAND_DISPLAY=\"w-1\""}},
        ChoiceCase{"WaylandSessionWithoutXOrPlugin",
                   Facts(kAny, "", false, "wayland-0", true, false),
                   {kAny, "DISPLAY is not set, and " + kNoPlugin}},
        ChoiceCase{"XRefuses",
                   Facts(kAny, ":0", false, "", false, false,
                         "Authorization required, but no authorization protocol specified"),
                   {kAny,
                    "the X server at DISPLAY=\":0\" refused the connection "
                    "(Authorization required, but no authorization protocol specified)"}},
        ChoiceCase{"XRefusesInAWaylandSession",
                   Facts(kAny, ":0", false, "wayland-0", true, true, "No protocol specified"),
                   {kWayland, {}}},
        ChoiceCase{"NoXServer",
                   Facts(kAny, ":7", false, "", false, false),
                   {kAny, "no X server answers at DISPLAY=\":7\""}},
        ChoiceCase{"XAskedForWithoutServer",
                   Facts(kX, ":7", false, "wayland-0", true, true),
                   {kAny, "no X server answers at DISPLAY=\":7\""}},
        ChoiceCase{"NoCompositorAndNoDisplay",
                   Facts(kAny, "", false, "w-1", false, false),
                   {kAny,
                    "DISPLAY is not set and no Wayland compositor answers at "
                    "WAYLAND_DISPLAY=\"w-1\""}},
        ChoiceCase{"Nothing",
                   Facts(kAny, "", false, "", false, false),
                   {kAny, "neither DISPLAY nor WAYLAND_DISPLAY is set"}},
        ChoiceCase{"MissingScreen",
                   With(Facts(kAny, ":64.7", false, "", false, false),
                        [](DisplayFacts& f) { f.xAnswer.missingScreen = 7; }),
                   {kAny, "the X server at DISPLAY=\":64.7\" has no screen 7"}},
        ChoiceCase{"NoAnswerInTime",
                   With(Facts(kAny, ":3", false, "", false, false),
                        [](DisplayFacts& f) {
                          // The timeout selects the message and xAuthority the file it names; the
                          // next case leaves xAuthority alone and expects ~/.Xauthority. The 5
                          // seconds are part of the expected text, so both cases must change if
                          // that figure does.
                          f.xAnswer.timedOut = true;
                          f.xAuthority = "/dev/zero";
                        }),
                   {kAny,
                    "no answer came from the X server at DISPLAY=\":3\" in 5 seconds "
                    "(can its authority file, XAUTHORITY=\"/dev/zero\", be read?)"}},
        ChoiceCase{"NoAnswerInTimeWithTheUsualAuthority",
                   With(Facts(kAny, ":3", false, "", false, false),
                        [](DisplayFacts& f) { f.xAnswer.timedOut = true; }),
                   {kAny,
                    "no answer came from the X server at DISPLAY=\":3\" in 5 seconds "
                    "(can its authority file, ~/.Xauthority, be read?)"}},
        // What the environment holds reaches the terminal escaped, as arguments do.
        ChoiceCase{"ControlBytesInTheVariables",
                   Facts(kAny, ":0\x1b]0;owned\x07\"", false, "w\r\n", false, false,
                         "No \x1b[31mprotocol"),
                   {kAny,
                    "the X server at DISPLAY=\":0\\x1b]0;owned\\x07\\\"\" refused the "
                    "connection (No \\x1b[31mprotocol)"}},
        ChoiceCase{"ControlBytesInWaylandDisplay",
                   Facts(kAny, "", false, "w\x1b[2J", false, false),
                   {kAny,
                    "DISPLAY is not set and no Wayland compositor answers at "
                    "WAYLAND_DISPLAY=\"w\\x1b[2J\""}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) {
      // Without this function the cases would be numbered; with it the first is
      // Cases/ChooseDisplayTest.Decides/XSession, which can be picked with a filter.
      return std::string(param.param.name);
    });

}  // namespace
