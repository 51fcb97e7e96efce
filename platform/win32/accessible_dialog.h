#pragma once
// A dialog as screen readers see it: the system's own MSAA object for its client area, which
// leads into its controls, with a description of the program's when its texts label one
// another: what they say, in reading order, each label with what it labels ("This session. You
// won: 2. Drawn: 0. ..."), as the dialog reads on Linux.

#include "platform/win32/win32.h"

// Gives `dialog` its description, read afresh whenever a reader asks for it.
void DescribeDialog(HWND dialog);
