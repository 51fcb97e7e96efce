#pragma once
// The parts a frame takes from its module's resources, made as the system's objects.

#include <cstdint>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// A menu bar holding `items`, with the items' own text, ids, state and popups.
HMENU MakeMenuBar(const std::vector<TMenuItem>& items);

// The system's accelerator table of `accelerators`; null when there are none.
HACCEL MakeAccelerators(const std::vector<TAccelerator>& accelerators);

// The image of the group icon that the system finds best for the size `source` asks for; null
// when there is none.
HICON MakeIcon(const TIconSource& source);

// A menu item's state, a choice drawn with the radio mark and read as a radio item.
void SetMenuItemState(HMENU menu, unsigned id, const TMenuItemState& state);
