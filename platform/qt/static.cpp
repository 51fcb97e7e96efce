/*
 * Ties a window object to the control its parent dialog already holds under the same id, instead
 * of making a new widget. Create fails while there is no such control, and until it succeeds the
 * text reads as empty and new text is dropped.
 */
#include "platform/static.h"

#include "platform/dialog.h"
#include "platform/qt/handles.h"
#include "platform/qt/window_text.h"

TStatic::TStatic(TWindow* parent, int resourceId, unsigned, TModule* module)
    : TWindow(parent, nullptr, module), id_(resourceId) {}

bool TStatic::Create() {
  if (IsWindow()) return true;
  const auto* dialog = dynamic_cast<const TDialog*>(GetParent());
  QWidget* control = dialog ? WidgetOf(dialog->GetDlgItem(id_)) : nullptr;
  if (!control) return false;
  // Creating a window shows it; a control the template keeps hidden stays hidden.
  const bool hidden = control->isHidden();
  const bool created = TWindow::Create();
  control->setHidden(hidden);
  return created;
}

// The reference cast throws if the parent is no TDialog; Create rules that out before
// TWindow::Create calls this.
THandle TStatic::CreateHandle(THandle) {
  return dynamic_cast<const TDialog&>(*GetParent()).GetDlgItem(id_);
}

int TStatic::GetWindowTextA(char* buffer, int maxChars) const {
  if (!GetHandle()) return CopyText("", buffer, maxChars);
  return CopyText(WidgetText(*WidgetOf(GetHandle())), buffer, maxChars);
}

void TStatic::SetWindowTextA(const char* text) {
  if (GetHandle() && text) SetWidgetText(*WidgetOf(GetHandle()), text);
}
