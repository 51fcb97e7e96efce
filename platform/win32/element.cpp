#include "platform/win32/element.h"

#include "platform/win32/accessibility.h"
#include "platform/win32/dpi.h"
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

// A key pressed with Shift, Ctrl or Alt is none of the window's own, but for Ctrl+Home and
// Ctrl+End.
TKey KeyOf(WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  if (control && !shift && !alt) {
    if (key == VK_HOME) return TKey::CtrlHome;
    if (key == VK_END) return TKey::CtrlEnd;
  }
  if (shift || control || alt) return TKey::Other;
  // The letter keys' codes are their capital letters.
  if (key >= 'A' && key <= 'Z') return LetterKey(static_cast<char>(key));
  switch (key) {
    case VK_LEFT:
      return TKey::Left;
    case VK_RIGHT:
      return TKey::Right;
    case VK_UP:
      return TKey::Up;
    case VK_DOWN:
      return TKey::Down;
    case VK_HOME:
      return TKey::Home;
    case VK_END:
      return TKey::End;
    case VK_PRIOR:
      return TKey::PageUp;
    case VK_NEXT:
      return TKey::PageDown;
    case VK_SPACE:
      return TKey::Space;
    case VK_RETURN:
      return TKey::Return;
    default:
      return TKey::Other;
  }
}

// A menu item offered to the command chain before its popup shows.
class TMenuItemEnabler : public TCommandEnabler {
 public:
  TMenuItemEnabler(unsigned id, HMENU menu) : TCommandEnabler(id), menu_(menu) {}
  void Enable(bool enable) override {
    EnableMenuItem(menu_, Id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
  }
  void SetCheck(int state) override {
    CheckMenuItem(menu_, Id, MF_BYCOMMAND | (state == Checked ? MF_CHECKED : MF_UNCHECKED));
  }

 private:
  HMENU menu_;
};

void UpdatePopup(TElementEvents& events, HMENU popup) {
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(popup, static_cast<UINT>(i), TRUE, &info)) continue;
    if ((info.fType & MFT_SEPARATOR) || info.hSubMenu) continue;
    TMenuItemEnabler ce(info.wID, popup);
    events.CommandEnable(ce);
  }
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
      if (data->takesKeys && events.Key(KeyOf(wParam))) return 0;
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
  auto* data = new ElementData{&events,        attr.kind == TElementAttr::Kind::Frame,
                               attr.takesKeys, nullptr,
                               attr.width,     attr.height};
  DWORD style = 0;
  int x = CW_USEDEFAULT;
  int w = attr.width > 0 ? attr.width : CW_USEDEFAULT;
  int h = attr.height > 0 ? attr.height : CW_USEDEFAULT;
  if (data->frame) {
    // Shown by Show, in the state the application asks for; always a top-level window.
    style = attr.style & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD);
  } else if (parent) {
    // A child shows with its parent; a window of its own waits for Show.
    style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    x = 0;
    w = attr.width > 0 ? attr.width : 0;
    h = attr.height > 0 ? attr.height : 0;
  } else {
    style = WS_OVERLAPPEDWINDOW;
  }
  HWND hwnd = CreateWindowExW(0, WindowClassName(), WideText(attr.title).c_str(), style, x, x, w, h,
                              parent, nullptr, GetModuleHandleW(nullptr), data);
  return hwnd;
}

void FitClient(HWND frame) {
  ElementData* data = DataOf(frame);
  if (!data || !data->client) return;
  RECT area{};
  GetClientRect(frame, &area);
  MoveWindow(data->client, 0, 0, area.right, area.bottom, TRUE);
}
