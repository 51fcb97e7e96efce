/*
 * Turns the bytes of a stored bitmap or icon into palette indices, and those into 32-bit colours.
 * Both decoding entry points share one path: the header is read and checked, then a single reader
 * moves on through the colour table, the pixel rows and, for an icon, the mask rows, so these
 * steps have to run in the stored order. A failed check at any step yields nothing instead of a
 * partial image. ArgbPixels works later, on the finished image alone.
 */
#include "platform/winres/dib.h"

#include <cstdint>
#include <cstdlib>

#include "platform/winres/byte_reader.h"

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;

// Bytes in one stored row: rows are padded to whole 32-bit words.
std::uint64_t RowBytes(std::uint64_t width, unsigned bitCount) {
  // Rounds the row's bits up to a multiple of 32: 9 pixels of 4 bits are 36 bits, (36 + 31) / 32 =
  // 2 words, so 8 bytes.
  return (width * bitCount + 31) / 32 * 4;
}

// Reads `height` rows of `width` pixels of `bitCount` bits into `out`, top row first.
bool ReadRows(ByteReader& reader, int width, int height, unsigned bitCount, bool bottomUp,
              std::vector<std::uint8_t>& out) {
  const std::uint64_t rowBytes = RowBytes(static_cast<std::uint64_t>(width), bitCount);
  // Checked before the allocation, so that the sizes in a header reserve no memory unless the data
  // really holds that many rows.
  if (rowBytes * static_cast<std::uint64_t>(height) > reader.Remaining()) return false;
  out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int stored = 0; stored < height; ++stored) {
    ResourceBytes row = reader.Take(static_cast<std::size_t>(rowBytes));
    const int y = bottomUp ? height - 1 - stored : stored;
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
      // The leftmost pixel sits in the highest bits of a byte. With 4 bits per pixel, x = 0 gives
      // shift 4 and x = 1 gives shift 0, the low half of the same byte.
      const unsigned shift = 8 - bitCount - bit % 8;
      const unsigned value = row[bit / 8] >> shift & ((1u << bitCount) - 1);
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(value);
    }
  }
  return reader.Ok();
}

std::optional<DibImage> Decode(ResourceBytes bytes, bool icon) {
  const std::optional<DibHeader> header = ReadDibHeader(bytes);
  if (!header) return std::nullopt;
  const unsigned bits = header->bitCount;
  if (header->headerSize < kInfoHeaderSize || header->planes != 1 ||
      (bits != 1 && bits != 4 && bits != 8) || header->compression != kBiRgb ||
      header->width <= 0 || header->height == 0) {
    return std::nullopt;
  }
  // The header may be a later, longer version; the colour table follows whatever its size.
  if (header->headerSize > bytes.size()) return std::nullopt;
  // A stored count of 0 stands for the full table, 256 colours at 8 bits.
  const std::uint32_t tableSize = header->coloursUsed == 0 ? 1u << bits : header->coloursUsed;
  if (tableSize > (1u << bits)) return std::nullopt;

  std::int64_t height = header->height;
  if (icon && (height < 0 || height % 2 != 0)) return std::nullopt;
  if (icon) height /= 2;
  const bool bottomUp = height > 0;
  // The 64-bit type lets -2147483648 lose its sign without overflow; the result, one past
  // INT32_MAX, is then refused.
  height = std::llabs(height);
  if (height > INT32_MAX) return std::nullopt;

  DibImage image;
  image.width = header->width;
  image.height = static_cast<int>(height);
  image.bitCount = static_cast<int>(bits);
  ByteReader reader(bytes, header->headerSize);
  for (std::uint32_t i = 0; i < tableSize && reader.Ok(); ++i) {
    DibColour colour;
    colour.blue = reader.U8();
    colour.green = reader.U8();
    colour.red = reader.U8();
    reader.Skip(1);
    image.palette.push_back(colour);
  }
  if (!reader.Ok()) return std::nullopt;
  if (!ReadRows(reader, image.width, image.height, bits, bottomUp, image.pixels)) {
    return std::nullopt;
  }
  // Every index must name a colour of the table.
  for (std::uint8_t index : image.pixels) {
    if (index >= tableSize) return std::nullopt;
  }
  // The mask rows are padded by their own 1-bit width and start where the reader stopped after the
  // colour rows.
  if (icon && !ReadRows(reader, image.width, image.height, 1, true, image.mask)) {
    return std::nullopt;
  }
  return image;
}

}  // namespace

std::optional<DibHeader> ReadDibHeader(ResourceBytes bytes) {
  ByteReader reader(bytes);
  DibHeader header;
  header.headerSize = reader.U32();
  header.width = static_cast<std::int32_t>(reader.U32());
  header.height = static_cast<std::int32_t>(reader.U32());
  header.planes = reader.U16();
  header.bitCount = reader.U16();
  header.compression = reader.U32();
  header.imageSize = reader.U32();
  header.xPelsPerMeter = static_cast<std::int32_t>(reader.U32());
  header.yPelsPerMeter = static_cast<std::int32_t>(reader.U32());
  header.coloursUsed = reader.U32();
  header.coloursImportant = reader.U32();
  if (!reader.Ok()) return std::nullopt;
  return header;
}

std::optional<DibImage> DecodeDib(ResourceBytes bytes) {
  return Decode(bytes, false);
}

std::optional<DibImage> DecodeIconImage(ResourceBytes bytes) {
  return Decode(bytes, true);
}

std::vector<std::uint32_t> ArgbPixels(const DibImage& image) {
  std::vector<std::uint32_t> pixels(image.pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint8_t index = image.pixels[i];
    const DibColour colour = index < image.palette.size() ? image.palette[index] : DibColour{};
    // A plain bitmap has an empty mask, so all its pixels come out opaque.
    const bool clear = i < image.mask.size() && image.mask[i] != 0;
    pixels[i] = (clear ? 0u : 0xFF000000u) | std::uint32_t{colour.red} << 16 |
                std::uint32_t{colour.green} << 8 | colour.blue;
  }
  return pixels;
}
