#include "platform/win32/dpi.h"

#include <algorithm>

#include "platform/core/whole_scale.h"

namespace {

constexpr unsigned kDesignDpi = 96;
// The factor a top-level window was last fitted for.
constexpr wchar_t kScaleProperty[] = L"Brisol.Scale";

// Windows 10's per-monitor functions, looked up so that the program still starts on a system
// without them (where it is at the system's DPI everywhere).
struct DpiFunctions {
  UINT(WINAPI* forWindow)(HWND) = nullptr;
  UINT(WINAPI* forSystem)() = nullptr;
  BOOL(WINAPI* adjustForDpi)(LPRECT, DWORD, BOOL, DWORD, UINT) = nullptr;
};

const DpiFunctions& Functions() {
  static const DpiFunctions functions = [] {
    DpiFunctions found;
    if (HMODULE user = GetModuleHandleW(L"user32.dll")) {
      // The system hands back untyped entry points; each is called with its own signature.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
      found.forWindow =
          reinterpret_cast<decltype(found.forWindow)>(GetProcAddress(user, "GetDpiForWindow"));
      found.forSystem =
          reinterpret_cast<decltype(found.forSystem)>(GetProcAddress(user, "GetDpiForSystem"));
      found.adjustForDpi = reinterpret_cast<decltype(found.adjustForDpi)>(
          GetProcAddress(user, "AdjustWindowRectExForDpi"));
#pragma GCC diagnostic pop
    }
    return found;
  }();
  return functions;
}

unsigned SystemDpi() {
  if (Functions().forSystem) return Functions().forSystem();
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<unsigned>(dpi) : kDesignDpi;
}

unsigned DpiOf(HWND hwnd) {
  const unsigned dpi = Functions().forWindow ? Functions().forWindow(hwnd) : 0;
  return dpi ? dpi : SystemDpi();
}

// The width and height the border, caption and menu bar of `hwnd` add to a client area at `dpi`.
SIZE NonClientSize(HWND hwnd, unsigned dpi) {
  RECT area{0, 0, 0, 0};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  const BOOL menu = GetMenu(hwnd) != nullptr;
  if (Functions().adjustForDpi)
    Functions().adjustForDpi(&area, style, menu, exStyle, dpi);
  else
    AdjustWindowRectEx(&area, style, menu, exStyle);
  return SIZE{area.right - area.left, area.bottom - area.top};
}

void Resize(HWND hwnd, int scale, SIZE client, unsigned dpi, const POINT* at) {
  SetPropW(hwnd, kScaleProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(scale)));
  const SIZE frame = NonClientSize(hwnd, dpi);
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0 : SWP_NOMOVE);
  SetWindowPos(hwnd, nullptr, at ? at->x : 0, at ? at->y : 0, client.cx * scale + frame.cx,
               client.cy * scale + frame.cy, flags);
}

// The factor for `dpi` dots per inch.
int ScaleForDpi(unsigned dpi) {
  return WholeScale(static_cast<double>(dpi) / kDesignDpi);
}

int FloorDiv(int value, int by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

}  // namespace

int WindowScale(HWND hwnd) {
  const HWND top = GetAncestor(hwnd, GA_ROOT);
  const auto scale = reinterpret_cast<INT_PTR>(GetPropW(top ? top : hwnd, kScaleProperty));
  return scale > 0 ? static_cast<int>(scale) : 1;
}

RECT ScaleDrawing(HDC dc, int scale, const RECT& device) {
  if (scale == 1) return device;
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1, 1, nullptr);
  SetViewportExtEx(dc, scale, scale, nullptr);
  // Whole pictures are copied pixel for pixel, each a scale-by-scale square.
  SetStretchBltMode(dc, COLORONCOLOR);
  return RECT{FloorDiv(device.left, scale), FloorDiv(device.top, scale),
              -FloorDiv(-device.right, scale), -FloorDiv(-device.bottom, scale)};
}

POINT LogicalPoint(HWND hwnd, LPARAM lParam) {
  const int scale = WindowScale(hwnd);
  return POINT{FloorDiv(GET_X_LPARAM(lParam), scale), FloorDiv(GET_Y_LPARAM(lParam), scale)};
}

RECT DeviceRect(HWND hwnd, const RECT& logical) {
  const int scale = WindowScale(hwnd);
  return RECT{logical.left * scale, logical.top * scale, logical.right * scale,
              logical.bottom * scale};
}

void FitFrameToScale(HWND hwnd, int width, int height) {
  const unsigned dpi = DpiOf(hwnd);
  const int scale = ScaleForDpi(dpi);
  // At the DPI the program's metrics came from, and at the factor 1, its size stands as it is.
  if (scale == 1 && dpi == SystemDpi()) return;
  const SIZE asked = NonClientSize(hwnd, SystemDpi());
  Resize(hwnd, scale, SIZE{std::max(0L, width - asked.cx), std::max(0L, height - asked.cy)}, dpi,
         nullptr);
}

void ForgetScale(HWND hwnd) {
  RemovePropW(hwnd, kScaleProperty);
}

void FollowDpiChange(HWND hwnd, unsigned dpi, const RECT& suggested) {
  const int old = WindowScale(hwnd);
  RECT area{};
  GetClientRect(hwnd, &area);
  const SIZE client{area.right / old, area.bottom / old};
  const POINT at{suggested.left, suggested.top};
  const int scale = ScaleForDpi(dpi);
  Resize(hwnd, scale, client, dpi, &at);
  // Whatever the border and the menu bar came to at the new DPI, the client area is the
  // board's.
  GetClientRect(hwnd, &area);
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  const int dx = client.cx * scale - area.right;
  const int dy = client.cy * scale - area.bottom;
  if (dx || dy)
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd, nullptr, TRUE);
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    InvalidateRect(child, nullptr, TRUE);
}
