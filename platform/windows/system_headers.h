#pragma once
// Windows' own headers, for the sources of the Windows system services and the Win32 driver,
// after the API's windef.h. Those sources include no API header that declares a name of the
// system's (GetSystemMetrics, MessageBox, FindResource ...), so the names here are the system's
// own.

#include "platform/windef.h"

// windows.h makes the cursor and resource-type ids resource-name pointers, the raster operation
// a DWORD and FVIRTKEY its TRUE; the program takes them as the numbers windef.h gives. Those are
// put aside while the system's headers are read, so that they define theirs without meeting
// ours, and are given back after them. Every other constant the system defines exactly as
// windef.h does.
#pragma push_macro("IDC_ARROW")
#pragma push_macro("IDC_WAIT")
#pragma push_macro("RT_BITMAP")
#pragma push_macro("RT_ICON")
#pragma push_macro("RT_MENU")
#pragma push_macro("RT_DIALOG")
#pragma push_macro("RT_STRING")
#pragma push_macro("RT_ACCELERATOR")
#pragma push_macro("RT_GROUP_ICON")
#pragma push_macro("RT_VERSION")
#pragma push_macro("SRCCOPY")
#pragma push_macro("FVIRTKEY")
#undef IDC_ARROW
#undef IDC_WAIT
#undef RT_BITMAP
#undef RT_ICON
#undef RT_MENU
#undef RT_DIALOG
#undef RT_STRING
#undef RT_ACCELERATOR
#undef RT_GROUP_ICON
#undef RT_VERSION
#undef SRCCOPY
#undef FVIRTKEY

#include <windows.h>

#pragma pop_macro("IDC_ARROW")
#pragma pop_macro("IDC_WAIT")
#pragma pop_macro("RT_BITMAP")
#pragma pop_macro("RT_ICON")
#pragma pop_macro("RT_MENU")
#pragma pop_macro("RT_DIALOG")
#pragma pop_macro("RT_STRING")
#pragma pop_macro("RT_ACCELERATOR")
#pragma pop_macro("RT_GROUP_ICON")
#pragma pop_macro("RT_VERSION")
#pragma pop_macro("SRCCOPY")
#pragma pop_macro("FVIRTKEY")

#include <string>
#include <string_view>

// UTF-8, the program's narrow text, to and from the UTF-16 of the system's W functions. Bytes
// that are no UTF-8 become U+FFFD.
std::wstring WideText(std::string_view text);
std::string NarrowText(std::wstring_view text);
