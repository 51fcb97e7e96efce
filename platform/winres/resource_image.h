#pragma once
// The entries of a compiled resource image in the standard 32-bit .res format: a run of
// entries, each a header (data size, header size, type, name, language and bookkeeping
// fields) followed by its data, every header and every data block starting on a 4-byte
// boundary.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/winres/resource_bytes.h"

struct ResourceEntry {
  std::optional<std::uint16_t> type;  // nothing when the type is given by name
  std::optional<std::uint16_t> name;  // nothing when the resource is given by name
  std::uint16_t language = 0;
  ResourceBytes data;
};

// Every entry of the image in file order, or nothing when any entry's header or data is
// malformed or runs past the end: a damaged image yields no resources at all.
std::optional<std::vector<ResourceEntry>> ReadResourceImage(ResourceBytes image);
