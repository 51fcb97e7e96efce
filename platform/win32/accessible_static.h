#pragma once
// The static controls of a dialog as screen readers see them: static text (MSAA's role) named
// by the text as shown, mnemonic marks and line breaks left out. One with another text control
// directly to its left on the same line, such as a number beside "You won:", belongs to that
// label and reads with it: "You won: 2"; which labels which the window layer worked out from the
// template. An icon is a graphic and an etched line a separator,
// neither named. The dialog lists its controls in the order they are seen and is described by
// what its texts say when they label one another (accessible_dialog.h).

#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// Gives `dialog`'s controls these names and this order, and the dialog its description, once
// the controls exist: `texts` says, for each control in template order, whether it is a text,
// where the template puts it and which control labels it.
void PresentDialogTexts(HWND dialog, const std::vector<TDialogText>& texts);

// What describes `dialog` now (TDialogTexts::Description): what its texts say, in reading
// order, each label with what it labels, when one labels another.
std::wstring DialogDescription(HWND dialog);

// The dialog is going: what was kept of its texts goes too.
void ForgetDialogTexts(HWND dialog);
