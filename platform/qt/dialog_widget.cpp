#include "platform/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

bool CanTakeFocus(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && widget->isVisible();
}

bool IsEnterKey(const QKeyEvent* event) {
  return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

DialogWidget::DialogWidget(QWidget* owner, CommandHandler command)
    : QDialog(owner), command_(std::move(command)) {}

void DialogWidget::SetControls(std::vector<DialogControl> controls) {
  controls_ = std::move(controls);
  for (const DialogControl& control : controls_) {
    if (control.widget) control.widget->installEventFilter(this);
  }
}

QWidget* DialogWidget::Control(int id) const {
  for (const DialogControl& control : controls_)
    if (control.id == id) return control.widget;
  return nullptr;
}

void DialogWidget::reject() {
  command_(IDCANCEL);
}

void DialogWidget::setVisible(bool visible) {
  if (visible && !mayShow_) return;
  QDialog::setVisible(visible);
  // A dialog opens with the focus on its first control that has a tab stop.
  if (visible && !focusWidget()) {
    for (const DialogControl& control : controls_) {
      if (control.widget && (control.style & WS_TABSTOP) && CanTakeFocus(control.widget)) {
        control.widget->setFocus(Qt::ActiveWindowFocusReason);
        break;
      }
    }
  }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // Requests from the window system arrive as spontaneous events; the program's own close
  // (from the dialog's code or its tests) goes through.
  if (!closable_ && event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  // A focused push button takes Enter itself; otherwise the default button does, and without
  // one Enter means OK.
  if (IsEnterKey(event)) {
    const bool hasDefault = std::any_of(controls_.begin(), controls_.end(), [](const auto& c) {
      const auto* button = qobject_cast<const QPushButton*>(c.widget);
      return button && button->isDefault() && button->isVisible() && button->isEnabled();
    });
    if (!hasDefault) {
      command_(IDOK);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return MoveFocusInGroup(static_cast<QWidget*>(watched), false);
    case Qt::Key_Right:
    case Qt::Key_Down:
      return MoveFocusInGroup(static_cast<QWidget*>(watched), true);
    default:
      return false;
  }
}

bool DialogWidget::MoveFocusInGroup(QWidget* from, bool forward) {
  const auto at = std::find_if(controls_.begin(), controls_.end(),
                               [from](const DialogControl& c) { return c.widget == from; });
  if (at == controls_.end()) return false;
  // The group runs from the control with WS_GROUP at or before this one up to the next one
  // with WS_GROUP; the first control always starts a group.
  auto first = at;
  while (first != controls_.begin() && !(first->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != controls_.end() && !(last->style & WS_GROUP)) ++last;

  const auto size = last - first;
  const auto index = at - first;
  for (auto step = 1; step < size; ++step) {
    const auto next = forward ? (index + step) % size : (index - step + size) % size;
    QWidget* widget = first[next].widget;
    if (widget && CanTakeFocus(widget)) {
      widget->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return true;  // alone in its group: the key does nothing
}
