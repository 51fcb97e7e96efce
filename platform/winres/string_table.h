#pragma once
// The string table is stored in blocks of sixteen strings: block (id / 16) + 1 holds strings
// id & ~15 to id | 15, each a 16-bit length followed by that many UTF-16 units, with no
// terminator. An empty slot (length 0) is a string that does not exist.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/winres/resource_bytes.h"

// The number of the block that holds string `id`, or nothing for an id beyond the table.
std::optional<std::uint16_t> StringBlockId(unsigned id);

// The text of string `id` within its block, or nothing when the slot is empty or the block is
// too short for it.
std::optional<std::u16string> FindStringInBlock(ResourceBytes block, unsigned id);
