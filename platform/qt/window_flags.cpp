#include "platform/qt/window_flags.h"

Qt::WindowFlags WindowFlagsOf(const TFrameStyle& style, Qt::WindowType type) {
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint;
  if (style.caption) flags |= Qt::WindowTitleHint;
  // Without the system menu the caption has no close button.
  if (style.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (style.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}
