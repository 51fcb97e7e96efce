#pragma once
// A read-only view of bytes inside a resource image.

#include <cstdint>
#include <span>

using ResourceBytes = std::span<const std::uint8_t>;
