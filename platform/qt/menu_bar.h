#pragma once
// A frame's menu bar on Qt, filled from the menu's items: Qt has a menu bar of its own.

#include <functional>
#include <vector>

#include "platform/menu_item.h"
#include "platform/windowing/driver.h"

class QAction;
class QMainWindow;
class QMenuBar;

// Where the items of a menu built on Qt send their commands: `command` when an item is chosen,
// and `opening` with a popup's items just before it shows, for their states to be set.
struct TMenuCommands {
  std::function<void(unsigned id)> command;
  std::function<void(const std::vector<unsigned>& ids)> opening;
};

// Puts the top-level `items` on `bar` as Qt menus, with their texts and mnemonics as stored,
// and connects every item to `commands`. Initially checked or grayed items start so.
void FillMenuBar(const std::vector<TMenuItem>& items, QMenuBar& bar, const TMenuCommands& commands);

// Item `id` of `frame`'s menu bar shows `state`: only a checked item is checkable (the style
// draws an empty box in front of an unchecked checkable item, where the menu should show
// nothing), and an item that is one of a group of choices is read as a radio item.
void SetMenuItemState(QMainWindow& frame, unsigned id, const TMenuItemState& state);

// Gives the keyboard back to `frame`'s client whenever `bar` has it with none of its items
// highlighted, that is, whenever the menu bar has closed: Qt 6.4's menu bar can keep the keyboard
// otherwise (after Alt+G, Esc, Alt+G, Esc, Esc it gives the focus back to itself) and the window
// takes no more keys.
void ReturnKeysWhenMenuBarCloses(QMenuBar& bar, QMainWindow& frame);

// F10 opens the first menu of `frame`'s menu bar, from which the arrow keys go on, as F10 enters
// the menu bar on Windows and in the desktops of Linux (GNOME's, KDE's). It is the way into the
// menus where a window manager takes the Alt keys for itself (i3's default configuration takes
// Alt+H).
void OpenFirstMenuOnF10(QMenuBar& bar, QMainWindow& frame);
