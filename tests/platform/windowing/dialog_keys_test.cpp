// The window layer's dialog manager on the null driver, which has none of its own: the dialog
// keys of the shared table (the Windows build runs the same table on the system's dialog
// manager too), and what a close request does with and without a close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/null/null_display.h"
#include "tests/support/dialog_keys.h"

namespace {

// The id of the control of `dialog` with the keyboard, 0 for none.
int FocusedId(const TDialog& dialog) {
  for (THandle control : null_display::Controls(dialog.GetHandle()))
    if (null_display::Focused(control)) return null_display::ControlOf(control).id;
  return 0;
}

class DialogKeysTest : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(DialogKeysTest, SendWhatTheSystemsDialogsSend) {
  const DialogKeyCase& c = GetParam();
  TRecordingDialog dialog(c.dialog);
  int focus = -1;
  null_display::Post([&] {
    for (const TKeyChord& key : c.keys)
      if (!dialog.ended) null_display::Key(key);
    focus = dialog.ended ? 0 : FocusedId(dialog);
    if (!dialog.ended) null_display::Key(TKeyChord{TKey::Escape});
  });
  EXPECT_EQ(dialog.Execute(), c.result);
  EXPECT_EQ(focus, c.focus);
  EXPECT_EQ(dialog.commands, c.commands);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogKeysTest, ::testing::ValuesIn(DialogKeyCases()),
                         [](const ::testing::TestParamInfo<DialogKeyCase>& param) {
                           return DialogKeyCaseName(param.param);
                         });

// The caption's close button is Cancel where the dialog has one (its system menu), and nothing
// where it has none.
TEST(DialogClose, IsCancelOnlyWithACloseButton) {
  TRecordingDialog keys(kKeysDialog);
  null_display::Post([&] { EXPECT_FALSE(null_display::Close(keys.GetHandle())); });
  EXPECT_EQ(keys.Execute(), IDCANCEL);

  TRecordingDialog nothing(kNothingToFocusDialog);
  bool stillUp = false;
  null_display::Post([&] {
    null_display::Close(nothing.GetHandle());
    stillUp = !nothing.ended;
    null_display::Key(TKeyChord{TKey::Return});
  });
  EXPECT_EQ(nothing.Execute(), IDOK);
  EXPECT_TRUE(stillUp);
}

}  // namespace
