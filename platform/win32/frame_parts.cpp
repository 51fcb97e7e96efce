#include "platform/win32/frame_parts.h"

#include <optional>

#include "platform/win32/keys.h"

namespace {

void FillMenu(HMENU menu, const std::vector<TMenuItem>& items) {
  for (const TMenuItem& item : items) {
    const UINT state = (item.IsGrayed() ? MF_GRAYED : 0) | (item.IsChecked() ? MF_CHECKED : 0);
    if (item.IsPopup()) {
      HMENU popup = CreatePopupMenu();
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

HMENU MakeMenuBar(const std::vector<TMenuItem>& items) {
  HMENU bar = CreateMenu();
  if (bar) FillMenu(bar, items);
  return bar;
}

HACCEL MakeAccelerators(const std::vector<TAccelerator>& accelerators) {
  std::vector<ACCEL> table;
  for (const TAccelerator& accelerator : accelerators) {
    const std::optional<WORD> key =
        VirtualKeyOf(accelerator.chord.key, accelerator.chord.character);
    if (!key) continue;
    BYTE flags = FVIRTKEY;
    if (accelerator.chord.shift) flags |= FSHIFT;
    if (accelerator.chord.control) flags |= FCONTROL;
    if (accelerator.chord.alt) flags |= FALT;
    table.push_back(ACCEL{flags, *key, static_cast<WORD>(accelerator.id)});
  }
  if (table.empty()) return nullptr;
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

HICON MakeIcon(const TIconSource& source) {
  const int width = source.width;
  const int height = source.height;
  if (!source.id) return nullptr;
  const std::optional<ResourceBytes> group = source.resources(RT_GROUP_ICON, source.id);
  if (!group) return nullptr;
  // The system reads the directory itself; it only reads the bytes it is given.
  const int imageId = LookupIconIdFromDirectoryEx(const_cast<PBYTE>(group->data()), TRUE, width,
                                                  height, LR_DEFAULTCOLOR);
  if (imageId <= 0) return nullptr;
  const std::optional<ResourceBytes> image =
      source.resources(RT_ICON, static_cast<std::uint16_t>(imageId));
  if (!image) return nullptr;
  return CreateIconFromResourceEx(const_cast<PBYTE>(image->data()),
                                  static_cast<DWORD>(image->size()), TRUE, 0x00030000, width,
                                  height, LR_DEFAULTCOLOR);
}

void SetMenuItemState(HMENU menu, unsigned id, const TMenuItemState& state) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  if (!GetMenuItemInfoW(menu, id, FALSE, &info)) return;
  info.fType = state.radio ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~MFT_RADIOCHECK);
  info.fState = (state.enabled ? MFS_ENABLED : MFS_GRAYED) | (state.checked ? MFS_CHECKED : 0);
  SetMenuItemInfoW(menu, id, FALSE, &info);
}
