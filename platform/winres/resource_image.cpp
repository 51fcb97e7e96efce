#include "platform/winres/resource_image.h"

#include "platform/module.h"
#include "platform/winres/byte_reader.h"

namespace {

// The smallest header: the two sizes, type and name as numbers, and the four trailing fields.
constexpr std::uint32_t kMinimalHeaderSize = 8 + 4 + 4 + 16;

// A type or name field: 0xFFFF and a number, or a zero-terminated UTF-16 name.
std::optional<std::uint16_t> ReadNameOrNumber(ByteReader& header) {
  ByteReader peek = header;
  if (peek.U16() == 0xFFFF) {
    header.Skip(2);
    return header.U16();
  }
  header.String();
  return std::nullopt;
}

// Reads the entry at `offset`, leaving `offset` at the next one.
std::optional<ResourceEntry> ReadEntry(ResourceBytes image, std::size_t& offset) {
  ByteReader sizes(image, offset);
  const std::uint32_t dataSize = sizes.U32();
  const std::uint32_t headerSize = sizes.U32();
  if (!sizes.Ok() || headerSize < kMinimalHeaderSize || headerSize % 4 != 0 ||
      headerSize > image.size() - offset) {
    return std::nullopt;
  }
  ByteReader header(image.subspan(offset, headerSize), 8);
  ResourceEntry entry;
  entry.type = ReadNameOrNumber(header);
  entry.name = ReadNameOrNumber(header);
  header.Align(4);
  header.Skip(4);  // data version
  header.Skip(2);  // memory flags
  entry.language = header.U16();
  header.Skip(8);  // version and characteristics
  if (!header.Ok()) return std::nullopt;

  const std::size_t dataOffset = offset + headerSize;
  if (dataSize > image.size() - dataOffset) return std::nullopt;
  entry.data = image.subspan(dataOffset, dataSize);
  // The next entry starts on a 4-byte boundary; the last one may lack its padding.
  const std::size_t end = dataOffset + dataSize;
  offset = end + (4 - end % 4) % 4;
  return entry;
}

}  // namespace

std::optional<std::vector<ResourceEntry>> ReadResourceImage(ResourceBytes image) {
  std::vector<ResourceEntry> entries;
  std::size_t offset = 0;
  while (offset < image.size()) {
    std::optional<ResourceEntry> entry = ReadEntry(image, offset);
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
  }
  return entries;
}

std::optional<ResourceBytes> FindResourceInImage(ResourceBytes image, std::uint16_t type,
                                                 std::uint16_t id) {
  const std::optional<std::vector<ResourceEntry>> entries = ReadResourceImage(image);
  if (!entries) return std::nullopt;
  for (const ResourceEntry& entry : *entries) {
    if (entry.type == type && entry.name == id) return entry.data;
  }
  return std::nullopt;
}
