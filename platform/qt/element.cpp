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

namespace {

TKey KeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier) {
    if (event.key() == Qt::Key_Home) return TKey::CtrlHome;
    if (event.key() == Qt::Key_End) return TKey::CtrlEnd;
  }
  if (modifiers != Qt::NoModifier) return TKey::Other;
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
    return LetterKey(static_cast<char>('A' + (event.key() - Qt::Key_A)));
  switch (event.key()) {
    case Qt::Key_Left:
      return TKey::Left;
    case Qt::Key_Right:
      return TKey::Right;
    case Qt::Key_Up:
      return TKey::Up;
    case Qt::Key_Down:
      return TKey::Down;
    case Qt::Key_Home:
      return TKey::Home;
    case Qt::Key_End:
      return TKey::End;
    case Qt::Key_PageUp:
      return TKey::PageUp;
    case Qt::Key_PageDown:
      return TKey::PageDown;
    case Qt::Key_Space:
      return TKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::Return;
    default:
      return TKey::Other;
  }
}

}  // namespace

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
  if (Events() && Events()->Key(KeyOf(*event))) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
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
  Events()->MouseDown(TPoint{static_cast<int>(std::floor(position.x())),
                             static_cast<int>(std::floor(position.y()))});
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  if (Events() && !Events()->CloseRequested()) {
    event->ignore();
    return;
  }
  event->accept();
}

ElementLink* LinkOf(QObject* object) {
  return dynamic_cast<ElementLink*>(object);
}
