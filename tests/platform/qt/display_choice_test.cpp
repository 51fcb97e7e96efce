// The display the program opens, from what the environment asks for and what answers: Xwayland
// whenever an X display answers, Wayland natively (without the toolkit's own title bars) only
// when asked for or when no X display is there, and one line for every way none can be opened.
#include "platform/qt/display_choice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks ChooseDisplay as a table of decisions: the facts come from the table rather than from the
// machine, and the decision is compared field by field with the expected one. Facts builds the
// usual inputs and With alters single fields that Facts has no parameter for. The rows share no
// state, so they can run alone or in any order.
struct ChoiceCase {
  const char* name;
  DisplayFacts facts;
  // Filled by position in the table: platform, noClientDecorations, problem. An empty platform
  // does not by itself mean failure: "WaylandAskedFor" expects {"", true, {}}, while the same
  // display reached without a request expects {"wayland", true, {}}. A non-empty problem marks the
  // rows where nothing can be opened.
  DisplayChoice choice;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase; otherwise a failing row would be printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class ChooseDisplayTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseDisplayTest, Decides) {
  const DisplayChoice choice = ChooseDisplay(GetParam().facts);
  // EXPECT rather than ASSERT, so a wrong platform still lets the other two fields be reported.
  EXPECT_EQ(choice.platform, GetParam().choice.platform);
  EXPECT_EQ(choice.noClientDecorations, GetParam().choice.noClientDecorations);
  EXPECT_EQ(choice.problem, GetParam().choice.problem);
}

// A std::string, not a literal, so that `kStart + "..."` concatenates; the adjacent literals after
// the plus are joined by the compiler first.
const std::string kStart = "brisol: no display could be opened: ";

// Strings and flags alternate, so order matters: Facts("xcb", ":7", false, "wayland-0", true,
// true) is a silent X display :7 beside an answering compositor with the plugin installed. Fields
// not set here keep the defaults of DisplayFacts.
DisplayFacts Facts(std::string requested, std::string x, bool xAnswers, std::string wayland,
                   bool waylandAnswers, bool plugin, std::string refusal = {}) {
  DisplayFacts facts;
  facts.requested = std::move(requested);
  // Copied from the field, because the parameter was moved from on the line above.
  facts.platformVariable = facts.requested;
  facts.x = std::move(x);
  facts.wayland = std::move(wayland);
  facts.xAnswers = xAnswers;
  // With xAnswers false, a text here changes the expected line from "no X server answers" to
  // "refused the connection", with the text in brackets.
  facts.xRefusal = std::move(refusal);
  facts.waylandAnswers = waylandAnswers;
  facts.waylandPlugin = plugin;
  return facts;
}

// The facts `facts`, changed by `change`.
template <typename Change>
DisplayFacts With(DisplayFacts facts, Change change) {
  // Works on the by-value copy. The callable must take its argument by reference, or its changes
  // would be lost without a compile error.
  change(facts);
  return facts;
}

