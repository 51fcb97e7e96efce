#pragma once
// What a top-level window asks the X window manager for: the functions (move, resize, minimize,
// maximize, close) and the decorations (border, title, system menu, buttons) of its style, as
// the _MOTIF_WM_HINTS property carries them. The toolkit's own X11 plugin writes the property
// from its window flags and adds a resize function and a sizing border to every window with a
// title, so a window of a fixed size would get a sizing border and a maximize button from
// window managers that believe it. The platform writes the property itself instead.

#include <cstdint>

#include "platform/windowing/driver.h"

class QWidget;

// The property's first three fields; the last two (input mode, status) stay 0.
struct MotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  bool operator==(const MotifHints&) const = default;
};

// The hints of a window with the title bar and border `style`. The title-bar buttons belong to
// the system menu, as they do on Windows: without it a caption has neither close nor minimize
// nor maximize button.
MotifHints MotifHintsOf(const TFrameStyle& style);

// Keeps `window`'s _MOTIF_WM_HINTS at MotifHintsOf(style): sets it now, if the window exists
// already, and again whenever the window is shown or gets a new native window, after the
// toolkit has written its own. Does nothing off the X11 platform.
void KeepMotifHints(QWidget& window, const TFrameStyle& style);
