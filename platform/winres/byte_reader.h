#pragma once
// A bounds-checked little-endian cursor over resource bytes, shared by the resource parsers.
// The first read past the end marks the reader failed; from then on every read yields zero or
// nothing, so a parser can read a whole record and check Ok() once.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/winres/resource_bytes.h"

class ByteReader {
 public:
  explicit ByteReader(ResourceBytes bytes, std::size_t offset = 0);

  bool Ok() const { return ok_; }
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return ok_ ? bytes_.size() - offset_ : 0; }

  std::uint8_t U8();
  std::uint16_t U16();
  std::int16_t I16();
  std::uint32_t U32();
  // Zero-terminated UTF-16 text; the terminator is consumed but not returned.
  std::u16string String();
  // The next `count` bytes, or an empty view and failure when fewer remain.
  ResourceBytes Take(std::size_t count);
  void Skip(std::size_t count) { Take(count); }
  // Moves on to the next offset that is a multiple of `boundary`, counted from the start.
  void Align(std::size_t boundary);
  // Marks the data malformed, for checks the reader cannot make itself.
  void Fail() { ok_ = false; }

 private:
  ResourceBytes bytes_;
  std::size_t offset_;
  bool ok_;
};
