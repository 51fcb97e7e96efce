// A frame: its command chain, the parts it takes from resources when it is set up (with the
// window layer's own menu bar where the system has none), the states its menu's items get from
// the chain's enablers, and its client, which fills its client area.
#include "platform/frame_window.h"

#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/system_metrics.h"
#include "platform/windowing/element.h"
#include "platform/windowing/menu_bar.h"
#include "platform/windowing/menu_state.h"
#include "platform/windowing/resources.h"
#include "platform/windowing/system_bits.h"

namespace {

// The size the system draws a frame's icons at, where it says; the standard one otherwise.
constexpr int kStandardIconSize = 32;

int MetricOr(int index, int standard) {
  const int metric = GetSystemMetrics(index);
  return metric > 0 ? metric : standard;
}

TIconSource IconSource(const TModule* module, unsigned resId, int width, int height) {
  if (!module || !resId) return {};
  return TIconSource{ResourcesOf(*module), static_cast<std::uint16_t>(resId), width, height};
}

}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd, TModule* module)
    : TWindow(parent, title, module), client_(clientWnd) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN;
  if (client_) client_->SetParent(this);
  // The states of the items of a popup the system's menu bar is about to show.
  Element().menuOpening = [this](const std::vector<unsigned>& ids) {
    for (const unsigned id : ids)
      if (const std::optional<TMenuItemState> state = MenuItemState(*this, id))
        Driver().SetMenuItemState(GetHandle(), id, *state);
  };
  // The menu bar's elements went with the frame's.
  Element().gone = [this] { menuBar_.reset(); };
}

TFrameWindow::~TFrameWindow() {
  // The menu bar's elements go before the frame's, while the frame is whole.
  Element().gone = nullptr;
  menuBar_.reset();
}

bool TFrameWindow::RouteCommand(unsigned id) {
  if (client_ && client_->HandleCommand(id)) return true;
  if (HandleCommand(id)) return true;
  TApplication* application = GetApplicationObject();
  return application && application->HandleCommand(id);
}

bool TFrameWindow::RouteCommandEnable(TCommandEnabler& ce) {
  if (client_ && client_->HandleCommandEnable(ce)) return true;
  if (HandleCommandEnable(ce)) return true;
  TApplication* application = GetApplicationObject();
  return application && application->HandleCommandEnable(ce);
}

const TWindow& TFrameWindow::CursorWindow() const {
  // A frame's cursor shows over its client area, which its client window fills; the menu bar
  // keeps the arrow.
  if (client_ && client_->IsWindow()) return *client_;
  return *this;
}

THandle TFrameWindow::KeyboardElement() const {
  return client_ && client_->IsWindow() ? client_->GetHandle() : GetHandle();
}

void TFrameWindow::ChildGone(TWindow& child) {
  if (&child == client_) client_ = nullptr;
}

void TFrameWindow::SetIcon(TModule* module, unsigned resId) {
  iconModule_ = module;
  iconResId_ = resId;
}

void TFrameWindow::SetIconSm(TModule* module, unsigned resId) {
  iconSmModule_ = module;
  iconSmResId_ = resId;
}

void TFrameWindow::SetIconPictures(std::string folder) {
  iconPictures_ = std::move(folder);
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
  attr.frame = FrameStyleOf(Attr.Style);
  attr.systemStyle = Attr.Style;
  attr.rect = TRect(0, 0, Attr.W, Attr.H);
  return Driver().CreateElement(attr, Element());
}

void TFrameWindow::SetupWindow() {
  // The menu bar, icons and accelerators are in place before the children are created, so the
  // client's own set-up already runs inside a finished frame.
  const int menuBarHeight = SetupFrameParts();
  TWindow::SetupWindow();
  if (client_ && client_->GetHandle())
    Driver().SetFrameClient(GetHandle(), client_->GetHandle(), menuBarHeight);
}

int TFrameWindow::SetupFrameParts() {
  if (!GetHandle()) return 0;
  const TModule* module = GetModule();
  TFrameParts parts;
  const int big = MetricOr(SM_CXICON, kStandardIconSize);
  parts.bigIcon =
      IconSource(iconModule_ ? iconModule_ : module, iconResId_, big, MetricOr(SM_CYICON, big));
  parts.smallIcon = IconSource(iconSmModule_ ? iconSmModule_ : module, iconSmResId_,
                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  parts.iconPictures = iconPictures_;
  if (menuDescr_)
    parts.menu = menuDescr_->Items();
  else if (menuResId_ && module)
    parts.menu = TMenuDescr(static_cast<std::uint16_t>(menuResId_), module).Items();
  if (Attr.AccelTable && module) {
    if (const std::optional<ResourceBytes> bytes =
            module->FindResource(RT_ACCELERATOR, static_cast<std::uint16_t>(Attr.AccelTable)))
      parts.accelerators =
          AcceleratorsOf(ParseAcceleratorTable(*bytes).value_or(std::vector<AcceleratorEntry>{}));
  }
  // A key nobody inside the frame took opens the window layer's menu bar, where there is one,
  // or is one of the frame's accelerators (where the system has none of its own, or they did
  // not take it before it came here).
  Element().keys = [this, accelerators = parts.accelerators](const TKeyChord& key) {
    if (menuBar_ && menuBar_->FrameKey(key)) return true;
    for (const TAccelerator& accelerator : accelerators)
      if (accelerator.chord == key) {
        RouteCommand(accelerator.id);
        return true;
      }
    return false;
  };
  if (Driver().SetFrameParts(GetHandle(), parts) || !parts.menu) return 0;
  menuBar_ = std::make_unique<TMenuBar>(*this, *parts.menu, GetSystemMetrics(SM_CYMENU));
  return menuBar_->Height();
}

// The program's frame carries no decorations, so menu selections are not tracked anywhere.
TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd, bool,
                                 TModule* module)
    : TFrameWindow(parent, title, clientWnd, module) {}
