// A window object and its element: the window tree, which the objects keep, and the element,
// which the driver makes and whose input comes back through the window's TElement.
#include "platform/window.h"

#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/windowing/element.h"
#include "platform/windowing/modality.h"
#include "platform/windowing/system_bits.h"

TWindow::TElement::TElement(TWindow& window) : owner(window) {}

void TWindow::TElement::Paint(TDCHandle surface, const TRect& rect) {
  const bool erase = owner.eraseRequested_;
  owner.eraseRequested_ = false;
  if (erase) Driver().FillRect(surface, rect, Driver().SystemColour(TSystemColour::Background));
  TDC dc(surface);
  TRect updateRect = rect;
  owner.Paint(dc, erase, updateRect);
  if (grid) grid->Paint(surface);
}

void TWindow::TElement::MouseDown(const TPoint& point) {
  if (IsBlocked(owner)) return;
  if (grid) grid->MouseDown();
  // No window of the program reads the keys held with a press, so the key state given is the
  // pressed left button alone.
  owner.EvLButtonDown(MK_LBUTTON, point);
}

bool TWindow::TElement::Key(const TKeyChord& key) {
  // A blocked window's keys do nothing, here or in the system.
  if (IsBlocked(owner)) return true;
  if (grid && grid->Key(key)) return true;
  if (keys && keys(key)) return true;
  // A key nobody took goes on to the window this one is part of (a frame's menu bar).
  TWindow* parent = owner.parent_;
  return !owner.IsTopLevel() && parent && parent->handle_ && parent->element_->Key(key);
}

void TWindow::TElement::Focus(bool gained) {
  if (grid) grid->Focus(gained);
}

bool TWindow::TElement::CloseRequested() {
  if (IsBlocked(owner)) return false;
  if (close) return close();
  if (!owner.CanClose()) return false;
  if (owner.isMainWindow_) Driver().PostQuit(0);
  return true;
}

void TWindow::TElement::Command(unsigned id) {
  if (!IsBlocked(owner)) owner.DispatchCommand(id);
}

void TWindow::TElement::MenuOpening(const std::vector<unsigned>& ids) {
  if (menuOpening && !IsBlocked(owner)) menuOpening(ids);
}

void TWindow::TElement::Created(THandle element) {
  owner.handle_ = element;
  if (grid) grid->SetElement(element);
  if (owner.IsTopLevel() || !owner.parent_) TopLevelMade(owner);
  // A new element is painted whole, on a cleared background.
  owner.eraseRequested_ = true;
  owner.SetupWindow();
}

void TWindow::TElement::Destroyed() {
  Forget(owner);
}

void TWindow::TElement::Forget(TWindow& window) {
  for (TWindow* child : window.children_) Forget(*child);
  window.handle_ = nullptr;
  if (window.element_->grid) window.element_->grid->SetElement(nullptr);
  TopLevelGone(window);
  if (window.element_->gone) window.element_->gone();
}

void TWindow::TElement::ShowCursors(const TWindow& window) {
  for (const TWindow* child : window.children_) ShowCursors(*child);
  const std::optional<TCursor> cursor = CursorOf(window.cursor_);
  const THandle element = ClientAreaOf(window);
  if (cursor && element) Driver().SetCursor(element, IsBlocked(window) ? TCursor::Arrow : *cursor);
}

THandle TWindow::TElement::ClientAreaOf(const TWindow& window) {
  const TWindow& client = window.CursorWindow();
  return client.handle_ ? client.handle_ : window.handle_;
}

void TWindow::TElement::GiveKeyboardBack(const TWindow& window) {
  if (window.handle_) Driver().Activate(window.handle_, window.KeyboardElement());
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : element_(std::make_unique<TElement>(*this)),
      parent_(nullptr),
      title_(title ? title : ""),
      module_(module) {
  SetParent(parent);
}

TWindow::~TWindow() {
  // Children go first, each taking its element with it; the copy survives their leaving.
  const std::vector<TWindow*> children = children_;
  for (TWindow* child : children) delete child;
  Destroy(0);
  SetParent(nullptr);
}

void TWindow::SetParent(TWindow* newParent) {
  if (parent_) {
    std::vector<TWindow*>& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->ChildGone(*this);
  }
  parent_ = newParent;
  if (!parent_) return;
  parent_->children_.push_back(this);
  if (handle_ && parent_->GetHandle()) Driver().SetParent(handle_, parent_->GetHandle());
}

TApplication* TWindow::GetApplication() const {
  return GetApplicationObject();
}

TModule* TWindow::GetModule() const {
  return module_ ? module_ : ::Module;
}

bool TWindow::Create() {
  if (handle_) return true;
  THandle parent = parent_ ? parent_->GetHandle() : nullptr;
  if (parent_ && !parent) return false;
  // A window that is a grid gets its focus cell with its first element (the object is whole
  // by now, so it is known to be one); a blocked window's grid takes no press or move.
  if (auto* cells = dynamic_cast<TCellGrid*>(this); cells && !element_->grid)
    element_->grid = std::make_unique<TGridFocus>(*cells, [this] { return !IsBlocked(*this); });
  THandle made = CreateHandle(parent);
  if (!made) return false;
  element_->Created(made);
  return true;
}

THandle TWindow::CreateHandle(THandle parent) {
  TElementAttr attr;
  attr.parent = parent;
  attr.title = title_;
  attr.rect = TRect(0, 0, Attr.W, Attr.H);
  attr.takesKeys = element_->grid != nullptr;
  return Driver().CreateElement(attr, *element_);
}

void TWindow::Destroy(int retVal) {
  for (TWindow* child : children_) child->Destroy(retVal);
  if (!handle_) return;
  THandle element = handle_;
  TElement::Forget(*this);
  Driver().DestroyElement(element);
}

void TWindow::Show(int cmdShow) {
  if (handle_) Driver().Show(handle_, ShowStateOf(cmdShow));
}

void TWindow::SetupWindow() {
  for (TWindow* child : children_) child->Create();
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::EvLButtonDown(unsigned, const TPoint&) {}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  Driver().Invalidate(handle_, &rect);
}

void TWindow::Invalidate(bool erase) {
  if (!handle_) return;
  if (erase) eraseRequested_ = true;
  Driver().Invalidate(handle_, nullptr);
}

bool TWindow::SetCursor(TModule* module, unsigned resId) {
  if (!handle_ || module || !CursorOf(resId)) return false;
  cursor_ = resId;
  TElement::ShowCursors(*this);
  return true;
}
