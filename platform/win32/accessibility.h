#pragma once
// The window layer's grid model (TAccessibleGrid) as Windows' screen readers see it: a grid
// element answers WM_GETOBJECT with an MSAA object (a table of named cells with a default
// action, for OBJID_CLIENT) and a UI Automation provider (a data grid of data items, for
// UiaRootObjectId), and what the window layer tells (TAccessibleEvent) reaches both as events.
// The element's window procedure hands its messages to AccessibilityMessage first; the
// driver's TellAccessibility calls TellAccessibility here.

#include <string>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// The grid `hwnd` is, or null: the window layer's, through the element's events. Called on the
// window's thread only.
TAccessibleGrid* AccessibleGridOf(HWND hwnd);

// Handles WM_GETOBJECT and the messages by which tools' calls reach the window's thread; true
// with `result` set when it did.
bool AccessibilityMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Tells the tools listening of a change of the grid `hwnd` (see TAccessibleEvent).
void TellAccessibility(HWND hwnd, TAccessibleEvent event, int index, const std::string& text);

// While it lives, a message box the thread shows tells screen readers its text when it is
// activated, as an alert of the box's text control: the system's box is read only by a reader
// that walks into it, and one that follows events hears the focus on its button alone.
class TBoxAlert {
 public:
  TBoxAlert();
  ~TBoxAlert();
  TBoxAlert(const TBoxAlert&) = delete;
  TBoxAlert& operator=(const TBoxAlert&) = delete;

 private:
  HHOOK hook_;
};
