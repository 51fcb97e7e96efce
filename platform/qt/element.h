#pragma once
// The elements of the program's own windows on Qt: a plain window is a QWidget, a frame a
// QMainWindow, a dialog or a box a QDialog. Each hands its input to the window layer's events
// for as long as they are attached.

#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include "platform/windowing/driver.h"

class QKeyEvent;

// What every kind of element shares: the events it delivers to.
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

// The link of an element of the program's, or null for any other widget.
ElementLink* LinkOf(QObject* object);

// Offers a key pressed on `widget` (an element, or a control of one) to its element's events;
// true when they took it.
bool OfferKey(QWidget& widget, QKeyEvent& event);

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

// The element of a frame: the keys nothing inside it took go to the window layer (its
// accelerators), and closing it asks the window layer, which ends the run when it is the main
// window.
class FrameWidget : public QMainWindow, public ElementLink {
 public:
  FrameWidget(TElementEvents& events, QWidget* parent, Qt::WindowFlags flags)
      : QMainWindow(parent, flags), ElementLink(&events) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The element of a dialog or a box the window layer builds: a window of its own over its
// owner's, whose keys and close requests go to the window layer, which ends it.
class DialogWindow : public QDialog, public ElementLink {
 public:
  DialogWindow(TElementEvents& events, QWidget* owner, TElementAttr::Kind kind)
      : QDialog(owner), ElementLink(&events), kind_(kind) {}
  TElementAttr::Kind Kind() const { return kind_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TElementAttr::Kind kind_;
};
