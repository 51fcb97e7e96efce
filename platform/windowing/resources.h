#pragma once
// A module's resources as a driver looks them up.

#include "platform/module.h"
#include "platform/windowing/driver.h"

// Finds resources in `module`, which outlives the finder.
inline TResourceFinder ResourcesOf(const TModule& module) {
  return [&module](std::uint16_t type, std::uint16_t id) { return module.FindResource(type, id); };
}
