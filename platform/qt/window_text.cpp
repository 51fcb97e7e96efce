#include "platform/qt/window_text.h"

#include "platform/core/utf8.h"

#include <QAbstractButton>
#include <algorithm>
#include <cstring>

#include "platform/qt/static_control.h"

std::string WidgetText(const QWidget& widget) {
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

int CopyText(const std::string& text, char* buffer, int maxChars) {
  if (maxChars < 1) return 0;
  const std::size_t length = Utf8PrefixLength(text, static_cast<std::size_t>(maxChars - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

std::string DecimalText(unsigned value, bool isSigned) {
  return isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
}
