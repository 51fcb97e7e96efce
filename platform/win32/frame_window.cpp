// A frame's element is a top-level window of the program's class with the system's menu bar.
// The parts that come from resources, its icons, its menu bar (from the menu descriptor, or from
// the menu resource alone) and its accelerator table, are put on it when it is set up; the
// caption, the system menu (Alt+F4 included) and the border are the system's own.
#include "platform/frame_window.h"

#include "platform/win32/dpi.h"
#include "platform/win32/frame_parts.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/window_access.h"

namespace {

constexpr wchar_t kBigIconProperty[] = L"Brisol.BigIcon";
constexpr wchar_t kSmallIconProperty[] = L"Brisol.SmallIcon";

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

void UpdatePopup(TFrameWindow& frame, HMENU popup) {
  const int count = GetMenuItemCount(popup);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(popup, static_cast<UINT>(i), TRUE, &info)) continue;
    if ((info.fType & MFT_SEPARATOR) || info.hSubMenu) continue;
    TMenuItemEnabler ce(info.wID, popup);
    frame.RouteCommandEnable(ce);
  }
}

// The client fills the frame's client area.
void FitClient(TFrameWindow& frame) {
  TWindow* client = frame.GetClientWindow();
  if (!client || !client->GetHandle() || !frame.GetHandle()) return;
  RECT area{};
  GetClientRect(HwndOf(frame.GetHandle()), &area);
  MoveWindow(HwndOf(client->GetHandle()), 0, 0, area.right, area.bottom, TRUE);
}

void SetIconProperty(HWND hwnd, const wchar_t* property, WPARAM kind, HICON icon) {
  if (!icon) return;
  SendMessageW(hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
  if (auto* old = static_cast<HICON>(GetPropW(hwnd, property))) DestroyIcon(old);
  SetPropW(hwnd, property, icon);
}

}  // namespace

bool FrameMessage(TWindow& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                  LRESULT& result) {
  auto* frame = dynamic_cast<TFrameWindow*>(&window);
  if (!frame) return false;
  switch (message) {
    case WM_SIZE:
      FitClient(*frame);
      return false;
    case WM_COMMAND:
      // From the menu (0) or an accelerator (1); a control's notice has its window in lParam.
      if (lParam == 0) {
        frame->RouteCommand(LOWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_INITMENUPOPUP:
      // The system menu's items are the system's.
      if (HIWORD(lParam)) return false;
      UpdatePopup(*frame, reinterpret_cast<HMENU>(wParam));
      result = 0;
      return true;
    case WM_CLOSE:
      result = 0;
      if (!frame->CanClose()) return true;
      // Closing hides the frame; the main window's closing ends the run, and the application
      // destroys it afterwards.
      ShowWindow(hwnd, SW_HIDE);
      if (frame->IsMainWindow()) PostQuitMessage(0);
      return true;
    case WM_DPICHANGED:
      FollowDpiChange(hwnd, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
    case WM_NCDESTROY:
      ForgetScale(hwnd);
      if (auto* accelerators = static_cast<HACCEL>(RemovePropW(hwnd, kAcceleratorProperty)))
        DestroyAcceleratorTable(accelerators);
      for (const wchar_t* property : {kBigIconProperty, kSmallIconProperty}) {
        if (auto* icon = static_cast<HICON>(RemovePropW(hwnd, property))) DestroyIcon(icon);
      }
      return false;
    default:
      return false;
  }
}

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), client_(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
  if (client_) client_->SetParent(this);
}

THandle TFrameWindow::CreateHandle(THandle parent) {
  // Shown by Show, in the state the application asks for; always a top-level window.
  const DWORD style = Attr.Style & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD);
  const int w = Attr.W > 0 ? Attr.W : CW_USEDEFAULT;
  const int h = Attr.H > 0 ? Attr.H : CW_USEDEFAULT;
  HWND hwnd = CreateWindowExW(0, WindowClassName(), WideText(GetTitle()).c_str(), style,
                              CW_USEDEFAULT, CW_USEDEFAULT, w, h, HwndOf(parent), nullptr,
                              GetModuleHandleW(nullptr), this);
  return HandleOf(hwnd);
}

void TFrameWindow::SetupWindow() {
  // The menu bar, icons and accelerators are in place before the children are created, so the
  // client's own set-up already runs inside a finished frame.
  SetupFrameParts();
  FitFrameToScale(HwndOf(GetHandle()), Attr.W, Attr.H);
  TWindow::SetupWindow();
  FitClient(*this);
}

void TFrameWindow::SetupFrameParts() {
  HWND hwnd = HwndOf(GetHandle());
  if (!hwnd) return;
  const TModule* module = GetModule();

  const auto icon = [module](const TModule* iconModule, unsigned resId, int w, int h) -> HICON {
    const TModule* from = iconModule ? iconModule : module;
    return resId && from ? MakeIcon(*from, static_cast<std::uint16_t>(resId), w, h) : nullptr;
  };
  SetIconProperty(
      hwnd, kBigIconProperty, ICON_BIG,
      icon(iconModule_, iconResId_, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
  SetIconProperty(hwnd, kSmallIconProperty, ICON_SMALL,
                  icon(iconSmModule_, iconSmResId_, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON)));

  HMENU bar = nullptr;
  if (menuDescr_)
    bar = MakeMenuBar(*menuDescr_);
  else if (menuResId_ && module)
    bar = MakeMenuBar(TMenuDescr(static_cast<std::uint16_t>(menuResId_), module));
  if (bar) {
    HMENU old = GetMenu(hwnd);
    SetMenu(hwnd, bar);
    if (old) DestroyMenu(old);
  }

  if (Attr.AccelTable && module) {
    if (HACCEL accelerators =
            MakeAccelerators(*module, static_cast<std::uint16_t>(Attr.AccelTable))) {
      if (auto* old = static_cast<HACCEL>(GetPropW(hwnd, kAcceleratorProperty)))
        DestroyAcceleratorTable(old);
      SetPropW(hwnd, kAcceleratorProperty, accelerators);
    }
  }
}

// The program's frame carries no decorations, so menu selections are not tracked anywhere.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, module) {}
