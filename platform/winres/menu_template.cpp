/*
 * Builds the menu tree by recursion: ReadItems fills one level and calls itself for each popup,
 * all on one shared reader, so a finished popup leaves the reader at its next sibling.
 */
#include "platform/winres/menu_template.h"

#include "platform/core/utf16.h"
#include "platform/winres/byte_reader.h"

namespace {

// Reads items up to and including the one marked MF_END.
bool ReadItems(ByteReader& reader, int depth, std::vector<MenuTemplateItem>& items) {
  // Bounds the recursion, so nested popups in the data cannot exhaust the stack.
  if (depth > kMaxMenuDepth) return false;
  for (;;) {
    MenuTemplateItem item;
    item.flags = reader.U16();
    if (!item.IsPopup()) item.id = reader.U16();
    item.text = Utf16ToUtf8(reader.String());
    if (!reader.Ok()) return false;
    // The popup's own items come first even when it is the last of its level; its MF_END ends this
    // level, not theirs.
    if (item.IsPopup() && !ReadItems(reader, depth + 1, item.items)) return false;
    const bool last = (item.flags & MF_END) != 0;
    items.push_back(std::move(item));
    if (last) return true;
  }
}

}  // namespace

std::optional<std::vector<MenuTemplateItem>> ParseMenuTemplate(ResourceBytes bytes) {
  ByteReader reader(bytes);
  const std::uint16_t version = reader.U16();
  const std::uint16_t headerSize = reader.U16();
  // A header size of 4 skips 4 more bytes before the first item.
  reader.Skip(headerSize);
  if (!reader.Ok() || version != 0) return std::nullopt;
  std::vector<MenuTemplateItem> items;
  if (!ReadItems(reader, 1, items)) return std::nullopt;
  return items;
}
