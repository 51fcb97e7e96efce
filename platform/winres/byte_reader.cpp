/*
 * Turns a byte view into typed reads that all go through Take, which alone moves the offset.
 */
#include "platform/winres/byte_reader.h"

#include "platform/core/little_endian.h"

ByteReader::ByteReader(ResourceBytes bytes, std::size_t offset)
    : bytes_(bytes), offset_(offset), ok_(offset <= bytes.size()) {}

ResourceBytes ByteReader::Take(std::size_t count) {
  // While ok_ holds, offset_ is at most the size, so the subtraction cannot wrap; adding count to
  // offset_ instead could overflow.
  if (!ok_ || count > bytes_.size() - offset_) {
    ok_ = false;
    return {};
  }
  ResourceBytes taken = bytes_.subspan(offset_, count);
  offset_ += count;
  return taken;
}

std::uint8_t ByteReader::U8() {
  ResourceBytes b = Take(1);
  return b.empty() ? 0 : b[0];
}

std::uint16_t ByteReader::U16() {
  ResourceBytes b = Take(2);
  return b.empty() ? 0 : LittleEndian16(b.data());
}

std::int16_t ByteReader::I16() {
  return static_cast<std::int16_t>(U16());
}

std::uint32_t ByteReader::U32() {
  ResourceBytes b = Take(4);
  return b.empty() ? 0 : LittleEndian32(b.data());
}

std::u16string ByteReader::String() {
  std::u16string text;
  while (ok_) {
    const std::uint16_t unit = U16();
    // U16 also gives 0 on failure, so ok_ tells a real terminator from data that ran out.
    if (!ok_ || unit == 0) break;
    text.push_back(static_cast<char16_t>(unit));
  }
  return ok_ ? text : std::u16string();
}

void ByteReader::Align(std::size_t boundary) {
  // The boundary must not be 0. Offset 6 with boundary 4 gives 2 and skips 2 bytes.
  const std::size_t misalignment = offset_ % boundary;
  if (misalignment != 0) Skip(boundary - misalignment);
}
