#pragma once
// The About box: its template's texts, with the product line, the copyright notice and the
// special-build note filled in from the version resource of the program's own file.

#include "platform/dialog.h"

class TAboutDlg : public TDialog {
 public:
  // Parent window (or none), dialog template and module (the application's when null), as
  // the platform's dialog takes them.
  TAboutDlg(TWindow* parent, unsigned resourceId, TModule* module = nullptr);
  ~TAboutDlg() override;

  // Takes over the three version texts, then fills them from the version resource of the
  // module's file; a text whose value the resource lacks keeps the template's.
  void SetupWindow() override;
};
