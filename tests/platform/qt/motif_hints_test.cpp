// The _MOTIF_WM_HINTS each window style asks for: the functions and decorations it names and
// no resize function or sizing border without WS_THICKFRAME.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/qt/motif_hints.h"
#include "platform/windef.h"
#include "platform/windowing/system_bits.h"

namespace {

struct HintsCase {
  const char* name;
  std::uint32_t style;
  MotifHints hints;
};

void PrintTo(const HintsCase& c, std::ostream* os) {
  *os << c.name;
}

class MotifHintsTest : public ::testing::TestWithParam<HintsCase> {};

TEST_P(MotifHintsTest, NamesTheStylesFunctionsAndDecorations) {
  const MotifHints hints = MotifHintsOf(FrameStyleOf(GetParam().style));
  EXPECT_EQ(hints.flags, GetParam().hints.flags);
  EXPECT_EQ(hints.functions, GetParam().hints.functions) << std::hex << hints.functions;
  EXPECT_EQ(hints.decorations, GetParam().hints.decorations) << std::hex << hints.decorations;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MotifHintsTest,
    ::testing::Values(
        // Move, minimize, close; border, title, menu, minimize.
        HintsCase{"MainFrame", 0x12CA0000, {0x3, 0x2c, 0x3a}},
        // No system menu: move only; border and title.
        HintsCase{"Statistics", 0x90C020C4, {0x3, 0x04, 0x0a}},
        // Move and close; border, title and menu.
        HintsCase{"About", 0x80C800C4, {0x3, 0x24, 0x1a}},
        HintsCase{
            "MessageBox", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, {0x3, 0x24, 0x1a}},
        // Everything a resizable frame has.
        HintsCase{"OverlappedWindow", WS_OVERLAPPEDWINDOW, {0x3, 0x3e, 0x7e}},
        // Boxes without a system menu show no button.
        HintsCase{"BoxesWithoutSystemMenu",
                  WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                  {0x3, 0x04, 0x0a}},
        HintsCase{"NoCaption", WS_POPUP, {0x3, 0x0, 0x0}}),
    [](const ::testing::TestParamInfo<HintsCase>& param) { return std::string(param.param.name); });

}  // namespace
