#pragma once
// The cursor a window of the program shows. A window's cursor belongs to its client area: for a
// frame, that is the client window under the menu bar, so the menu bar keeps the arrow. It shows
// while the window takes input; while a modal box or dialog blocks the window, the pointer over
// it is the arrow, and the window's own cursor comes back when the block ends.

#include <Qt>

class QWidget;

// Gives `client`, the element of a window or of a frame's client window, the cursor `shape`; the
// window system is told at once when the pointer is over it.
void SetClientCursor(QWidget& client, Qt::CursorShape shape);
