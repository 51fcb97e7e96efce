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

TKey KeyOf(int key) {
  switch (key) {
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
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return TKey::Tab;
    case Qt::Key_Escape:
      return TKey::Escape;
    case Qt::Key_Backspace:
      return TKey::Backspace;
    case Qt::Key_Insert:
      return TKey::Insert;
    case Qt::Key_Delete:
      return TKey::Delete;
    default:
      break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    return static_cast<TKey>(static_cast<int>(TKey::F1) + (key - Qt::Key_F1));
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return TKey::Character;
  return TKey::Other;
}

}  // namespace

ElementLink* LinkOf(QObject* object) {
  return dynamic_cast<ElementLink*>(object);
}

TKeyChord KeyChordOf(const QKeyEvent& event) {
  TKeyChord chord;
  chord.key = KeyOf(event.key());
  if (chord.key == TKey::Character) chord.character = static_cast<char>(event.key());
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  chord.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  chord.control = modifiers.testFlag(Qt::ControlModifier);
  chord.alt = modifiers.testFlag(Qt::AltModifier);
  return chord;
}

bool OfferKey(QWidget& widget, QKeyEvent& event) {
  ElementLink* link = LinkOf(&widget);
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

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Not the toolkit's dialog keys: the window layer's.
  if (!OfferKey(*this, *event)) QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The window layer ends the dialog itself, when its close button means anything.
  if (Events()) Events()->CloseRequested();
  event->ignore();
}
