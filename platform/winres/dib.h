#pragma once
// Decoding of device-independent bitmaps as resources store them: a BITMAPINFOHEADER, the
// colour table and the pixel rows (no file header). Palette images of 1, 4 or 8 bits per pixel,
// uncompressed (BI_RGB), bottom-up or top-down, are understood; anything else, and any header,
// table or row that does not fit in the data, is refused.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/winres/resource_bytes.h"

struct DibColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const DibColour&, const DibColour&) = default;
};

struct DibImage {
  int width = 0;
  int height = 0;  // of the picture; an icon's header counts its mask too
  int bitCount = 0;
  std::vector<DibColour> palette;
  std::vector<std::uint8_t> pixels;  // palette indices, width * height, top row first
  // Icons only: 1 where the pixel is transparent, width * height, top row first.
  std::vector<std::uint8_t> mask;

  std::uint8_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The header fields a caller may want to check as stored.
struct DibHeader {
  std::uint32_t headerSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t coloursUsed = 0;
  std::uint32_t coloursImportant = 0;
};

// The BITMAPINFOHEADER at the start of `bytes`, or nothing when it is too short.
std::optional<DibHeader> ReadDibHeader(ResourceBytes bytes);

// A bitmap resource (RT_BITMAP).
std::optional<DibImage> DecodeDib(ResourceBytes bytes);

// An icon image resource (RT_ICON): its header's height is twice the picture's, and a
// 1-bit AND mask follows the colour rows. Icons are always stored bottom-up.
std::optional<DibImage> DecodeIconImage(ResourceBytes bytes);

// The image's pixels, top row first, as 32-bit 0xAARRGGBB words (in memory B, G, R, A on a
// little-endian machine, as Qt's ARGB32 and a 32-bit DIB section hold them): each its palette
// colour (black for an index past the palette's end), opaque but where a mask makes it clear.
std::vector<std::uint32_t> ArgbPixels(const DibImage& image);
