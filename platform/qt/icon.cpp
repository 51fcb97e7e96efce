/*
 * Picks one image out of a group icon, decodes it and returns it at exactly the size asked for.
 * The group lists its images with sizes and ids, and the chosen id then fetches the bytes.
 */
#include "platform/qt/icon.h"

#include <cstdlib>
#include <optional>

#include "platform/qt/palette_image.h"
#include "platform/windowing/resources.h"
#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"

QImage LoadIconImage(const TModule& module, std::uint16_t id, QSize size) {
  return LoadIconImage(ResourcesOf(module), id, size);
}

QImage LoadIconImage(const TResourceFinder& finder, std::uint16_t id, QSize size) {
  const std::optional<ResourceBytes> group = finder(RT_GROUP_ICON, id);
  if (!group) return {};
  const std::optional<std::vector<GroupIconEntry>> entries = ParseGroupIcon(*group);
  if (!entries || entries->empty()) return {};

  const GroupIconEntry* best = nullptr;
  int bestDistance = 0;
  for (const GroupIconEntry& entry : *entries) {
    // For 24x24, entries of 16x16 and 32x32 are both 8 + 8 = 16 away; on such a tie the earlier
    // entry stays.
    const int distance =
        std::abs(entry.width - size.width()) + std::abs(entry.height - size.height());
    if (!best || distance < bestDistance) best = &entry, bestDistance = distance;
  }
  const std::optional<ResourceBytes> bytes = finder(RT_ICON, best->iconId);
  if (!bytes) return {};
  const std::optional<DibImage> dib = DecodeIconImage(*bytes);
  if (!dib) return {};
  const QImage image = QImageOf(*dib);
  // The decoded picture's own size decides, not the one its group entry lists.
  if (image.size() == size) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
