#pragma once
// A group icon resource: a directory (reserved word 0, type word 1, count) of entries that each
// describe one image and name the RT_ICON resource holding it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/winres/resource_bytes.h"

struct GroupIconEntry {
  int width = 0;   // pixels; a stored 0 means 256
  int height = 0;  // pixels; a stored 0 means 256
  std::uint8_t colourCount = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t bytesInResource = 0;
  std::uint16_t iconId = 0;  // the RT_ICON resource of this image
};

// The entries, or nothing when the header is not an icon directory or the data is too short.
std::optional<std::vector<GroupIconEntry>> ParseGroupIcon(ResourceBytes bytes);
