#pragma once
// A menu descriptor: a menu resource split into the six menu groups a frame merges menus by.
// Built with no group counts, it takes the groups from the menu's top-level separators: each run
// of top-level items before, between and after them is one group, in order, and the separators
// themselves are dropped, so they never show as empty entries on the menu bar.

#include <cstdint>
#include <vector>

#include "platform/menu_item.h"
#include "platform/module.h"

class TMenuDescr {
 public:
  // Menu resource `id` of `module` (the main module when null). A missing or damaged resource
  // gives an empty descriptor.
  explicit TMenuDescr(std::uint16_t id, const TModule* module = nullptr);
  // The same, from a menu template already parsed.
  explicit TMenuDescr(std::vector<TMenuItem> topLevel);

  // The top-level items without the group separators, group after group.
  const std::vector<TMenuItem>& Items() const { return items_; }

 private:
  std::vector<TMenuItem> items_;
};
