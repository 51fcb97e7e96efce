#pragma once
// The Qt window flags of a top-level window of `type` (a frame's Qt::Window, a dialog's
// Qt::Dialog) with the title bar `style`: a caption and the title-bar buttons the style names,
// and no others.

#include <Qt>

#include "platform/windowing/driver.h"

Qt::WindowFlags WindowFlagsOf(const TFrameStyle& style, Qt::WindowType type = Qt::Window);
