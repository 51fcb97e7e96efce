// A message box of the program's as assistive tools see it: an alert named by what it says,
// with its buttons and texts as its children. Screen readers build a box's braille line from
// its name and role alone (Orca: "I Win! alert OK push button"), so a box named by its caption
// would never show its text on braille; named by its text, the box is read once, in speech and
// on braille, the text among its children being left out as its name already holds it. The
// caption is the application's name, which the reader says already.
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/qt/accessible_factory.h"

namespace {

constexpr char kBoxText[] = "brisolBoxText";

class BoxAccessible : public QAccessibleWidget {
 public:
  explicit BoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return widget()->property(kBoxText).toString();
    return QAccessibleWidget::text(type);
  }
};

}  // namespace

void MarkAsProgramBox(QWidget& box, const QString& text) {
  InstallAccessibleFactory();
  box.setProperty(kBoxText, text);
}

QAccessibleInterface* BoxAccessibleFor(QObject* object) {
  auto* box = qobject_cast<QWidget*>(object);
  if (!box || !box->isWindow() || !box->property(kBoxText).isValid()) return nullptr;
  return new BoxAccessible(box);
}
