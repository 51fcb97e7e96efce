// Dialogs: the template is read here, so a damaged one is refused on every system alike, and
// the driver makes the window with its controls from it, through the system's own dialog
// manager where there is one.
#include "platform/dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/module.h"
#include "platform/windowing/element.h"
#include "platform/windowing/resources.h"

namespace {

// The owner a dialog is modal to and placed from: its parent's element, or none.
THandle OwnerOf(const TDialog& dialog) {
  return dialog.GetParent() ? dialog.GetParent()->GetHandle() : nullptr;
}

// Template `resId` of `module`: its bytes into `bytes` and what they say; nothing when it is
// missing or cannot be read.
std::optional<DialogTemplate> ReadTemplate(const TModule* module, unsigned resId,
                                           std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const std::optional<ResourceBytes> found =
      module ? module->FindResource(RT_DIALOG, static_cast<std::uint16_t>(resId)) : std::nullopt;
  std::optional<DialogTemplate> parsed = found ? ParseDialogTemplate(*found) : std::nullopt;
  if (parsed) bytes.assign(found->begin(), found->end());
  return parsed;
}

}  // namespace

const TResponseTable<TDialog> TDialog::ResponseTable = {
    {IDOK, &TDialog::CmOk},
    {IDCANCEL, &TDialog::CmCancel},
};

TDialog::TDialog(TWindow* parent, unsigned resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId) {}

TDialog::~TDialog() {
  Destroy(IDCANCEL);
}

bool TDialog::Create() {
  if (IsWindow()) return true;
  if (GetParent() && !GetParent()->IsWindow()) return false;
  CreateHandle(OwnerOf(*this));
  return IsWindow();
}

THandle TDialog::CreateHandle(THandle owner) {
  const std::optional<DialogTemplate> parsed = ReadTemplate(GetModule(), resId_, template_);
  if (!parsed) return nullptr;
  // The element sets itself up (Created) before the driver returns.
  Driver().CreateDialogElement(owner, TDialogSource{template_, *parsed, ResourcesOf(*GetModule())},
                               Element());
  return GetHandle();
}

int TDialog::Execute() {
  if (GetParent() && !GetParent()->IsWindow()) return -1;
  // The modal run makes its own window: one made by Create goes first.
  if (IsWindow()) TWindow::Destroy(IDCANCEL);
  const std::optional<DialogTemplate> parsed = ReadTemplate(GetModule(), resId_, template_);
  if (!parsed) return -1;
  running_ = true;
  const int result = Driver().RunDialog(
      OwnerOf(*this), TDialogSource{template_, *parsed, ResourcesOf(*GetModule())}, Element());
  running_ = false;
  TWindow::Destroy(result);
  return result;
}

void TDialog::Destroy(int retVal) {
  if (running_ && IsWindow()) {
    // The modal run ends with retVal; Execute destroys the window once the run is over.
    Driver().EndDialog(GetHandle(), retVal);
    return;
  }
  TWindow::Destroy(retVal);
}

void TDialog::CloseWindow(int retVal) {
  if (CanClose()) Destroy(retVal);
}

void TDialog::CmOk() {
  CloseWindow(IDOK);
}

void TDialog::CmCancel() {
  Destroy(IDCANCEL);
}

bool TDialog::HandleCommand(unsigned id) {
  return ResponseTable.Command(*this, id) || TWindow::HandleCommand(id);
}

THandle TDialog::GetDlgItem(int childId) const {
  return IsWindow() ? Driver().DialogItem(GetHandle(), childId) : nullptr;
}

void TDialog::SetDlgItemInt(int childId, unsigned value, bool isSigned) const {
  if (THandle item = GetDlgItem(childId))
    Driver().SetText(item,
                     isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value));
}
