#pragma once
// What the backend's window procedures need of a window object beyond its public members. The
// window classes name TWindowWidget as their friend for this.

#include "platform/win32/win32.h"
#include "platform/window.h"

class TWindowWidget {
 public:
  static void SetHandle(TWindow& window, THandle handle) { window.handle_ = handle; }
  // The element's background was cleared for the coming paint.
  static void MarkErased(TWindow& window) { window.eraseRequested_ = true; }
  static void Paint(TWindow& window, TDC& dc, const TRect& rect) { window.DispatchPaint(dc, rect); }

  // The window procedure of the program's own windows; a frame's messages go through
  // FrameMessage first.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// The class of the program's plain windows and frames, registered on first use.
const wchar_t* WindowClassName();

// Handles the messages only a frame has; true with `result` set when it did.
bool FrameMessage(TWindow& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT& result);

// The window property under which a window keeps the cursor SetCursor gave it.
inline constexpr wchar_t kCursorProperty[] = L"Brisol.Cursor";
