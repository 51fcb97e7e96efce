/*
 * Reads and writes a widget's text according to its run-time type, falling back to the window
 * title for anything but a static control or button.
 */
#include "platform/qt/window_text.h"

#include <QAbstractButton>

#include "platform/qt/static_control.h"

std::string WidgetText(const QWidget& widget) {
  // StaticControl declares no Q_OBJECT, so it is told apart by dynamic_cast rather than
  // qobject_cast.
  if (const auto* label = dynamic_cast<const StaticControl*>(&widget))
    return label->Text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return button->text().toStdString();
  return widget.windowTitle().toStdString();
}

void SetWidgetText(QWidget& widget, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  if (auto* label = dynamic_cast<StaticControl*>(&widget)) {
    label->SetText(qtext);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(qtext);
  } else {
    widget.setWindowTitle(qtext);
  }
}
