#pragma once
// The parts a frame takes from its module's resources, made as the system's objects.

#include <cstdint>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// A menu bar holding `items`, with the items' own text, ids, state and popups.
HMENU MakeMenuBar(const std::vector<MenuTemplateItem>& items);

// The system's accelerator table of `entries`; null when there are none.
HACCEL MakeAccelerators(const std::vector<AcceleratorEntry>& entries);

// The image of the group icon that the system finds best for width by height; null when there
// is none.
HICON MakeIcon(const TIconSource& source, int width, int height);
