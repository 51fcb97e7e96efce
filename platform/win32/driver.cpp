// The Win32 driver: the window layer's entry points on the Win32 API itself.
#include "platform/windowing/driver.h"

#include <algorithm>
#include <vector>

#include "platform/win32/accessibility.h"
#include "platform/win32/dialog_manager.h"
#include "platform/win32/dpi.h"
#include "platform/win32/element.h"
#include "platform/win32/frame_parts.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/win32.h"

// A DIB section that stays selected into a memory DC of its own, from which BitBlt copies it.
struct TDriverBitmap {
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
};

namespace {

void SetIconProperty(HWND hwnd, const wchar_t* property, WPARAM kind, HICON icon) {
  if (!icon) return;
  SendMessageW(hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
  if (auto* old = static_cast<HICON>(GetPropW(hwnd, property))) DestroyIcon(old);
  SetPropW(hwnd, property, icon);
}

TDriverBitmap* MakeBitmap(const DibImage& image) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first, as the image holds it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  auto* made = new TDriverBitmap;
  made->bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!made->bitmap || !bits) return made;
  const std::vector<std::uint32_t> pixels = ArgbPixels(image);
  std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
  made->dc = CreateCompatibleDC(nullptr);
  if (made->dc) made->previous = SelectObject(made->dc, made->bitmap);
  return made;
}

int ShowCommand(TShowState state) {
  switch (state) {
    case TShowState::Hidden:
      return SW_HIDE;
    case TShowState::Minimized:
      return SW_SHOWMINIMIZED;
    case TShowState::MinimizedNoActivate:
      return SW_SHOWMINNOACTIVE;
    case TShowState::Maximized:
      return SW_SHOWMAXIMIZED;
    case TShowState::NoActivate:
      return SW_SHOWNOACTIVATE;
    case TShowState::Normal:
      break;
  }
  return SW_SHOWNORMAL;
}

// Windows has its own dialog manager, message box and menu bar, which the driver keeps: the
// system's dialogs scale with its fonts, its boxes are what its screen readers know, and its
// menus are the system's, read through MSAA.
class Win32Driver final : public TDriver {
 public:
  // Windows needs no toolkit started: the window classes register themselves on first use.
  THandle CreateElement(const TElementAttr& attr, TElementEvents& events) override {
    return HandleOf(CreateElementWindow(attr, events));
  }

  void DestroyElement(THandle element) override {
    HWND hwnd = HwndOf(element);
    if (!::IsWindow(hwnd)) return;
    // The element forgets its object first, so nothing it sends while it goes reaches it.
    if (ElementData* data = DataOf(hwnd))
      data->events = nullptr;
    else
      DetachDialog(hwnd);
    DestroyWindow(hwnd);
  }

  void SetParent(THandle element, THandle parent) override {
    ::SetParent(HwndOf(element), HwndOf(parent));
  }

  void Show(THandle element, TShowState state) override {
    ShowWindow(HwndOf(element), ShowCommand(state));
    UpdateWindow(HwndOf(element));
  }

  // The window layer clears what it asked to have cleared itself.
  void Invalidate(THandle element, const TRect* rect) override {
    HWND hwnd = HwndOf(element);
    if (!rect) {
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return;
    }
    const RECT area = DeviceRect(hwnd, RECT{rect->left, rect->top, rect->right, rect->bottom});
    ::InvalidateRect(hwnd, &area, FALSE);
  }

  void SetCursor(THandle element, TCursor shape) override {
    HCURSOR cursor =
        LoadCursorW(nullptr, MAKEINTRESOURCEW(shape == TCursor::Wait ? IDC_WAIT : IDC_ARROW));
    if (!cursor) return;
    HWND hwnd = HwndOf(element);
    SetPropW(hwnd, kCursorProperty, cursor);
    // The pointer over the client area gets it now: the program may compute for a while
    // without dispatching the WM_SETCURSOR that would bring it.
    POINT pointer{};
    RECT client{};
    if (GetCursorPos(&pointer) && ScreenToClient(hwnd, &pointer) && GetClientRect(hwnd, &client) &&
        PtInRect(&client, pointer)) {
      ::SetCursor(cursor);
    }
  }

  void Close(THandle element) override { SendMessageW(HwndOf(element), WM_CLOSE, 0, 0); }

