#pragma once
// The elements of the program's own windows on Qt: a plain window is a QWidget, a frame a
// QMainWindow. Each hands its input to the window layer's events for as long as they are
// attached.

#include <QMainWindow>
#include <QWidget>

#include "platform/windowing/driver.h"

// What both kinds of element share: the events they deliver to.
class ElementLink {
 public:
  explicit ElementLink(TElementEvents* events) : events_(events) {}
  void Detach() { events_ = nullptr; }
  TElementEvents* Events() const { return events_; }
  // The grid the element is, or null.
  TAccessibleGrid* Grid() const { return events_ ? events_->Grid() : nullptr; }

 private:
  TElementEvents* events_;
};

// The element of a plain window: paint, left-button presses and, for a grid, the keys and the
// focus.
class ElementWidget : public QWidget, public ElementLink {
 public:
  ElementWidget(TElementEvents& events, QWidget* parent, bool takesKeys);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// The element of a frame. Closing it asks the window layer, which ends the run when it is the
// main window.
class FrameWidget : public QMainWindow, public ElementLink {
 public:
  FrameWidget(TElementEvents& events, QWidget* parent, Qt::WindowFlags flags)
      : QMainWindow(parent, flags), ElementLink(&events) {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The link of an element of the program's, or null for any other widget.
ElementLink* LinkOf(QObject* object);
