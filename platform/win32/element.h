#pragma once
// The elements of the program's own windows on Win32: windows of one class, whose procedure
// hands their input to the window layer's events for as long as they are attached.

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// What an element of the program's class carries, from its creation to its WM_NCDESTROY.
struct ElementData {
  TElementEvents* events;
  bool frame = false;
  bool takesKeys = false;
  HWND client = nullptr;  // a frame's client, which fills its client area
  int width = 0;          // the outer size the program asked for, 0 for the system's
  int height = 0;
};

// The element's data, null for a window of another class.
ElementData* DataOf(HWND hwnd);

HWND CreateElementWindow(const TElementAttr& attr, TElementEvents& events);
// A control of the window layer's, a system button or static inside `parent`.
HWND CreateControlWindow(HWND parent, const TControlAttr& attr);

// The client of `frame` fills its client area.
void FitClient(HWND frame);

// The window properties an element keeps its system objects under.
inline constexpr wchar_t kCursorProperty[] = L"Brisol.Cursor";
inline constexpr wchar_t kBigIconProperty[] = L"Brisol.BigIcon";
inline constexpr wchar_t kSmallIconProperty[] = L"Brisol.SmallIcon";
