#pragma once
// The standard menu template (version 0): a header of two 16-bit words (version, offset of the
// items past the header), then the items. Each item is a flags word, an id word unless it opens
// a popup, and its zero-terminated UTF-16 text; a popup's items follow it directly, and the last
// item of every level carries MF_END.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu_item.h"
#include "platform/windef.h"
#include "platform/winres/resource_bytes.h"

// The items are the API's menu items.
using MenuTemplateItem = TMenuItem;

// Popups nest at most this deep; deeper templates are refused.
inline constexpr int kMaxMenuDepth = 16;

// The top-level items, or nothing when the template is not version 0, is truncated, or nests
// too deep.
std::optional<std::vector<MenuTemplateItem>> ParseMenuTemplate(ResourceBytes bytes);
