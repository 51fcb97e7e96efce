#pragma once
// The picture of a group icon, picked as the system picks one: of the group's images, the one
// closest to the size asked for.

#include <cstdint>
#include <optional>

#include "platform/windowing/driver.h"

// The decoded image of group icon `id` closest to `width` by `height` (the driver scales it when
// it is not of that size); nothing when the group or its image is missing or damaged.
std::optional<DibImage> IconImage(const TResourceFinder& resources, std::uint16_t id, int width,
                                  int height);
