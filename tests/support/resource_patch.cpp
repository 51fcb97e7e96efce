#include "tests/support/resource_patch.h"

#include <algorithm>

#include "platform/core/little_endian.h"
#include "platform/winres/resource_bytes.h"

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return LittleEndian32(data.data() + at);
}

std::uint16_t Read16(const std::vector<std::uint8_t>& data, std::size_t at) {
  return LittleEndian16(data.data() + at);
}

}  // namespace

std::vector<std::uint8_t> ImageWithout(
    const std::vector<std::pair<std::uint16_t, std::uint16_t>>& resources) {
  const ResourceBytes embedded = EmbeddedResourceImage();
  std::vector<std::uint8_t> image(embedded.begin(), embedded.end());
  // Each entry: data size, header size, then type and name, each 0xFFFF and a number when
  // given by number; the data follows the header, padded to four bytes.
  for (std::size_t at = 0; at + 16 <= image.size();) {
    const std::uint32_t dataSize = Read32(image, at);
    const std::uint32_t headerSize = Read32(image, at + 4);
    if (headerSize < 16) break;
    if (Read16(image, at + 8) == 0xFFFF && Read16(image, at + 12) == 0xFFFF) {
      const std::pair<std::uint16_t, std::uint16_t> key{Read16(image, at + 10),
                                                        Read16(image, at + 14)};
      if (std::find(resources.begin(), resources.end(), key) != resources.end())
        image[at + 15] ^= 0x40;  // a number the program never asks for
    }
    at += headerSize + (dataSize + 3) / 4 * 4;
  }
  return image;
}
