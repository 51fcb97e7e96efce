/*
 * Hooks the program's own accessible interfaces into Qt through one factory, registered on the
 * first call only.
 */
#include "platform/qt/accessible_factory.h"

#include <QAccessible>

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // The first non-null answer wins; null from the last one leaves the object to Qt's own
  // interface.
  if (QAccessibleInterface* grid = GridAccessibleFor(object)) return grid;
  if (QAccessibleInterface* menu = MenuAccessibleFor(object)) return menu;
  if (QAccessibleInterface* box = BoxAccessibleFor(object)) return box;
  if (QAccessibleInterface* dialog = DialogAccessibleFor(object)) return dialog;
  return StaticAccessibleFor(object);
}

}  // namespace

void InstallAccessibleFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
