#pragma once
// A menu descriptor: a menu resource split into the six menu groups a frame merges menus by.
// Built with no group counts, it takes them from the menu's top-level separators: each run of
// top-level items before, between and after them is one group, in order, and the separators
// themselves are dropped, so they never show as empty entries on the menu bar.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "menu_template.h"
#include "module.h"

class QAction;
class QMenuBar;

// Where the items of a menu built on Qt send their commands: `command` when an item is chosen,
// and `update` for every item of a popup just before it shows, to enable and check it.
struct TMenuCommands {
  std::function<void(unsigned id)> command;
  std::function<void(unsigned id, QAction& item)> update;
};

class TMenuDescr {
 public:
  enum TGroup { FileGroup, EditGroup, ContainerGroup, ObjectGroup, WindowGroup, HelpGroup };
  static constexpr int NumGroups = 6;

  // Menu resource `id` of `module` (the main module when null). A missing or damaged resource
  // gives an empty descriptor.
  explicit TMenuDescr(std::uint16_t id, const TModule* module = nullptr);
  // The same, from a menu template already parsed.
  explicit TMenuDescr(std::vector<MenuTemplateItem> topLevel);

  // The top-level items without the group separators, group after group.
  const std::vector<MenuTemplateItem>& Items() const { return items_; }
  int GroupCount(int group) const { return groupCounts_.at(static_cast<std::size_t>(group)); }

  // Puts the items on `bar` as Qt menus, with their texts and mnemonics as stored, and
  // connects every item to `commands`. Initially checked or grayed items start so.
  void FillMenuBar(QMenuBar& bar, const TMenuCommands& commands) const;

 private:
  std::vector<MenuTemplateItem> items_;
  std::array<int, NumGroups> groupCounts_{};
};
