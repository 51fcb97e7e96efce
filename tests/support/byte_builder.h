/*
 * Appends every field to one growing vector and returns the builder itself, so chained calls
 * follow the order of the binary layout.
 */
#pragma once
// Builds little-endian binary test data field by field.

#include <cstdint>
#include <string_view>
#include <vector>

struct ByteBuilder {
  std::vector<std::uint8_t> bytes;

  ByteBuilder& U8(unsigned value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  // Stores 0x1234 as 0x34, 0x12; higher bits are dropped.
  ByteBuilder& U16(unsigned value) { return U8(value & 0xFF).U8(value >> 8 & 0xFF); }
  ByteBuilder& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
  // Zero-terminated UTF-16 text.
  ByteBuilder& Text(std::u16string_view text) {
    for (char16_t unit : text) U16(unit);
    return U16(0);
  }
  // Pads with zeros, counting from the start of `bytes`; `boundary` must not be 0.
  ByteBuilder& Align(std::size_t boundary) {
    while (bytes.size() % boundary != 0) U8(0);
    return *this;
  }
  ByteBuilder& Append(const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};
