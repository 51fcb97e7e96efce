/*
 * Lists the images of an icon group, reading the directory header first and then as many 14-byte
 * entries as it counts.
 */
#include "platform/winres/group_icon.h"

#include "platform/winres/byte_reader.h"

std::optional<std::vector<GroupIconEntry>> ParseGroupIcon(ResourceBytes bytes) {
  ByteReader reader(bytes);
  const std::uint16_t reserved = reader.U16();
  const std::uint16_t type = reader.U16();
  const std::uint16_t count = reader.U16();
  // Type 1 marks icons; a directory of another type is refused before its entries are read.
  if (!reader.Ok() || reserved != 0 || type != 1) return std::nullopt;
  std::vector<GroupIconEntry> entries;
  for (std::uint16_t i = 0; i < count; ++i) {
    GroupIconEntry entry;
    const std::uint8_t width = reader.U8();
    const std::uint8_t height = reader.U8();
    // The stored size is a single byte, which cannot hold 256.
    entry.width = width == 0 ? 256 : width;
    entry.height = height == 0 ? 256 : height;
    entry.colourCount = reader.U8();
    reader.Skip(1);
    entry.planes = reader.U16();
    entry.bitCount = reader.U16();
    entry.bytesInResource = reader.U32();
    entry.iconId = reader.U16();
    // One short entry discards those already read, so a caller never gets a partial list.
    if (!reader.Ok()) return std::nullopt;
    entries.push_back(entry);
  }
  return entries;
}
