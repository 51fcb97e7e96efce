#pragma once
// A menu item's state as the command chain's enablers leave it: the enabler pass a menu runs
// over its items each time a popup opens, written once for the system's menu bars and the
// window layer's.

#include <optional>

#include "platform/frame_window.h"
#include "platform/windowing/driver.h"

// The state `frame`'s command chain gives item `id`; none when nobody has an enabler or a
// handler for it, and the item then stays as it is.
std::optional<TMenuItemState> MenuItemState(TFrameWindow& frame, unsigned id);
