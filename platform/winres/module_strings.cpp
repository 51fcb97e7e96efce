// The strings of a module, on every system, in its string table and its dialog templates: the
// resources are found through the module's FindResource, wherever that looks.
#include <cstring>

#include "platform/core/utf16.h"
#include "platform/core/utf8.h"
#include "platform/module.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/string_table.h"

// Finds the block first, then the string in it, and writes zero-terminated UTF-8. Returns the
// bytes written without the terminator; 0 can mean a missing string as well as an empty one.
int TModule::LoadString(unsigned id, char* buffer, int maxChars) const {
  if (buffer == nullptr || maxChars < 1) return 0;
  buffer[0] = '\0';
  const std::optional<std::uint16_t> blockId = StringBlockId(id);
  if (!blockId) return 0;
  const std::optional<ResourceBytes> block = FindResource(RT_STRING, *blockId);
  if (!block) return 0;
  const std::optional<std::u16string> text = FindStringInBlock(*block, id);
  if (!text) return 0;
  const std::string narrow = Utf16ToUtf8(*text);
  // The limit counts bytes, and one is held back for the terminator: maxChars 10 leaves room for 9
  // bytes of text.
  const std::size_t length = Utf8PrefixLength(narrow, static_cast<std::size_t>(maxChars) - 1);
  std::memcpy(buffer, narrow.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

std::string TModule::LoadString(unsigned id) const {
  char buffer[kStringLimit + 1];
  const int length = LoadString(id, buffer, kStringLimit + 1);
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string TModule::DialogItemText(unsigned dialogId, int itemId) const {
  const std::optional<ResourceBytes> bytes =
      FindResource(RT_DIALOG, static_cast<std::uint16_t>(dialogId));
  const std::optional<DialogTemplate> dialog = bytes ? ParseDialogTemplate(*bytes) : std::nullopt;
  if (!dialog) return {};
  // The stored id is compared as signed, so 0xFFFF matches an itemId of -1. A matching item whose
  // text is a resource number is passed over and the search goes on.
  for (const DialogItemTemplate& item : dialog->items)
    if (static_cast<std::int16_t>(item.id) == itemId && !item.text.ordinal) return item.text.text;
  return {};
}
