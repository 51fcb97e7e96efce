/*
 * Decodes the icon resource closest to the requested size and scales it only when the sizes
 * differ.
 */
#include "platform/qt/icon.h"

#include <optional>

#include "platform/qt/palette_image.h"
#include "platform/windowing/icon_image.h"

QImage LoadIconImage(const TIconSource& source) {
  if (!source.id) return {};
  const std::optional<DibImage> dib =
      IconImage(source.resources, source.id, source.width, source.height);
  if (!dib) return {};
  const QImage image = QImageOf(*dib);
  const QSize size(source.width, source.height);
  // An empty size, such as 0 x 16, returns the picture as decoded.
  if (image.size() == size || size.isEmpty()) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
