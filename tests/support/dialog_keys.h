#pragma once
// The dialog keys, one table for every dialog manager: the window layer's on the null driver (on
// both builds) and the system's own on Windows. Each case sends keys to a dialog of
// dialogs/keys.rc, one after the other as a person types them, and says which control has the
// focus afterwards, which commands the keys sent, and the value the run ended with (Escape ends
// a run the keys left open).

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/windef.h"
#include "platform/windowing/driver.h"

inline constexpr unsigned kKeysDialog = 100;
inline constexpr unsigned kNothingToFocusDialog = 101;
// The controls of kKeysDialog.
inline constexpr int kNameText = 10;
inline constexpr int kGo = 11;
inline constexpr int kStop = 12;
inline constexpr int kPlain = 14;

// The dialogs of dialogs/keys.rc as a module of their own.
inline const TModule& KeysModule() {
  static const std::vector<std::uint8_t> image = [] {
    std::ifstream file(BRISOL_DIALOG_TEST_RES, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
  }();
  static const TModule module(image, BRISOL_DIALOG_TEST_RES);
  return module;
}

// A dialog of KeysModule() that notes the commands it gets, but for the two that end it, and
// its end.
class TRecordingDialog : public TDialog {
 public:
  explicit TRecordingDialog(unsigned id)
      : TDialog(nullptr, id, const_cast<TModule*>(&KeysModule())) {}
  bool HandleCommand(unsigned id) override {
    if (id != IDOK && id != IDCANCEL) commands.push_back(id);
    return TDialog::HandleCommand(id);
  }
  void Destroy(int retVal) override {
    ended = true;
    TDialog::Destroy(retVal);
  }
  std::vector<unsigned> commands;
  bool ended = false;
};

struct DialogKeyCase {
  const char* name;
  unsigned dialog;
  std::vector<TKeyChord> keys;
  int focus;  // the id of the control with the focus after the keys; 0 when the run has ended
  std::vector<unsigned> commands;  // besides the one that ended the run
  int result;
};

inline TKeyChord Plain(TKey key) {
  return TKeyChord{key};
}
inline TKeyChord Shifted(TKey key) {
  return TKeyChord{key, 0, true};
}
inline TKeyChord Alt(char letter) {
  return TKeyChord{TKey::Character, letter, false, false, true};
}
inline TKeyChord Letter(char letter) {
  return TKeyChord{TKey::Character, letter};
}

inline const std::vector<DialogKeyCase>& DialogKeyCases() {
  static const std::vector<DialogKeyCase> cases = {
      // The dialog opens with the focus on its first tab stop.
      {"FirstTabStopHasTheFocus", kKeysDialog, {}, kGo, {}, IDCANCEL},
      // Tab goes from tab stop to tab stop in template order, past a hidden button and one
      // without a tab stop, and round; Shift+Tab goes back.
      {"TabGoesToTheNextTabStop", kKeysDialog, {Plain(TKey::Tab)}, kStop, {}, IDCANCEL},
      {"TabSkipsTheHiddenAndTheUnstopped",
       kKeysDialog,
       {Plain(TKey::Tab), Plain(TKey::Tab)},
       IDOK,
       {},
       IDCANCEL},
      {"TabGoesRound",
       kKeysDialog,
       {Plain(TKey::Tab), Plain(TKey::Tab), Plain(TKey::Tab), Plain(TKey::Tab)},
       kGo,
       {},
       IDCANCEL},
      {"ShiftTabGoesBack", kKeysDialog, {Shifted(TKey::Tab)}, IDCANCEL, {}, IDCANCEL},
      // The arrows stay within the group the focus is in, the hidden button left out and the
      // one without a tab stop in.
      {"RightGoesToTheNextInTheGroup", kKeysDialog, {Plain(TKey::Right)}, kStop, {}, IDCANCEL},
      {"DownPassesTheHiddenOne",
       kKeysDialog,
       {Plain(TKey::Down), Plain(TKey::Down)},
       kPlain,
       {},
       IDCANCEL},
      {"LeftGoesRoundTheGroup", kKeysDialog, {Plain(TKey::Left)}, kPlain, {}, IDCANCEL},
      {"UpStaysInTheGroup",
       kKeysDialog,
       {Plain(TKey::Tab), Plain(TKey::Tab), Plain(TKey::Up)},
       IDCANCEL,
       {},
       IDCANCEL},
      // Enter and Space press the button with the focus, Enter the default one when that is it.
      {"ReturnPressesTheFocusedButton",
       kKeysDialog,
       {Plain(TKey::Tab), Plain(TKey::Return)},
       kStop,
       {kStop},
       IDCANCEL},
      {"SpacePressesTheFocusedButton", kKeysDialog, {Plain(TKey::Space)}, kGo, {kGo}, IDCANCEL},
      {"ReturnOnTheDefaultButtonIsOk",
       kKeysDialog,
       {Plain(TKey::Tab), Plain(TKey::Tab), Plain(TKey::Return)},
       0,
       {},
       IDOK},
      {"EscapeIsCancel", kKeysDialog, {Plain(TKey::Escape)}, 0, {}, IDCANCEL},
      // A button's mnemonic presses it, with Alt or alone; a text's gives the focus to the tab
      // stop after it; a letter no control has does nothing.
      {"AltWithAButtonsLetterPressesIt", kKeysDialog, {Alt('S')}, kStop, {kStop}, IDCANCEL},
      {"ALetterAlonePressesItsButtonToo", kKeysDialog, {Letter('P')}, kPlain, {kPlain}, IDCANCEL},
      {"ATextsLetterFocusesTheTabStopAfterIt",
       kKeysDialog,
       {Plain(TKey::Tab), Alt('N')},
       kGo,
       {},
       IDCANCEL},
      {"AHiddenButtonsLetterDoesNothing", kKeysDialog, {Alt('H')}, kGo, {}, IDCANCEL},
      {"ALetterOfNoControlDoesNothing", kKeysDialog, {Alt('Z')}, kGo, {}, IDCANCEL},
      // With no control that takes the focus and no default button, Enter is OK.
      {"ReturnWithNoDefaultIsOk", kNothingToFocusDialog, {Plain(TKey::Return)}, 0, {}, IDOK},
  };
  return cases;
}

// Names a case in a test's name.
inline std::string DialogKeyCaseName(const DialogKeyCase& c) {
  return c.name;
}
