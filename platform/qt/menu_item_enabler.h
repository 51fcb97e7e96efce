#pragma once
// The command enabler of a Qt menu item.

#include "platform/command_enabler.h"

class QAction;

// The enabler of a menu item: what the enabler says goes straight to the item.
class TMenuItemEnabler : public TCommandEnabler {
 public:
  TMenuItemEnabler(unsigned id, QAction& item) : TCommandEnabler(id), item_(item) {}

  void Enable(bool enable = true) override;
  // Checked shows the check mark; Unchecked shows none.
  void SetCheck(int state) override;
  // As SetCheck, and assistive tools read the item as a radio item.
  void SetRadioCheck(bool chosen) override;

 private:
  QAction& item_;
};
