#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include "platform/qt/element.h"

namespace {

// The object announcements come from: a notification whose name is the last text announced,
// shown anew for each announcement, which screen readers read out.
class Announcer : public QAccessibleInterface {
 public:
  void Say(QWidget* window, const QString& text) {
    window_ = window;
    text_ = text;
  }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> window_;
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
