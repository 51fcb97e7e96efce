#include "platform/qt/frame_activation.h"

#include <QWidget>

void ActivateFrame(QWidget& frame, QWidget* element) {
  QWidget& window = *frame.window();
  if (!window.isVisible() || window.isMinimized()) return;
  window.activateWindow();
  if (element && element->window() == &window && element->focusPolicy() != Qt::NoFocus)
    element->setFocus(Qt::ActiveWindowFocusReason);
}
