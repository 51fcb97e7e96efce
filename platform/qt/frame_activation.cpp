/*
 * Reactivates the frame's window first, then moves focus to the element within it.
 */
#include "platform/qt/frame_activation.h"

#include <QWidget>

void ActivateFrame(QWidget& frame, QWidget* element) {
  QWidget& window = *frame.window();
  if (!window.isVisible() || window.isMinimized()) return;
  if (!window.isActiveWindow()) window.activateWindow();
  // An element belonging to another window keeps its focus state unchanged.
  if (element && element->window() == &window && !element->hasFocus())
    element->setFocus(Qt::ActiveWindowFocusReason);
}
