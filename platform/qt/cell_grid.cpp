// The notices a grid window and any window give assistive tools.
#include "platform/cell_grid.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include "platform/qt/grid_focus.h"
#include "platform/qt/handles.h"
#include "platform/window.h"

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

}  // namespace

void GridCellChanged(TWindow& window, int column, int row) {
  if (GridFocus* focus = GridFocusOf(WidgetOf(window.GetHandle()))) focus->CellChanged(column, row);
}

void Announce(TWindow& window, const std::string& text) {
  QWidget* widget = WidgetOf(window.GetHandle());
  if (!widget || !QAccessible::isActive()) return;
  // The toolkit's cache owns the announcer once it is registered.
  static QAccessible::Id id = 0;
  if (!id || !QAccessible::accessibleInterface(id)) {
    id = QAccessible::registerAccessibleInterface(new Announcer);
  }
  auto* announcer = static_cast<Announcer*>(QAccessible::accessibleInterface(id));
  announcer->Say(widget->window(), QString::fromStdString(text));
  QAccessibleEvent named(announcer, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
