#pragma once
// The text of a dialog's window or of one of its controls, as narrow UTF-8 text: a dialog's
// caption, a button's label or a static control's text.

#include <QWidget>
#include <string>

std::string WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const std::string& text);

// Copies `text` into `buffer`, which holds `maxChars` chars: at most maxChars - 1 bytes, never
// part of a character, and a terminating zero. Returns the number of bytes copied before the
// zero; maxChars < 1 touches nothing and returns 0.
int CopyText(const std::string& text, char* buffer, int maxChars);

// A number as decimal text, read as signed or as unsigned.
std::string DecimalText(unsigned value, bool isSigned);
