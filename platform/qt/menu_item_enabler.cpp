#include "platform/qt/menu_item_enabler.h"

#include <QAction>

void TMenuItemEnabler::Enable(bool enable) {
  item_.setEnabled(enable);
}

void TMenuItemEnabler::SetCheck(int state) {
  item_.setCheckable(true);
  item_.setChecked(state == Checked);
}
