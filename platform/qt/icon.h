#pragma once
// Icons from a module's group icon resources, decoded into Qt images.

#include <QImage>
#include <cstdint>

#include "platform/module.h"
#include "platform/windowing/driver.h"

// The picture of group icon `id` of `module` at `size`: the image of the group closest to that
// size, scaled to it when the group has none of exactly that size. A null image when the group
// or its image is missing or damaged.
QImage LoadIconImage(const TModule& module, std::uint16_t id, QSize size);
// The same with the resources `finder` finds.
QImage LoadIconImage(const TResourceFinder& finder, std::uint16_t id, QSize size);
