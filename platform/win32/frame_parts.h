#pragma once
// The parts a frame takes from its module's resources, made as the system's objects.

#include <cstdint>

#include "platform/menu_descr.h"
#include "platform/module.h"
#include "platform/win32/win32.h"

// A menu bar holding the descriptor's items, with the items' own text, ids, state and popups.
HMENU MakeMenuBar(const TMenuDescr& descr);

// The accelerator table resource `id` of `module`; null when it is missing or damaged.
HACCEL MakeAccelerators(const TModule& module, std::uint16_t id);

// The image of group icon `id` of `module` that the system finds best for width by height;
// null when there is none.
HICON MakeIcon(const TModule& module, std::uint16_t id, int width, int height);
