#pragma once
// The program's elements as Windows' screen readers see them: a grid window answers
// WM_GETOBJECT with an MSAA object (a table of named cells with a default action, for
// OBJID_CLIENT) and a UI Automation provider (a data grid of data items, for UiaRootObjectId),
// and its changes and announcements reach both as events. The window procedure hands a grid
// window's messages to AccessibilityMessage first; the driver tells changes through
// TellAccessibility.

#include <string>

#include "platform/win32/accessible_grid.h"
#include "platform/win32/win32.h"

// The grid `hwnd` is, or null; given by the window layer. Called on the window's thread only.
TAccessibleGrid* AccessibleGridOf(HWND hwnd);
// The window is going: the window layer forgets what AccessibleGridOf made for it.
void ForgetAccessibleGrid(HWND hwnd);

// Handles WM_GETOBJECT and the messages by which tools' calls reach the window's thread; true
// with `result` set when it did.
bool AccessibilityMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Tells the tools listening of a change of the grid `hwnd` (see TAccessibleEvent).
void TellAccessibility(HWND hwnd, TAccessibleEvent event, int index, const std::string& text);
