#include "platform/window.h"

#include "platform/core/element_parent.h"
#include "platform/win32/dpi.h"
#include "platform/win32/window_access.h"

const wchar_t* WindowClassName() {
  static const wchar_t* const name = [] {
    static constexpr wchar_t kName[] = L"BrisolWindow";
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = TWindowWidget::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW));
    // Cleared only when a repaint asks for it (WM_ERASEBKGND), in the 3-D face colour.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kName;
    RegisterClassExW(&windowClass);
    return kName;
  }();
  return name;
}

LRESULT CALLBACK TWindowWidget::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* owner = reinterpret_cast<TWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!owner) return DefWindowProcW(hwnd, message, wParam, lParam);

  LRESULT result = 0;
  if (FrameMessage(*owner, hwnd, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      MarkErased(*owner);
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(hwnd, &paint);
      const RECT area = ScaleDrawing(dc, WindowScale(hwnd), paint.rcPaint);
      TDC context(SurfaceOf(dc));
      TWindowWidget::Paint(*owner, context, TRect(area.left, area.top, area.right, area.bottom));
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const POINT at = LogicalPoint(hwnd, lParam);
      owner->EvLButtonDown(static_cast<unsigned>(wParam), TPoint{at.x, at.y});
      return 0;
    }
    case WM_SETCURSOR:
      // The cursor SetCursor gave the window shows over its client area; over the rest, and for
      // a window without one, the system decides (asking the parent first).
      if (LOWORD(lParam) == HTCLIENT) {
        if (auto* cursor = static_cast<HCURSOR>(GetPropW(hwnd, kCursorProperty))) {
          ::SetCursor(cursor);
          return TRUE;
        }
      }
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      RemovePropW(hwnd, kCursorProperty);
      if (owner->GetHandle() == HandleOf(hwnd)) SetHandle(*owner, nullptr);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void SetElementParent(THandle element, THandle parent) {
  ::SetParent(HwndOf(element), HwndOf(parent));
}

bool TWindow::Create() {
  if (handle_) return true;
  THandle parent = parent_ ? parent_->GetHandle() : nullptr;
  if (parent_ && !parent) return false;
  THandle made = CreateHandle(parent);
  if (!made) return false;
  // A dialog's element may have set itself already, while it was being made.
  handle_ = made;
  // A new element is painted whole, on a cleared background.
  eraseRequested_ = true;
  SetupWindow();
  return true;
}

THandle TWindow::CreateHandle(THandle parent) {
  HWND parentHwnd = HwndOf(parent);
  // A child shows with its parent; a window of its own waits for Show.
  const DWORD style = parentHwnd ? WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS : WS_OVERLAPPEDWINDOW;
  const int x = parentHwnd ? 0 : CW_USEDEFAULT;
  const int w = Attr.W > 0 ? Attr.W : (parentHwnd ? 0 : CW_USEDEFAULT);
  const int h = Attr.H > 0 ? Attr.H : (parentHwnd ? 0 : CW_USEDEFAULT);
  HWND hwnd = CreateWindowExW(0, WindowClassName(), WideText(title_).c_str(), style, x, x, w, h,
                              parentHwnd, nullptr, GetModuleHandleW(nullptr), this);
  return HandleOf(hwnd);
}

void TWindow::Destroy(int retVal) {
  for (TWindow* child : children_) child->Destroy(retVal);
  if (!handle_) return;
  HWND hwnd = HwndOf(handle_);
  handle_ = nullptr;
  // The element forgets its object first, so nothing it sends while it goes reaches it.
  if (::IsWindow(hwnd)) {
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) ==
        reinterpret_cast<LONG_PTR>(&TWindowWidget::Procedure)) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    }
    DestroyWindow(hwnd);
  }
}

void TWindow::Show(int cmdShow) {
  if (!handle_) return;
  ShowWindow(HwndOf(handle_), cmdShow);
  UpdateWindow(HwndOf(handle_));
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!handle_) return;
  const RECT area = DeviceRect(HwndOf(handle_), RECT{rect.left, rect.top, rect.right, rect.bottom});
  ::InvalidateRect(HwndOf(handle_), &area, erase);
}

void TWindow::Invalidate(bool erase) {
  if (!handle_) return;
  ::InvalidateRect(HwndOf(handle_), nullptr, erase);
}

bool TWindow::SetCursor(TModule* module, unsigned resId) {
  if (!handle_ || module) return false;
  if (resId != IDC_ARROW && resId != IDC_WAIT) return false;
  HCURSOR cursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(resId));
  if (!cursor) return false;
  HWND hwnd = HwndOf(handle_);
  SetPropW(hwnd, kCursorProperty, cursor);
  // The pointer over the client area gets it now: the program may compute for a while without
  // dispatching the WM_SETCURSOR that would bring it.
  POINT pointer{};
  RECT client{};
  if (GetCursorPos(&pointer) && ScreenToClient(hwnd, &pointer) && GetClientRect(hwnd, &client) &&
      PtInRect(&client, pointer)) {
    ::SetCursor(cursor);
  }
  return true;
}

void TWindow::DispatchPaint(TDC& dc, const TRect& rect) {
  const bool erase = eraseRequested_;
  eraseRequested_ = false;
  TRect updateRect = rect;
  Paint(dc, erase, updateRect);
}
