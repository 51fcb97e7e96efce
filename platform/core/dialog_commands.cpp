// A dialog's OK, Cancel and close, alike on every backend: they end the dialog through its
// Destroy, which is the window system's.
#include "platform/dialog.h"

const TResponseTable<TDialog> TDialog::ResponseTable = {
    {IDOK, &TDialog::CmOk},
    {IDCANCEL, &TDialog::CmCancel},
};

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
