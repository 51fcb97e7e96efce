/*
 * Passes Qt's paint, key, focus, mouse and close events on to the window layer's TElementEvents.
 * Each widget is also an ElementLink, whose events pointer is null once detached, so the handlers
 * test it before use. Keys go through OfferKey first and reach a Qt base class only when it
 * returns false.
 */
#include "platform/qt/element.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/accessible_factory.h"
#include "platform/qt/handles.h"
#include "platform/qt/keys.h"

ElementLink* LinkOf(QObject* object) {
  return dynamic_cast<ElementLink*>(object);
}

bool OfferKey(QWidget& widget, QKeyEvent& event) {
  ElementLink* link = LinkOf(&widget);
  // A control has no link of its own, so its direct parent is tried, but nothing further up.
  if (!link && widget.parentWidget()) link = LinkOf(widget.parentWidget());
  if (!link || !link->Events() || !link->Events()->Key(KeyChordOf(event))) return false;
  event.accept();
  return true;
}

ElementWidget::ElementWidget(TElementEvents& events, QWidget* parent, bool takesKeys)
    : QWidget(parent), ElementLink(&events) {
  // Paint covers what it is asked to draw; the background is cleared only on request.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!takesKeys) return;
  InstallAccessibleFactory();
  setFocusPolicy(Qt::StrongFocus);
  // The focus the window gives when it becomes active.
  setFocus(Qt::OtherFocusReason);
}

void ElementWidget::paintEvent(QPaintEvent* event) {
  if (!Events()) return;
  QPainter painter(this);
  Events()->Paint(SurfaceOf(painter), RectOf(event->rect()));
}

void ElementWidget::keyPressEvent(QKeyEvent* event) {
  if (!OfferKey(*this, *event)) QWidget::keyPressEvent(event);
}

void ElementWidget::focusInEvent(QFocusEvent* event) {
  if (Events()) Events()->Focus(true);
  QWidget::focusInEvent(event);
}

void ElementWidget::focusOutEvent(QFocusEvent* event) {
  if (Events()) Events()->Focus(false);
  QWidget::focusOutEvent(event);
}

void ElementWidget::mousePressEvent(QMouseEvent* event) {
  if (!Events() || event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  event->accept();
  const QPointF position = event->position();
  // Floor, because a cast rounds toward zero: -0.5 would become 0, a pixel inside the element,
  // instead of -1.
  Events()->MouseDown(TPoint{static_cast<int>(std::floor(position.x())),
                             static_cast<int>(std::floor(position.y()))});
}

void FrameWidget::keyPressEvent(QKeyEvent* event) {
  if (!OfferKey(*this, *event)) QMainWindow::keyPressEvent(event);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // A frame whose events are detached closes without asking.
  if (Events() && !Events()->CloseRequested()) {
    event->ignore();
    return;
  }
  event->accept();
}

// A key not taken goes to QWidget, past QDialog, whose own handler would reject the dialog on
// Escape.
void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Not the toolkit's dialog keys: the window layer's.
  if (!OfferKey(*this, *event)) QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The window layer ends the dialog itself, when its close button means anything.
  if (Events()) Events()->CloseRequested();
  // Ignored whatever CloseRequested returns, so Qt does not hide the dialog on its own.
  event->ignore();
}
