// Dialogs through the system's dialog manager: the template's bytes go to
// DialogBoxIndirectParamW (modal) or CreateDialogIndirectParamW (Create alone), so dialog units,
// the template's font, the default button, Tab, Enter and Escape are Windows' own. The
// template is also read by the portable reader first, so a damaged one is refused on every
// system alike.
#include "platform/dialog.h"

#include <vector>

#include "platform/module.h"
#include "platform/win32/window_access.h"
#include "platform/winres/dialog_template.h"

struct TDialog::TImpl {
  // The template as the system reads it.
  std::vector<std::uint8_t> bytes;

  static INT_PTR CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Reads template `resId` of the dialog's module into `bytes`; false when it cannot be used.
  static bool Load(TDialog& dialog);
  // The window the dialog is owned by and placed from: its parent's, or none.
  static HWND Owner(const TDialog& dialog) {
    return dialog.GetParent() ? HwndOf(dialog.GetParent()->GetHandle()) : nullptr;
  }
  // The dialog's window and its controls are gone: every object taking part forgets them.
  static void Forget(TDialog& dialog) {
    for (TWindow* child : dialog.Children()) TWindowWidget::SetHandle(*child, nullptr);
    TWindowWidget::SetHandle(dialog, nullptr);
  }
};

namespace {

// A DIALOG template starts with its style; a DIALOGEX one with 1, 0xFFFF and two more words.
void ClearVisibleStyle(std::vector<std::uint8_t>& bytes) {
  const bool extended =
      bytes.size() >= 4 && bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0xFF && bytes[3] == 0xFF;
  const std::size_t at = extended ? 12 : 0;
  if (bytes.size() < at + 4) return;
  // WS_VISIBLE is bit 28: bit 4 of the style's fourth byte.
  bytes[at + 3] = static_cast<std::uint8_t>(bytes[at + 3] & ~0x10u);
}

}  // namespace

bool TDialog::TImpl::Load(TDialog& dialog) {
  const TModule* module = dialog.GetModule();
  if (!module) return false;
  const std::optional<ResourceBytes> bytes =
      module->FindResource(RT_DIALOG, static_cast<std::uint16_t>(dialog.resId_));
  if (!bytes || !ParseDialogTemplate(*bytes)) return false;
  // The system reads the template through DWORD-aligned pointers.
  dialog.impl_->bytes.assign(bytes->begin(), bytes->end());
  return true;
}

INT_PTR CALLBACK TDialog::TImpl::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<TDialog*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    TWindowWidget::SetHandle(*dialog, HandleOf(hwnd));
    // A modal run has no Create around it to set the dialog up.
    if (dialog->running_) dialog->SetupWindow();
    // The system gives the first control that takes it the focus.
    return TRUE;
  }
  auto* dialog = reinterpret_cast<TDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (!dialog) return FALSE;
  switch (message) {
    case WM_COMMAND:
      // Buttons, Enter (IDOK or the default button) and Escape or the close button (IDCANCEL).
      if (HIWORD(wParam) == BN_CLICKED) {
        dialog->HandleCommand(LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, DWLP_USER, 0);
      if (dialog->GetHandle() == HandleOf(hwnd)) Forget(*dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

TDialog::TDialog(TWindow* parent, unsigned resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId), impl_(std::make_unique<TImpl>()) {}

TDialog::~TDialog() {
  Destroy(IDCANCEL);
}

bool TDialog::Create() {
  if (IsWindow()) return true;
  if (GetParent() && !GetParent()->IsWindow()) return false;
  if (!TImpl::Load(*this)) return false;
  // Made hidden; Execute runs the dialog.
  ClearVisibleStyle(impl_->bytes);
  return TWindow::Create();
}

THandle TDialog::CreateHandle(THandle) {
  HWND hwnd = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(impl_->bytes.data()),
      TImpl::Owner(*this), TImpl::Procedure, reinterpret_cast<LPARAM>(this));
  return HandleOf(hwnd);
}

int TDialog::Execute() {
  if (GetParent() && !GetParent()->IsWindow()) return -1;
  // The system's modal run makes its own window: one made by Create goes first.
  if (IsWindow()) TWindow::Destroy(IDCANCEL);
  if (!TImpl::Load(*this)) return -1;
  running_ = true;
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(impl_->bytes.data()),
      TImpl::Owner(*this), TImpl::Procedure, reinterpret_cast<LPARAM>(this));
  running_ = false;
  TWindow::Destroy(static_cast<int>(result));
  return static_cast<int>(result);
}

void TDialog::Destroy(int retVal) {
  if (running_ && IsWindow()) {
    // The modal run ends with retVal; the system destroys the window once the run is over.
    EndDialog(HwndOf(GetHandle()), retVal);
    return;
  }
  TWindow::Destroy(retVal);
}

THandle TDialog::GetDlgItem(int childId) const {
  if (!IsWindow()) return nullptr;
  return HandleOf(::GetDlgItem(HwndOf(GetHandle()), childId));
}

void TDialog::SetDlgItemInt(int childId, unsigned value, bool isSigned) const {
  if (IsWindow()) ::SetDlgItemInt(HwndOf(GetHandle()), childId, value, isSigned);
}
