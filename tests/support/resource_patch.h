#pragma once
// A copy of the program's resource image with some resources renamed away, so the program
// finds everything but them.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/module.h"

// The embedded image with every resource of the given (type, id) pairs given another id.
std::vector<std::uint8_t> ImageWithout(
    const std::vector<std::pair<std::uint16_t, std::uint16_t>>& resources);
