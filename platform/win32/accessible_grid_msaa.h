#pragma once
// A grid window to MSAA: a table named by the grid ("Board") whose simple children 1 to N are its
// cells, row by row, each
// with role cell, its name ("column 4, row 4: green ring"), the default action "Press" (the
// press is posted to the window) and its place on the screen; the focus cell is the table's
// focus while the board has the keyboard. Beside it, the grid's announcer: an alert whose name
// is the last announcement, reached under its own object id.

#include <memory>

#include "platform/win32/accessible_state.h"

#include <oleacc.h>

// The object id under which a grid window answers with its announcer.
inline constexpr LONG kAnnouncerObjectId = 1;

IAccessible* NewGridAccessible(std::shared_ptr<TAccessibleState> state);
IAccessible* NewAnnouncerAccessible(std::shared_ptr<TAccessibleState> state);
