/*
 * Scores each entry of the icon group by how far its size is from the wanted one, then loads and
 * decodes only the winner; a failure at any step gives nothing, without trying the next best
 * entry.
 */
#include "platform/windowing/icon_image.h"

#include <cstdlib>
#include <vector>

#include "platform/windef.h"
#include "platform/winres/group_icon.h"

std::optional<DibImage> IconImage(const TResourceFinder& resources, std::uint16_t id, int width,
                                  int height) {
  const std::optional<ResourceBytes> group = resources(RT_GROUP_ICON, id);
  if (!group) return std::nullopt;
  const std::optional<std::vector<GroupIconEntry>> entries = ParseGroupIcon(*group);
  if (!entries || entries->empty()) return std::nullopt;
  const GroupIconEntry* best = nullptr;
  int bestDistance = 0;
  for (const GroupIconEntry& entry : *entries) {
    const int distance = std::abs(entry.width - width) + std::abs(entry.height - height);
    // For 32 by 32, entries of 16 by 16 and 48 by 48 both score 32; the strict comparison keeps
    // the earlier one.
    if (!best || distance < bestDistance) best = &entry, bestDistance = distance;
  }
  const std::optional<ResourceBytes> bytes = resources(RT_ICON, best->iconId);
  if (!bytes) return std::nullopt;
  return DecodeIconImage(*bytes);
}
