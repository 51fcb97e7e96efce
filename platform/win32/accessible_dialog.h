#pragma once
// A window with a description of the program's, as screen readers see it: the system's own
// MSAA object for its client area, which leads into its controls, answering the program's
// description for itself. A dialog whose texts label one another is described by what they say,
// in reading order, each label with what it labels ("This session. You won: 2. Drawn: 0. ..."),
// as the dialog reads on Linux; the frame by what the program tells (its level).

#include <functional>
#include <string>

#include "platform/win32/win32.h"

#include <oleacc.h>

// The system's object for `hwnd`'s client area, described by what `description` gives when a
// reader asks; null when the system has none.
IAccessible* NewDescribedObject(HWND hwnd, std::function<std::wstring()> description);

// Gives `dialog` its description, read afresh whenever a reader asks for it.
void DescribeDialog(HWND dialog);