  std::string Text(THandle element) override {
    HWND hwnd = HwndOf(element);
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int length = GetWindowTextW(hwnd, wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return NarrowText(wide);
  }

  void SetText(THandle element, const std::string& text) override {
    SetWindowTextW(HwndOf(element), WideText(text).c_str());
  }

  TPoint ClientOrigin(THandle element) override {
    POINT origin{0, 0};
    ClientToScreen(HwndOf(element), &origin);
    return TPoint{origin.x, origin.y};
  }

  TRect WorkArea(THandle) override {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return {};
    return TRect(area.left, area.top, area.right, area.bottom);
  }

  void SetFocus(THandle element) override { ::SetFocus(HwndOf(element)); }
  THandle Focused(THandle window) override {
    HWND focus = GetFocus();
    return focus && (focus == HwndOf(window) || IsChild(HwndOf(window), focus)) ? HandleOf(focus)
                                                                                : nullptr;
  }
  void Activate(THandle frame, THandle focus) override {
    SetActiveWindow(HwndOf(frame));
    if (focus && GetFocus() != HwndOf(focus)) ::SetFocus(HwndOf(focus));
  }

  THandle CreateControl(THandle parent, const TControlAttr& attr) override {
    return HandleOf(CreateControlWindow(HwndOf(parent), attr));
  }

  bool SetFrameParts(THandle frame, const TFrameParts& parts) override {
    HWND hwnd = HwndOf(frame);
    SetIconProperty(hwnd, kBigIconProperty, ICON_BIG, MakeIcon(parts.bigIcon));
    SetIconProperty(hwnd, kSmallIconProperty, ICON_SMALL, MakeIcon(parts.smallIcon));
    if (parts.menu) {
      if (HMENU bar = MakeMenuBar(*parts.menu)) {
        HMENU old = GetMenu(hwnd);
        SetMenu(hwnd, bar);
        if (old) DestroyMenu(old);
      }
    }
    if (HACCEL accelerators = MakeAccelerators(parts.accelerators)) {
      if (auto* old = static_cast<HACCEL>(GetPropW(hwnd, kAcceleratorProperty)))
        DestroyAcceleratorTable(old);
      SetPropW(hwnd, kAcceleratorProperty, accelerators);
    }
    // The frame is finished: it gets its size for the screen's resolution before its client.
    if (const ElementData* data = DataOf(hwnd)) FitFrameToScale(hwnd, data->width, data->height);
    return true;
  }

  void SetFrameClient(THandle frame, THandle client, int) override {
    if (ElementData* data = DataOf(HwndOf(frame))) data->client = HwndOf(client);
    FitClient(HwndOf(frame));
  }

  void SetMenuItemState(THandle frame, unsigned id, const TMenuItemState& state) override {
    if (HMENU bar = GetMenu(HwndOf(frame))) ::SetMenuItemState(bar, id, state);
  }

  int RunLoop() override { return RunMessageLoop(); }
  void Pump() override { PumpMessages(); }
  void PostQuit(int exitCode) override { PostQuitMessage(exitCode); }
  void DiscardQuit() override { DiscardPendingQuit(); }
  bool RunModalLoop() override { return ::RunModalLoop(); }
  void EndModalLoop() override { ::EndModalLoop(); }

  bool NativeMessageBoxes() override { return true; }
  int RunNativeMessageBox(THandle ownerHandle, const TBoxSpec& spec) override {
    // The box belongs to the owner's top-level window, which it disables while it shows;
    // without an owner it disables every window of the program.
    HWND owner = ownerHandle ? GetAncestor(HwndOf(ownerHandle), GA_ROOT) : nullptr;
    const UINT style = (spec.systemType & 0xFFu) | (owner ? 0u : MB_TASKMODAL);
    const TBoxAlert alert;
    return MessageBoxW(owner, WideText(spec.text).c_str(), WideText(spec.caption).c_str(), style);
  }

  DibColour SystemColour(TSystemColour colour) override {
    int index = COLOR_BTNFACE;
    switch (colour) {
      case TSystemColour::Face:
      case TSystemColour::Background:
        break;
      case TSystemColour::Text:
        index = COLOR_BTNTEXT;
        break;
      case TSystemColour::Shadow:
        index = COLOR_BTNSHADOW;
        break;
      case TSystemColour::Highlight:
        index = COLOR_BTNHIGHLIGHT;
        break;
      case TSystemColour::Frame:
        index = COLOR_WINDOWFRAME;
        break;
    }
    const COLORREF shade = GetSysColor(index);
    return DibColour{GetRValue(shade), GetGValue(shade), GetBValue(shade)};
  }

  // The system draws the caption, the border and the menu bar as part of the window, so the
  // metrics are its own and a frame sized from them gets its client area.
  int SystemMetric(int index) override { return GetSystemMetrics(index); }

  TBitmapHandle UploadBitmap(const DibImage& image) override { return MakeBitmap(image); }

  void DestroyBitmap(TBitmapHandle bitmap) override {
    if (bitmap->dc) {
      SelectObject(bitmap->dc, bitmap->previous);
      DeleteDC(bitmap->dc);
    }
    if (bitmap->bitmap) DeleteObject(bitmap->bitmap);
    delete bitmap;
  }

  bool Blit(TDCHandle surface, const TRect& to, TBitmapHandle from, TPoint origin) override {
    if (!from->dc) return false;
    return ::BitBlt(HdcOf(surface), to.left, to.top, to.Width(), to.Height(), from->dc, origin.x,
                    origin.y, SRCCOPY) != FALSE;
  }

  void FillRect(TDCHandle surface, const TRect& rect, DibColour colour) override {
    HDC dc = HdcOf(surface);
    const RECT area{rect.left, rect.top, rect.right, rect.bottom};
    SetDCBrushColor(dc, RGB(colour.red, colour.green, colour.blue));
    ::FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  bool NativeDialogs() override { return true; }
  THandle CreateNativeDialog(THandle owner, const TDialogSource& source,
                             TElementEvents& events) override {
    return HandleOf(CreateDialogWindow(HwndOf(owner), source, events));
  }
  int RunNativeDialog(THandle owner, const TDialogSource& source, TElementEvents& events) override {
    return RunDialogWindow(HwndOf(owner), source, events);
  }
  void EndNativeDialog(THandle dialog, int result) override { ::EndDialog(HwndOf(dialog), result); }
  THandle NativeDialogItem(THandle dialog, int id) override {
    return HandleOf(GetDlgItem(HwndOf(dialog), id));
  }

  // Screen readers are told through MSAA's events and UI Automation's.
  void TellAccessibility(THandle element, TAccessibleEvent event, int index,
                         const std::string& text) override {
    ::TellAccessibility(HwndOf(element), event, index, text);
  }
};

}  // namespace

TDriver& Driver() {
  static Win32Driver driver;
  return driver;
}
