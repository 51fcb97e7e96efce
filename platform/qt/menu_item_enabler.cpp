#include "platform/qt/menu_item_enabler.h"

#include <QAction>

#include "platform/qt/accessible_factory.h"

void TMenuItemEnabler::Enable(bool enable) {
  item_.setEnabled(enable);
}

void TMenuItemEnabler::SetCheck(int state) {
  // Only a checked item is checkable: the style draws an empty box in front of an unchecked
  // checkable item, where the menu should show nothing.
  item_.setCheckable(state == Checked);
  item_.setChecked(state == Checked);
}

void TMenuItemEnabler::SetRadioCheck(bool chosen) {
  MarkAsRadioItem(item_);
  SetCheck(chosen ? Checked : Unchecked);
}
