#pragma once
// Numbers stored least significant byte first, as the resource and ELF formats store them.
// The caller has checked that the bytes are there.

#include <cstddef>
#include <cstdint>

// The `count` bytes at `bytes` (at most 8) as one number.
constexpr std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = count; i > 0; --i) value = value << 8 | bytes[i - 1];
  return value;
}

constexpr std::uint16_t LittleEndian16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(LittleEndian(bytes, 2));
}

constexpr std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(LittleEndian(bytes, 4));
}
