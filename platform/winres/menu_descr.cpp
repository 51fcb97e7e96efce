#include "platform/menu_descr.h"

#include "platform/winres/menu_template.h"

#include <optional>

namespace {

std::vector<MenuTemplateItem> LoadMenu(std::uint16_t id, const TModule* module) {
  if (!module) module = Module;
  if (!module) return {};
  const std::optional<ResourceBytes> bytes = module->FindResource(RT_MENU, id);
  if (!bytes) return {};
  return ParseMenuTemplate(*bytes).value_or(std::vector<MenuTemplateItem>{});
}

}  // namespace

TMenuDescr::TMenuDescr(std::uint16_t id, const TModule* module)
    : TMenuDescr(LoadMenu(id, module)) {}

TMenuDescr::TMenuDescr(std::vector<MenuTemplateItem> topLevel) {
  // Separators beyond the fifth have no group left to open; what follows them stays in the last.
  std::size_t group = 0;
  for (MenuTemplateItem& item : topLevel) {
    if (item.IsSeparator()) {
      if (group + 1 < groupCounts_.size()) ++group;
      continue;
    }
    ++groupCounts_[group];
    items_.push_back(std::move(item));
  }
}
