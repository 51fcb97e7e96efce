#pragma once
// What assistive tools are told of the program's elements on Qt (AT-SPI through Qt's
// accessibility): the focus cell of a grid, a cell's new name, announcements and a window's
// description.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/windowing/driver.h"

// An interface with no children of its own, shown in the window of `widget`.
class LeafAccessible : public QAccessibleInterface {
 public:
  explicit LeafAccessible(QWidget* widget) : widget_(widget) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<QWidget> widget_;
};

void TellAccessibility(QWidget& element, TAccessibleEvent event, int index,
                       const std::string& text);
