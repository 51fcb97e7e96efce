#pragma once
// Announcements on Qt: a text read to the person, as coming from a window, by the screen reader
// in speech and on a braille display (AT-SPI through Qt's accessibility).

#include <QString>

class QWidget;

// Has `text` read out as coming from `element`'s window. It goes out from the message loop,
// once the window that takes the program's input then is active and has told its focus: a
// box or a dialog that the same handler opens first, otherwise the element's own window.
void Announce(QWidget& element, const QString& text);
