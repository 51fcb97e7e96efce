#pragma once
// Icons from a module's group icon resources, decoded into Qt images.

#include <QImage>

#include "platform/windowing/driver.h"

// The picture of the icon `source` names at its size: the image of the group closest to that
// size, scaled to it when the group has none of exactly that size. A null image when the group
// or its image is missing or damaged.
QImage LoadIconImage(const TIconSource& source);
