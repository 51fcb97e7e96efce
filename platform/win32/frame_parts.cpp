/*
 * Turns menu, accelerator and icon data from resources into system objects that the caller then
 * owns. Menus are built recursively, accelerators are copied into one table, and an icon takes two
 * lookups, first the group and then the image chosen from it.
 */
#include "platform/win32/frame_parts.h"

namespace {

// The state bits a menu template stores are the system's MF_ flags.
constexpr UINT kItemStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

void FillMenu(HMENU menu, const std::vector<MenuTemplateItem>& items) {
  for (const MenuTemplateItem& item : items) {
    const UINT state = item.flags & kItemStateFlags;
    if (item.IsPopup()) {
      HMENU popup = CreatePopupMenu();
      // The popup is filled before it is attached; once attached it belongs to the parent menu and
      // is destroyed with it.
      FillMenu(popup, item.items);
      AppendMenuW(menu, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(popup),
                  WideText(item.text).c_str());
    } else if (item.IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING | state, item.id, WideText(item.text).c_str());
    }
  }
}

}  // namespace

HMENU MakeMenuBar(const std::vector<MenuTemplateItem>& items) {
  HMENU bar = CreateMenu();
  if (bar) FillMenu(bar, items);
  return bar;
}

HACCEL MakeAccelerators(const std::vector<AcceleratorEntry>& entries) {
  if (entries.empty()) return nullptr;
  std::vector<ACCEL> table;
  for (const AcceleratorEntry& entry : entries) {
    // The end mark is cleared because the system is told the number of entries instead.
    table.push_back(ACCEL{static_cast<BYTE>(entry.flags & ~kAcceleratorEnd), entry.key, entry.id});
  }
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

HICON MakeIcon(const TIconSource& source, int width, int height) {
  if (!source.id) return nullptr;
  const std::optional<ResourceBytes> group = source.resources(RT_GROUP_ICON, source.id);
  if (!group) return nullptr;
  // The system reads the directory itself; it only reads the bytes it is given.
  const int imageId = LookupIconIdFromDirectoryEx(const_cast<PBYTE>(group->data()), TRUE, width,
                                                  height, LR_DEFAULTCOLOR);
  // The id picked from the group names a separate RT_ICON resource, which holds the actual image;
  // zero means that no entry could be chosen.
  if (imageId <= 0) return nullptr;
  const std::optional<ResourceBytes> image =
      source.resources(RT_ICON, static_cast<std::uint16_t>(imageId));
  if (!image) return nullptr;
  return CreateIconFromResourceEx(const_cast<PBYTE>(image->data()),
                                  static_cast<DWORD>(image->size()), TRUE, 0x00030000, width,
                                  height, LR_DEFAULTCOLOR);
}
