#include "platform/qt/accessibility.h"

#include <QAccessible>

#include "platform/qt/element.h"

namespace {

// The object announcements come from: a notification whose name is the last text announced,
// shown anew for each announcement, which screen readers read out.
class Announcer : public LeafAccessible {
 public:
  Announcer() : LeafAccessible(nullptr) {}
  void Say(QWidget* window, const QString& text) {
    widget_ = window;
    text_ = text;
  }

  bool isValid() const override { return true; }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? text_ : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QString text_;
};

void Announce(QWidget& element, const std::string& text) {
  // The toolkit's cache owns the announcer once it is registered.
  static QAccessible::Id id = 0;
  if (!id || !QAccessible::accessibleInterface(id)) {
    id = QAccessible::registerAccessibleInterface(new Announcer);
  }
  auto* announcer = static_cast<Announcer*>(QAccessible::accessibleInterface(id));
  announcer->Say(element.window(), QString::fromStdString(text));
  QAccessibleEvent named(announcer, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

// The focus is on the grid's focus cell.
void TellFocus(QWidget& element) {
  ElementLink* link = LinkOf(&element);
  TAccessibleGrid* grid = link ? link->Grid() : nullptr;
  if (!grid || !element.hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent event(&element, QAccessible::Focus);
  event.setChild(grid->FocusRow() * grid->Columns() + grid->FocusColumn());
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void TellAccessibility(QWidget& element, TAccessibleEvent event, int index,
                       const std::string& text) {
  if (!QAccessible::isActive()) return;
  switch (event) {
    case TAccessibleEvent::Announcement:
      Announce(element, text);
      return;
    case TAccessibleEvent::CellChanged: {
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&element);
      QAccessibleInterface* cell = table ? table->child(index) : nullptr;
      if (!cell) return;
      QAccessibleEvent changed(cell, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
      return;
    }
    case TAccessibleEvent::FocusGained: {
      // Qt tells assistive tools of the element's own focus after its focus handler; the
      // cell's focus must come after it, or theirs wins.
      QPointer<QWidget> later(&element);
      QMetaObject::invokeMethod(
          &element,
          [later] {
            if (later) TellFocus(*later);
          },
          Qt::QueuedConnection);
      return;
    }
    case TAccessibleEvent::FocusMoved:
      TellFocus(element);
      return;
  }
}
