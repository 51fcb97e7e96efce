// The system's bits decoded once, in the window layer, into the plain types every driver reads:
// the title bars of the program's windows, the boxes' kinds, and the accelerator table's keys.
#include <gtest/gtest.h>

#include <optional>

#include "platform/windowing/system_bits.h"

namespace {

TEST(FrameStyle, EachWindowsStyleIsItsTitleBarAndBorder) {
  const struct {
    const char* name;
    std::uint32_t style;
    TFrameStyle frame;  // caption, system menu, minimize, maximize, sizing border, border
  } cases[] = {
      {"main frame", 0x12CA0000, {true, true, true, false, false, true}},
      {"Statistics", 0x90C020C4, {true, false, false, false, false, true}},
      {"About", 0x80C800C4, {true, true, false, false, false, true}},
      {"overlapped window", WS_OVERLAPPEDWINDOW, {true, true, true, true, true, true}},
      // The buttons belong to the system menu.
      {"boxes without a system menu",
       WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       {true, false, false, false, false, true}},
      {"no caption", WS_POPUP | WS_SYSMENU, {false, false, false, false, false, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameStyleOf(c.style), c.frame) << c.name;
}

TEST(BoxSpec, ButtonsAndIconComeFromTheType) {
  const TBoxSpec ok = BoxSpecOf("text", "caption", MB_OK);
  EXPECT_FALSE(ok.yesNo);
  EXPECT_EQ(ok.icon, TBoxIcon::None);
  const TBoxSpec question = BoxSpecOf("text", "caption", MB_YESNO | MB_ICONQUESTION);
  EXPECT_TRUE(question.yesNo);
  EXPECT_EQ(question.icon, TBoxIcon::Question);
  EXPECT_EQ(question.systemType, static_cast<std::uint32_t>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(BoxSpecOf("", "", MB_ICONEXCLAMATION).icon, TBoxIcon::Exclamation);
  EXPECT_EQ(BoxSpecOf("a", "b", MB_OK).text, "a");
}

TEST(KeyChord, AcceleratorEntriesAreChordsOfTheirKeys) {
  const struct {
    AcceleratorEntry entry;
    std::optional<TKeyChord> chord;
  } cases[] = {
      {{FVIRTKEY | FSHIFT, VK_DELETE, 1}, TKeyChord{TKey::Delete, 0, true}},
      {{FVIRTKEY | FCONTROL, VK_INSERT, 1}, TKeyChord{TKey::Insert, 0, false, true}},
      {{FVIRTKEY | FALT, VK_BACK, 1}, TKeyChord{TKey::Backspace, 0, false, false, true}},
      {{FVIRTKEY | kAcceleratorEnd, VK_F3, 1}, TKeyChord{TKey::F3}},
      {{FVIRTKEY | FSHIFT | FCONTROL | FALT, VK_F3, 1}, TKeyChord{TKey::F3, 0, true, true, true}},
      {{FVIRTKEY, 'G', 1}, TKeyChord{TKey::Character, 'G'}},
      {{FSHIFT, 'A', 1}, std::nullopt},     // a character, not a virtual key
      {{FVIRTKEY, 0x90, 1}, std::nullopt},  // a virtual key the program has no name for
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChordOf(c.entry), c.chord) << "flags " << c.entry.flags << " key " << c.entry.key;
  const std::vector<TAccelerator> accelerators =
      AcceleratorsOf({{FVIRTKEY, VK_F3, 24353}, {FSHIFT, 'A', 7}});
  ASSERT_EQ(accelerators.size(), 1u);
  EXPECT_EQ(accelerators[0].id, 24353u);
}

TEST(ShowState, AndCursorsComeFromTheirSystemNumbers) {
  EXPECT_EQ(ShowStateOf(SW_HIDE), TShowState::Hidden);
  EXPECT_EQ(ShowStateOf(SW_SHOWNOACTIVATE), TShowState::NoActivate);
  EXPECT_EQ(ShowStateOf(SW_SHOWMINNOACTIVE), TShowState::MinimizedNoActivate);
  EXPECT_EQ(ShowStateOf(SW_SHOWDEFAULT), TShowState::Normal);
  EXPECT_EQ(CursorOf(IDC_WAIT), TCursor::Wait);
  EXPECT_EQ(CursorOf(IDC_ARROW), TCursor::Arrow);
  EXPECT_EQ(CursorOf(32650), std::nullopt);
}

}  // namespace
