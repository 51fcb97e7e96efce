// A window's place among its parent and children, which every backend keeps alike; only the
// elements' own parenting is the window system's.
#include <algorithm>
#include <vector>

#include "platform/core/element_parent.h"
#include "platform/window.h"

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : parent_(nullptr), title_(title ? title : ""), module_(module) {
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
  }
  parent_ = newParent;
  if (!parent_) return;
  parent_->children_.push_back(this);
  if (handle_ && parent_->GetHandle()) SetElementParent(handle_, parent_->GetHandle());
}

TModule* TWindow::GetModule() const {
  return module_ ? module_ : ::Module;
}

void TWindow::SetupWindow() {
  for (TWindow* child : children_) child->Create();
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::EvLButtonDown(unsigned, const TPoint&) {}
