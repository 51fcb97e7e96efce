#pragma once
// The text of a dialog's window or of one of its controls, as narrow UTF-8 text: a dialog's
// caption, a button's label or a static control's text.

#include <QWidget>
#include <string>

std::string WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const std::string& text);
