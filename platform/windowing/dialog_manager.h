#pragma once
// The window layer's dialog manager, for the drivers without one of their own: it makes a
// laid-out dialog's controls inside its element, gives the first tab stop the focus as the
// dialog shows, and routes the dialog's keys as the system's dialog manager does:
// - Tab and Shift+Tab move to the next and the previous tab stop;
// - the arrow keys move to the next and the previous control of the group the focus is in (a
//   run of controls from one that starts a group up to the next that does);
// - Enter presses the push button with the focus, else the default push button, else sends
//   IDOK; Space presses the push button with the focus; Escape sends IDCANCEL;
// - a mnemonic, Alt with its letter or the letter alone, presses its push button, or gives the
//   focus to the first tab stop after its text.
// Only visible controls take the focus or answer a mnemonic.

#include <functional>
#include <string>
#include <vector>

#include "platform/windowing/dialog_layout.h"
#include "platform/windowing/dialog_texts.h"

class TDialogManager {
 public:
  // Makes `layout`'s controls inside the dialog element `dialog`.
  TDialogManager(THandle dialog, TDialogLayout layout);

  // The element of the control `id`, or null.
  THandle Item(int id) const;
  // Gives the first tab stop the focus.
  void FocusFirst() const;
  // The control with the keyboard, or the dialog when none of them has it.
  THandle Focus() const;
  // A key on the dialog: true when it was one of the dialog's keys. The commands it sends go to
  // `command`.
  bool Key(const TKeyChord& key, const std::function<void(unsigned)>& command) const;
  // What describes the dialog to assistive tools, from its texts as they are now
  // (TDialogTexts::Description).
  std::string Description() const;

 private:
  struct TControl {
    TLaidControl laid;
    THandle handle = nullptr;
  };

  int FocusIndex() const;
  bool TakesFocus(int index) const;
  bool IsPushButton(int index) const;
  // The next control from `from` (-1: from before the first) that passes `wanted`, going
  // forward or back and round, within [first, last); -1 when there is none.
  int Next(int from, bool forward, int first, int last,
           bool (TDialogManager::*wanted)(int) const) const;
  bool IsTabStop(int index) const;
  // Presses the button `letter` marks, or focuses the tab stop after the text it marks; false
  // when no visible control has it.
  bool Mnemonic(char letter, const std::function<void(unsigned)>& command) const;
  void MoveFocus(int index) const;
  void Press(int index, const std::function<void(unsigned)>& command) const;

  THandle dialog_;
  std::vector<TControl> controls_;
  // The texts among the controls, and how they read, from their places.
  std::vector<int> texts_;
  TDialogTexts reading_{{}};
};
