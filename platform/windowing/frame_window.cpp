// A frame: its command chain, the parts it takes from resources when it is set up, and its
// client, which fills its client area.
#include "platform/frame_window.h"

#include <optional>

#include "platform/windowing/element.h"
#include "platform/windowing/resources.h"

namespace {

// What neither the client nor the frame handles goes to the application object. It is the
// process's main module, and a frame knows it only as a handler of commands.
TEventHandler* ApplicationHandler() {
  return dynamic_cast<TEventHandler*>(::Module);
}

TIconSource IconSource(const TModule* module, unsigned resId) {
  if (!module || !resId) return {};
  return TIconSource{ResourcesOf(*module), static_cast<std::uint16_t>(resId)};
}

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), client_(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
  if (client_) client_->SetParent(this);
}

bool TFrameWindow::RouteCommand(unsigned id) {
  if (client_ && client_->HandleCommand(id)) return true;
  if (HandleCommand(id)) return true;
  TEventHandler* application = ApplicationHandler();
  return application && application->HandleCommand(id);
}

bool TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  if (client_ && client_->HandleCommandEnable(ce)) return true;
  if (HandleCommandEnable(ce)) return true;
  TEventHandler* application = ApplicationHandler();
  return application && application->HandleCommandEnable(ce);
}

const TWindow& TFrameWindow::CursorWindow() const {
  // A frame's cursor shows over its client area, which its client window fills; the menu bar
  // keeps the arrow.
  if (client_ && client_->IsWindow()) return *client_;
  return *this;
}

void TFrameWindow::SetIcon(TModule* module, unsigned resId) {
  iconModule_ = module;
  iconResId_ = resId;
}

void TFrameWindow::SetIconSm(TModule* module, unsigned resId) {
  iconSmModule_ = module;
  iconSmResId_ = resId;
}

void TFrameWindow::AssignMenu(unsigned menuResId) {
  menuResId_ = menuResId;
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& menuDescr) {
  menuDescr_ = menuDescr;
}

THandle TFrameWindow::CreateHandle(THandle parent) {
  TElementAttr attr;
  attr.kind = TElementAttr::Kind::Frame;
  attr.parent = parent;
  attr.title = GetTitle();
  attr.style = Attr.Style;
  attr.width = Attr.W;
  attr.height = Attr.H;
  return Driver().CreateElement(attr, Element());
}

void TFrameWindow::SetupWindow() {
  // The menu bar, icons and accelerators are in place before the children are created, so the
  // client's own set-up already runs inside a finished frame.
  SetupFrameParts();
  TWindow::SetupWindow();
  if (client_ && client_->GetHandle()) Driver().SetFrameClient(GetHandle(), client_->GetHandle());
}

void TFrameWindow::SetupFrameParts() {
  if (!GetHandle()) return;
  const TModule* module = GetModule();
  TFrameParts parts;
  parts.bigIcon = IconSource(iconModule_ ? iconModule_ : module, iconResId_);
  parts.smallIcon = IconSource(iconSmModule_ ? iconSmModule_ : module, iconSmResId_);
  if (menuDescr_)
    parts.menu = menuDescr_->Items();
  else if (menuResId_ && module)
    parts.menu = TMenuDescr(static_cast<std::uint16_t>(menuResId_), module).Items();
  if (Attr.AccelTable && module) {
    if (const std::optional<ResourceBytes> bytes =
            module->FindResource(RT_ACCELERATOR, static_cast<std::uint16_t>(Attr.AccelTable)))
      parts.accelerators = ParseAcceleratorTable(*bytes).value_or(std::vector<AcceleratorEntry>{});
  }
  Driver().SetFrameParts(GetHandle(), parts);
}

// The program's frame carries no decorations, so menu selections are not tracked anywhere.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, module) {}
