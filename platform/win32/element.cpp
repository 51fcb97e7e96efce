#include "platform/win32/element.h"

#include <vector>

#include "platform/win32/accessibility.h"
#include "platform/win32/dpi.h"
#include "platform/win32/keys.h"
#include "platform/win32/message_loop.h"

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

const wchar_t* WindowClassName() {
  static const wchar_t* const name = [] {
    static constexpr wchar_t kName[] = L"BrisolWindow";
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW));
    // What the system itself clears, in the 3-D face colour.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kName;
    RegisterClassExW(&windowClass);
    return kName;
  }();
  return name;
}

void UpdatePopup(TElementEvents& events, HMENU popup) {
  std::vector<unsigned> ids;
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(popup, static_cast<UINT>(i), TRUE, &info)) continue;
    if ((info.fType & MFT_SEPARATOR) || info.hSubMenu) continue;
    ids.push_back(info.wID);
  }
  events.MenuOpening(ids);
}

// The messages only a frame has; true with `result` set when it handled one.
bool FrameMessage(ElementData& data, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT& result) {
  switch (message) {
    case WM_SIZE:
      FitClient(hwnd);
      return false;
    case WM_SETFOCUS:
      // The keyboard goes to a client that takes it.
      if (data.client && DataOf(data.client) && DataOf(data.client)->takesKeys) {
        SetFocus(data.client);
        result = 0;
        return true;
      }
      return false;
    case WM_COMMAND:
      // From the menu (0) or an accelerator (1); a control's notice has its window in lParam.
      if (lParam != 0) return false;
      data.events->Command(LOWORD(wParam));
      result = 0;
      return true;
    case WM_INITMENUPOPUP:
      // The system menu's items are the system's.
      if (HIWORD(lParam)) return false;
      UpdatePopup(*data.events, reinterpret_cast<HMENU>(wParam));
      result = 0;
      return true;
    case WM_DPICHANGED:
      FollowDpiChange(hwnd, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
    case WM_CLOSE:
      // Closing hides the frame; the main window's closing ends the run, and the application
      // destroys it afterwards.
      if (data.events->CloseRequested()) ShowWindow(hwnd, SW_HIDE);
      result = 0;
      return true;
    default:
      return false;
  }
}

// The element is gone: its system objects go with it.
void Release(HWND hwnd, ElementData* data) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  ForgetScale(hwnd);
  RemovePropW(hwnd, kCursorProperty);
  if (auto* accelerators = static_cast<HACCEL>(RemovePropW(hwnd, kAcceleratorProperty)))
    DestroyAcceleratorTable(accelerators);
  for (const wchar_t* property : {kBigIconProperty, kSmallIconProperty}) {
    if (auto* icon = static_cast<HICON>(RemovePropW(hwnd, property))) DestroyIcon(icon);
  }
  if (data && data->events) data->events->Destroyed();
  delete data;
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  ElementData* data = DataOf(hwnd);
  LRESULT result = 0;
  // Screen readers' questions and requests, and the end of what they were told of the element.
  if (AccessibilityMessage(hwnd, message, wParam, lParam, result)) return result;
  if (message == WM_NCDESTROY) {
    Release(hwnd, data);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (!data || !data->events) return DefWindowProcW(hwnd, message, wParam, lParam);
  TElementEvents& events = *data->events;

  if (data->frame && FrameMessage(*data, hwnd, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(hwnd, &paint);
      const RECT area = ScaleDrawing(dc, WindowScale(hwnd), paint.rcPaint);
      events.Paint(SurfaceOf(dc), TRect(area.left, area.top, area.right, area.bottom));
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      if (data->takesKeys) SetFocus(hwnd);
      const POINT at = LogicalPoint(hwnd, lParam);
      events.MouseDown(TPoint{at.x, at.y});
      return 0;
    }
    case WM_KEYDOWN:
      if (data->takesKeys && events.Key(ChordOfKey(wParam))) return 0;
      break;
    case WM_COMMAND:
      // A control of the window's pressed.
      if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        events.Command(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      events.Focus(message == WM_SETFOCUS);
      break;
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
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

ElementData* DataOf(HWND hwnd) {
  if (!hwnd || GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Procedure))
    return nullptr;
  return reinterpret_cast<ElementData*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

TAccessibleGrid* AccessibleGridOf(HWND hwnd) {
  ElementData* data = DataOf(hwnd);
  return data && data->events ? data->events->Grid() : nullptr;
}

HWND CreateElementWindow(const TElementAttr& attr, TElementEvents& events) {
  HWND parent = HwndOf(attr.parent);
  const bool topLevel = attr.kind != TElementAttr::Kind::Child;
  const int width = attr.rect.Width();
  const int height = attr.rect.Height();
  auto* data = new ElementData{
      &events, attr.kind == TElementAttr::Kind::Frame, attr.takesKeys, nullptr, width, height};
  DWORD style = 0;
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int w = width > 0 ? width : CW_USEDEFAULT;
  int h = height > 0 ? height : CW_USEDEFAULT;
  if (topLevel) {
    // Shown by Show, in the state the application asks for; always a top-level window, owned by
    // its owner's.
    style = attr.systemStyle & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD);
    if (attr.kind == TElementAttr::Kind::Popup) style = WS_POPUP | WS_BORDER;
    if (parent) parent = GetAncestor(parent, GA_ROOT);
    if (attr.placed) x = attr.rect.left, y = attr.rect.top;
  } else if (parent) {
    // A child shows with its parent; a window of its own waits for Show.
    style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    x = attr.rect.left;
    y = attr.rect.top;
    w = width > 0 ? width : 0;
    h = height > 0 ? height : 0;
  } else {
    style = WS_OVERLAPPEDWINDOW;
  }
  return CreateWindowExW(0, WindowClassName(), WideText(attr.title).c_str(), style, x, y, w, h,
                         parent, nullptr, GetModuleHandleW(nullptr), data);
}

HWND CreateControlWindow(HWND parent, const TControlAttr& attr) {
  const bool button = attr.kind == TControlKind::PushButton ||
                      attr.kind == TControlKind::MenuBarItem || attr.kind == TControlKind::MenuItem;
  DWORD style = WS_CHILD | (attr.visible ? WS_VISIBLE : 0);
  if (button) {
    style |=
        (attr.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (attr.focusable ? WS_TABSTOP : 0);
  } else if (attr.kind == TControlKind::Text) {
    style |= attr.align == TAlign::Centre  ? SS_CENTER
             : attr.align == TAlign::Right ? SS_RIGHT
                                           : SS_LEFT;
    if (!attr.mnemonics) style |= SS_NOPREFIX;
  } else if (attr.kind == TControlKind::EtchedLine || attr.kind == TControlKind::MenuSeparator) {
    style |= SS_ETCHEDFRAME;
  }
  return CreateWindowExW(0, button ? L"BUTTON" : L"STATIC", WideText(attr.text).c_str(), style,
                         attr.rect.left, attr.rect.top, attr.rect.Width(), attr.rect.Height(),
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(attr.id & 0xFFFF)),
                         GetModuleHandleW(nullptr), nullptr);
}

void FitClient(HWND frame) {
  ElementData* data = DataOf(frame);
  if (!data || !data->client) return;
  RECT area{};
  GetClientRect(frame, &area);
  MoveWindow(data->client, 0, 0, area.right, area.bottom, TRUE);
}
