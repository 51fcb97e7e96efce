#pragma once
// The Qt window flags of a top-level window of `type` (a frame's Qt::Window, a dialog's
// Qt::Dialog) with the window style bits `style`: a caption and the title-bar buttons the
// style names, and no others.

#include <Qt>
#include <cstdint>

Qt::WindowFlags WindowFlagsOf(std::uint32_t style, Qt::WindowType type = Qt::Window);
