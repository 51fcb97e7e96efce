#pragma once
// The Win32 driver's view of the system: Windows' headers (the system services' own), the
// window macros of windowsx.h, and the handles the driver gives out as the window layer's.

#include "platform/windows/system_headers.h"

#include <windowsx.h>

#include "platform/native.h"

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
