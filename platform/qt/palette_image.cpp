/*
 * Expands an indexed image pixel by pixel into a 32-bit QImage, with an alpha format only when
 * there is a mask.
 */
#include "platform/qt/palette_image.h"

#include <cstddef>
#include <cstdint>

QImage QImageOf(const DibImage& image) {
  const bool masked = !image.mask.empty();
  QImage picture(image.width, image.height, masked ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Rows are packed without padding, so at width 32 pixel (3, 2) is entry 2 * 32 + 3 = 67 of
      // both pixels and mask.
      const std::size_t i = static_cast<std::size_t>(y * image.width + x);
      const std::uint8_t index = image.pixels[i];
      const DibColour colour = index < image.palette.size() ? image.palette[index] : DibColour{};
      const bool clear = i < image.mask.size() && image.mask[i] != 0;
      picture.setPixel(x, y, qRgba(colour.red, colour.green, colour.blue, clear ? 0 : 255));
    }
  }
  return picture;
}
