#include "platform/qt/accessible_factory.h"

#include <QAccessible>

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (QAccessibleInterface* grid = GridAccessibleFor(object)) return grid;
  return StaticAccessibleFor(object);
}

}  // namespace

void InstallAccessibleFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