// In the control-byte rows, "\x1b" in the facts is one byte, while "\\x1b" in the expected text is
// four printable characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDisplayTest,
    ::testing::Values(
        ChoiceCase{"XSession", Facts("", ":0", true, "", false, false), {"xcb", false, {}}},
        // A Wayland session with Xwayland: through Xwayland, whatever the toolkit would take.
        ChoiceCase{"WaylandSessionWithX",
                   Facts("", ":0", true, "wayland-0", true, true),
                   {"xcb", false, {}}},
        ChoiceCase{"WaylandSessionWithoutX",
                   Facts("", "", false, "wayland-0", true, true),
                   {"wayland", true, {}}},
        ChoiceCase{"WaylandAskedFor",
                   Facts("wayland", ":0", true, "wayland-0", true, true),
                   {"", true, {}}},
        ChoiceCase{
            "WaylandAskedForWithoutPlugin",
            Facts("wayland", ":0", true, "wayland-0", true, false),
            {"", false,
             kStart + "Qt's Wayland platform plugin is not installed (package qt6-wayland)"}},
        ChoiceCase{
            "WaylandAskedForWithoutCompositor",
            Facts("wayland", "", false, "w-1", false, true),
            {"", false, kStart + "no Wayland compositor answers at WAYLAND_DISPLAY=\"w-1\""}},
        ChoiceCase{"WaylandSessionWithoutXOrPlugin",
                   Facts("", "", false, "wayland-0", true, false),
                   {"", false,
                    kStart + "DISPLAY is not set, and Qt's Wayland platform plugin is not "
                             "installed (package qt6-wayland)"}},
        ChoiceCase{"XRefuses",
                   Facts("", ":0", false, "", false, false,
                         "Authorization required, but no authorization protocol specified"),
                   {"", false,
                    kStart + "the X server at DISPLAY=\":0\" refused the connection "
                             "(Authorization required, but no authorization protocol specified)"}},
        ChoiceCase{"XRefusesInAWaylandSession",
                   Facts("", ":0", false, "wayland-0", true, true, "No protocol specified"),
                   {"wayland", true, {}}},
        ChoiceCase{"NoXServer",
                   Facts("", ":7", false, "", false, false),
                   {"", false, kStart + "no X server answers at DISPLAY=\":7\""}},
        ChoiceCase{"XAskedForWithoutServer",
                   Facts("xcb", ":7", false, "wayland-0", true, true),
                   {"", false, kStart + "no X server answers at DISPLAY=\":7\""}},
        ChoiceCase{"NoCompositorAndNoDisplay",
                   Facts("", "", false, "w-1", false, false),
                   {"", false,
                    kStart + "DISPLAY is not set and no Wayland compositor answers at "
                             "WAYLAND_DISPLAY=\"w-1\""}},
        ChoiceCase{"Nothing",
                   Facts("", "", false, "", false, false),
                   {"", false, kStart + "neither DISPLAY nor WAYLAND_DISPLAY is set"}},
        // Platforms that need no display (the tests' offscreen one) are the toolkit's.
        ChoiceCase{"Offscreen", Facts("offscreen", "", false, "", false, false), {"", false, {}}},
        // What the toolkit would abort on, with lines of its own, is said in the one line.
        ChoiceCase{"UnknownPlatform",
                   With(Facts("", ":0", true, "", false, false),
                        [](DisplayFacts& f) {
                          // Only the variable changes; `requested` stays empty. The message quotes
                          // this whole list, not one entry of it.
                          f.platformVariable = "garbage;other";
                          // The problem is expected although X answers at :0, so an uninstalled
                          // platform outweighs a working display.
                          f.requestedInstalled = false;
                        }),
                   {"", false,
                    kStart + "QT_QPA_PLATFORM=\"garbage;other\" names no platform plugin of Qt's "
                             "that is installed"}},
        ChoiceCase{"MissingScreen",
                   With(Facts("", ":64.7", false, "", false, false),
                        [](DisplayFacts& f) { f.xMissingScreen = 7; }),
                   {"", false, kStart + "the X server at DISPLAY=\":64.7\" has no screen 7"}},
        ChoiceCase{"NoAnswerInTime",
                   With(Facts("", ":3", false, "", false, false),
                        [](DisplayFacts& f) {
                          f.xTimedOut = true;
                          // Quoted in the expected message; the next row leaves it unset and
                          // expects ~/.Xauthority instead.
                          f.xAuthority = "/dev/zero";
                        }),
                   {"", false,
                    kStart + "no answer came from the X server at DISPLAY=\":3\" in 5 seconds "
                             "(can its authority file, XAUTHORITY=\"/dev/zero\", be read?)"}},
        ChoiceCase{"NoAnswerInTimeWithTheUsualAuthority",
                   With(Facts("", ":3", false, "", false, false),
                        [](DisplayFacts& f) { f.xTimedOut = true; }),
                   {"", false,
                    kStart + "no answer came from the X server at DISPLAY=\":3\" in 5 seconds "
                             "(can its authority file, ~/.Xauthority, be read?)"}},
        // What the environment holds reaches the terminal escaped, as arguments do.
        ChoiceCase{
            "ControlBytesInTheVariables",
            Facts("", ":0\x1b]0;owned\x07\"", false, "w\r\n", false, false, "No \x1b[31mprotocol"),
            {"", false,
             kStart + "the X server at DISPLAY=\":0\\x1b]0;owned\\x07\\\"\" refused the "
                      "connection (No \\x1b[31mprotocol)"}},
        ChoiceCase{"ControlBytesInWaylandDisplay",
                   Facts("", "", false, "w\x1b[2J", false, false),
                   {"", false,
                    kStart + "DISPLAY is not set and no Wayland compositor answers at "
                             "WAYLAND_DISPLAY=\"w\\x1b[2J\""}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) {
      // Becomes the end of the test's name, as in Cases/ChooseDisplayTest.Decides/XSession, so
      // names must be unique and hold only letters, digits and underscores.
      return std::string(param.param.name);
    });

}  // namespace
