#pragma once
// Windows' own headers, for the driver's sources, which include the driver interface and no API
// header beyond its plain types: the system's names (GetSystemMetrics, MessageBox, FindResource
// ...) are the system's here. The system constants windef.h defines come again in the system's
// headers with the same values, and inside them the second definition passes without a warning.

#include "platform/windef.h"

#include <windows.h>
#include <windowsx.h>

// windows.h makes the cursor and resource type numbers resource-name pointers; the API's
// functions take them as the numbers windef.h gives.
#undef IDC_ARROW
#define IDC_ARROW 32512
#undef IDC_WAIT
#define IDC_WAIT 32514
#undef RT_BITMAP
#define RT_BITMAP 2
#undef RT_ICON
#define RT_ICON 3
#undef RT_MENU
#define RT_MENU 4
#undef RT_DIALOG
#define RT_DIALOG 5
#undef RT_STRING
#define RT_STRING 6
#undef RT_ACCELERATOR
#define RT_ACCELERATOR 9
#undef RT_GROUP_ICON
#define RT_GROUP_ICON 14
#undef RT_VERSION
#define RT_VERSION 16

#include <string>
#include <string_view>

#include "platform/native.h"

// UTF-8, the program's narrow text, to and from the UTF-16 of the system's W functions. Bytes
// that are no UTF-8 become U+FFFD.
std::wstring WideText(std::string_view text);
std::string NarrowText(std::wstring_view text);

inline HWND HwndOf(THandle handle) {
  return reinterpret_cast<HWND>(handle);
}

inline THandle HandleOf(HWND hwnd) {
  return reinterpret_cast<THandle>(hwnd);
}

inline HDC HdcOf(TDCHandle surface) {
  return reinterpret_cast<HDC>(surface);
}

inline TDCHandle SurfaceOf(HDC dc) {
  return reinterpret_cast<TDCHandle>(dc);
}
