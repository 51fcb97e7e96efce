#pragma once
// Dialogs through the system's dialog manager: the template's bytes go to
// DialogBoxIndirectParamW (modal) or CreateDialogIndirectParamW (made hidden), so dialog units,
// the template's font, the default button, Tab, Enter and Escape are Windows' own.

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

HWND CreateDialogWindow(HWND owner, const TDialogSource& source, TElementEvents& events);
int RunDialogWindow(HWND owner, const TDialogSource& source, TElementEvents& events);

// Detaches the events of a dialog made here; false for any other window.
bool DetachDialog(HWND hwnd);
