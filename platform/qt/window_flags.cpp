/*
 * Builds Qt window flags from style bits; CustomizeWindowHint keeps Qt from adding its default
 * title-bar hints.
 */
#include "platform/qt/window_flags.h"

#include "platform/windef.h"

Qt::WindowFlags WindowFlagsOf(std::uint32_t style, Qt::WindowType type) {
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint;
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so a border alone must not pass for
  // a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  // Without the system menu the caption has no close button.
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}
