// The menu descriptor: the menu resource without the separators that divide its groups.
#include "platform/menu_descr.h"

#include <optional>

#include "platform/winres/menu_template.h"

namespace {

std::vector<TMenuItem> LoadMenu(std::uint16_t id, const TModule* module) {
  if (!module) module = Module;
  if (!module) return {};
  const std::optional<ResourceBytes> bytes = module->FindResource(RT_MENU, id);
  if (!bytes) return {};
  return ParseMenuTemplate(*bytes).value_or(std::vector<TMenuItem>{});
}

}  // namespace

TMenuDescr::TMenuDescr(std::uint16_t id, const TModule* module)
    : TMenuDescr(LoadMenu(id, module)) {}

TMenuDescr::TMenuDescr(std::vector<TMenuItem> topLevel) {
  for (TMenuItem& item : topLevel)
    if (!item.IsSeparator()) items_.push_back(std::move(item));
}
