#pragma once
// An accelerator table resource: entries of four 16-bit words (flags, key, command id,
// padding); the last entry's flags carry the end mark 0x80.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/windef.h"
#include "platform/winres/resource_bytes.h"

// The flags word's end mark; the key flags (FVIRTKEY ...) are the system's.
inline constexpr std::uint16_t kAcceleratorEnd = 0x80;

struct AcceleratorEntry {
  std::uint16_t flags = 0;  // as stored, the end mark included
  std::uint16_t key = 0;    // a virtual-key code with FVIRTKEY, else a character
  std::uint16_t id = 0;
};

// The entries up to the one with the end mark, or nothing when the data ends before it.
std::optional<std::vector<AcceleratorEntry>> ParseAcceleratorTable(ResourceBytes bytes);
