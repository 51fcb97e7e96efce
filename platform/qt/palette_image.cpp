/*
 * Turns a decoded palette image into a QImage.
 */
#include "platform/qt/palette_image.h"

#include <vector>

QImage QImageOf(const DibImage& image) {
  const std::vector<std::uint32_t> pixels = ArgbPixels(image);
  const QImage view(reinterpret_cast<const uchar*>(pixels.data()), image.width, image.height,
                    image.width * 4,
                    image.mask.empty() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  // `view` only borrows `pixels`, which is destroyed on return, hence the deep copy.
  return view.copy();
}
