#pragma once
// A frame's menu bar on Qt, filled from a menu descriptor.

#include <functional>

#include "platform/menu_descr.h"

class QAction;
class QMainWindow;
class QMenuBar;

// Where the items of a menu built on Qt send their commands: `command` when an item is chosen,
// and `update` for every item of a popup just before it shows, to enable and check it.
struct TMenuCommands {
  std::function<void(unsigned id)> command;
  std::function<void(unsigned id, QAction& item)> update;
};

// Puts the top-level `items` on `bar` as Qt menus, with their texts and mnemonics as stored,
// and connects every item to `commands`. Initially checked or grayed items start so.
void FillMenuBar(const std::vector<TMenuItem>& items, QMenuBar& bar, const TMenuCommands& commands);
// The same with the descriptor's items.
void FillMenuBar(const TMenuDescr& descr, QMenuBar& bar, const TMenuCommands& commands);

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
