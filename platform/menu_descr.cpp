/*
 * Turns a parsed menu template into Qt menus. The constructor drops top-level separators and
 * counts the items of each group; FillMenuBar then builds actions and popups, nested ones by
 * recursion. Choosing an item calls the command callback with its id, and opening a popup runs the
 * update callback over its items.
 */
#include "menu_descr.h"

#include <QMenu>
#include <QMenuBar>
#include <optional>

namespace {

QAction* MakeItem(QWidget& owner, const MenuTemplateItem& item, const TMenuCommands& commands) {
  auto* action = new QAction(QString::fromStdString(item.text), &owner);
  const unsigned id = item.id;
  action->setData(id);
  // Qt ignores setChecked on an action that is not checkable, so the order matters.
  if (item.flags & MF_CHECKED) action->setCheckable(true), action->setChecked(true);
  if (item.flags & (MF_GRAYED | MF_DISABLED)) action->setEnabled(false);
  // The callback and id are captured by value, so the connection can outlive the caller's
  // TMenuCommands.
  QObject::connect(action, &QAction::triggered, &owner, [command = commands.command, id] {
    if (command) command(id);
  });
  return action;
}

void FillMenu(QMenu& menu, const std::vector<MenuTemplateItem>& items,
              const TMenuCommands& commands);

QMenu* MakePopup(QWidget& parent, const MenuTemplateItem& popup, const TMenuCommands& commands) {
  auto* menu = new QMenu(QString::fromStdString(popup.text), &parent);
  FillMenu(*menu, popup.items, commands);
  // The items' state is asked for each time the popup opens, so it follows the program's state.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, update = commands.update] {
    if (!update) return;
    // A submenu's own entry is skipped here; its items are updated when that submenu opens.
    for (QAction* action : menu->actions())
      if (!action->isSeparator() && !action->menu()) update(action->data().toUInt(), *action);
  });
  return menu;
}

void FillMenu(QMenu& menu, const std::vector<MenuTemplateItem>& items,
              const TMenuCommands& commands) {
  for (const MenuTemplateItem& item : items) {
    if (item.IsPopup())
      menu.addMenu(MakePopup(menu, item, commands));
    else if (item.IsSeparator())
      menu.addSeparator();
    else
      menu.addAction(MakeItem(menu, item, commands));
  }
}

std::vector<MenuTemplateItem> LoadMenu(std::uint16_t id, const TModule* module) {
  // Module is null until the application object exists; the menu is then empty.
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
  // File, Edit, separator, Help gives counts 2, 1, 0, 0, 0, 0; a leading separator leaves the
  // first group at 0.
  for (MenuTemplateItem& item : topLevel) {
    if (item.IsSeparator()) {
      if (group + 1 < groupCounts_.size()) ++group;
      continue;
    }
    ++groupCounts_[group];
    items_.push_back(std::move(item));
  }
}

void TMenuDescr::FillMenuBar(QMenuBar& bar, const TMenuCommands& commands) const {
  for (const MenuTemplateItem& item : items_) {
    if (item.IsPopup())
      bar.addMenu(MakePopup(bar, item, commands));
    else
      bar.addAction(MakeItem(bar, item, commands));
  }
}
