/*
 * Maps a string id to its block and slot, then walks the block's counted strings to reach it.
 */
#include "platform/winres/string_table.h"

#include "platform/core/little_endian.h"

#include "platform/winres/byte_reader.h"

std::optional<std::uint16_t> StringBlockId(unsigned id) {
  // Id 35 gives 35 / 16 + 1 = block 3, and 35 % 16 = slot 3 within it.
  const unsigned block = id / 16 + 1;
  if (block > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(block);
}

std::optional<std::u16string> FindStringInBlock(ResourceBytes block, unsigned id) {
  ByteReader reader(block);
  for (unsigned slot = 0; slot < id % 16; ++slot) {
    // Lengths count 16-bit units, hence the doubling; an empty slot still takes its length word.
    reader.Skip(std::size_t{reader.U16()} * 2);
  }
  const std::uint16_t length = reader.U16();
  ResourceBytes units = reader.Take(std::size_t{length} * 2);
  if (!reader.Ok() || length == 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i < units.size(); i += 2) {
    text.push_back(static_cast<char16_t>(LittleEndian16(units.data() + i)));
  }
  return text;
}
