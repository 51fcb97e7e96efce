#pragma once
// Decoded palette images as Qt images.

#include <QImage>

#include "platform/winres/dib.h"

// Each pixel its palette colour (black for an index past the palette's end). An image with a
// mask (an icon's) comes with an alpha channel, its masked pixels transparent.
QImage QImageOf(const DibImage& image);
