/*
 * Turns an icon resource into a picture of the asked size: the group resource lists the images,
 * the nearest in size is fetched by its id, decoded, converted to ARGB and scaled if it still
 * differs. A resource that is missing or cannot be decoded gives a null QImage.
 */
#include "icon.h"

#include <cstdlib>
#include <optional>

#include "dib.h"
#include "group_icon.h"

namespace {

// An icon image as 32-bit ARGB: palette colours, and the mask's transparent pixels clear.
QImage ToQImage(const DibImage& dib) {
  QImage image(dib.width, dib.height, QImage::Format_ARGB32);
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * dib.width + x);
      const std::uint8_t index = dib.pixels[i];
      const DibColour colour = index < dib.palette.size() ? dib.palette[index] : DibColour{};
      // A mask shorter than the picture leaves the pixels beyond it opaque.
      const bool clear = i < dib.mask.size() && dib.mask[i] != 0;
      image.setPixel(x, y, qRgba(colour.red, colour.green, colour.blue, clear ? 0 : 255));
    }
  }
  return image;
}

}  // namespace

QImage LoadIconImage(const TModule& module, std::uint16_t id, QSize size) {
  const std::optional<ResourceBytes> group = module.FindResource(RT_GROUP_ICON, id);
  if (!group) return {};
  const std::optional<std::vector<GroupIconEntry>> entries = ParseGroupIcon(*group);
  if (!entries || entries->empty()) return {};

  const GroupIconEntry* best = nullptr;
  int bestDistance = 0;
  // For 16 by 16, images of 32 by 32 and 48 by 48 are at distance 32 and 64, so the first wins; on
  // a tie the earlier entry stays.
  for (const GroupIconEntry& entry : *entries) {
    const int distance =
        std::abs(entry.width - size.width()) + std::abs(entry.height - size.height());
    if (!best || distance < bestDistance) best = &entry, bestDistance = distance;
  }
  const std::optional<ResourceBytes> bytes = module.FindResource(RT_ICON, best->iconId);
  if (!bytes) return {};
  const std::optional<DibImage> dib = DecodeIconImage(*bytes);
  if (!dib) return {};
  const QImage image = ToQImage(*dib);
  if (image.size() == size) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
