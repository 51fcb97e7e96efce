#pragma once
// The static text controls of a dialog as screen readers see them: static text (MSAA's role)
// named by the text as shown, mnemonic marks and line breaks left out. One with another text
// control directly to its left on the same line, such as a number beside "You won:", belongs to
// that label and reads with it: "You won: 2". Icons and frames stay the system's.

#include <vector>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// Gives `dialog`'s text controls these names, once the controls exist: `texts` says, for each
// control in template order, whether it is a text and which control labels it.
void PresentDialogTexts(HWND dialog, const std::vector<TDialogText>& texts);
