// The system's own dialog manager, which the Win32 driver keeps, on the table of dialog keys the
// window layer's dialog manager runs on the null driver: each key posted to the control with
// the focus, one a turn of the dialog's own loop, as the keyboard would send it.
#include <vector>

#include "app_fixture.h"
#include "platform/dialog.h"
#include "tests/support/dialog_keys.h"

namespace {

// Holds Shift down, or lets it go, for the keys that follow.
void HoldShift(bool down) {
  BYTE state[256];
  GetKeyboardState(state);
  state[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

void PostKey(HWND dialog, const TKeyChord& key) {
  HWND focus = GetFocus();
  HWND target = focus && IsChild(dialog, focus) ? focus : dialog;
  if (key.key == TKey::Character) {
    const WPARAM letter = static_cast<WPARAM>(key.character - 'A' + 'a');
    // The context bit says Alt is down.
    PostMessageW(target, key.alt ? WM_SYSCHAR : WM_CHAR, letter, key.alt ? 0x20000001 : 1);
    return;
  }
  const WORD codes[] = {0,        VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN, VK_HOME,  VK_END,
                        VK_PRIOR, VK_NEXT, VK_SPACE, VK_RETURN, VK_TAB,  VK_ESCAPE};
  const WORD code = codes[static_cast<int>(key.key)];
  HoldShift(key.shift);
  PostMessageW(target, WM_KEYDOWN, code, 1);
  PostMessageW(target, WM_KEYUP, code, 0xC0000001);
}

// What the typing timer works on.
struct TTyping {
  TRecordingDialog* dialog = nullptr;
  HWND window = nullptr;
  std::vector<TKeyChord> keys;
  std::size_t next = 0;
  int focus = -1;
  UINT_PTR timer = 0;
};
TTyping typing;

void CALLBACK TypeNext(HWND, UINT, UINT_PTR timer, DWORD) {
  HoldShift(false);
  if (typing.dialog->ended || typing.next == typing.keys.size()) {
    KillTimer(nullptr, timer);
    HWND focus = GetFocus();
    typing.focus = typing.dialog->ended || !focus ? 0 : GetDlgCtrlID(focus);
    if (!typing.dialog->ended) PostKey(typing.window, TKeyChord{TKey::Escape});
    return;
  }
  PostKey(typing.window, typing.keys[typing.next++]);
}

class NativeDialogKeysTest : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(NativeDialogKeysTest, AreTheTablesOnTheSystemsDialogManager) {
  const DialogKeyCase& c = GetParam();
  TRecordingDialog dialog(c.dialog);
  typing = TTyping{&dialog, nullptr, c.keys, 0, -1, 0};
  const int result = WithDialog(
      [](HWND window) {
        typing.window = window;
        typing.timer = SetTimer(nullptr, 0, 10, TypeNext);
      },
      [&] { return dialog.Execute(); });
  // A key that ended the run leaves no control with the focus, nor a turn for the timer.
  KillTimer(nullptr, typing.timer);
  HoldShift(false);
  if (typing.focus < 0 && dialog.ended) typing.focus = 0;
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(typing.focus, c.focus);
  EXPECT_EQ(dialog.commands, c.commands);
}

INSTANTIATE_TEST_SUITE_P(Table, NativeDialogKeysTest, ::testing::ValuesIn(DialogKeyCases()),
                         [](const ::testing::TestParamInfo<DialogKeyCase>& param) {
                           return DialogKeyCaseName(param.param);
                         });

}  // namespace
