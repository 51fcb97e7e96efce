/*
 * Decodes a dialog template in one forward pass, since each variable-length field decides where
 * the next one starts. ParseDialogTemplate reads the header and hands the same reader to ReadItem
 * for each control, which uses ReadName for class and text. Failure stays in the reader, so the
 * helpers return zeroed fields and the result is judged at the end.
 */
#include "platform/winres/dialog_template.h"

#include "platform/core/utf16.h"
#include "platform/winres/byte_reader.h"

namespace {

// A menu or class field: 0x0000 for none, 0xFFFF and an ordinal, or a text.
TemplateName ReadName(ByteReader& reader) {
  // A copy looks ahead, so that when the field is a text its first unit is still there for
  // String().
  ByteReader peek = reader;
  const std::uint16_t first = peek.U16();
  TemplateName name;
  if (first == 0xFFFF) {
    reader.Skip(2);
    name.ordinal = reader.U16();
  } else {
    name.text = Utf16ToUtf8(reader.String());
  }
  return name;
}

DialogItemTemplate ReadItem(ByteReader& reader) {
  DialogItemTemplate item;
  // Alignment counts from the start of the template's bytes, not from the previous item.
  reader.Align(4);
  item.style = reader.U32();
  item.extendedStyle = reader.U32();
  item.x = reader.I16();
  item.y = reader.I16();
  item.width = reader.I16();
  item.height = reader.I16();
  item.id = reader.U16();
  item.className = ReadName(reader);
  item.text = ReadName(reader);
  const std::uint16_t extraSize = reader.U16();
  // The size must be consumed even when it is 0, or the next item would start two bytes early.
  ResourceBytes extra = reader.Take(extraSize);
  item.extraData.assign(extra.begin(), extra.end());
  return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(ResourceBytes bytes) {
  ByteReader reader(bytes);
  DialogTemplate dialog;
  dialog.style = reader.U32();
  // The extended form starts with version 1 and the signature 0xFFFF where the style would be.
  if (dialog.style == 0xFFFF0001) return std::nullopt;
  dialog.extendedStyle = reader.U32();
  const std::uint16_t count = reader.U16();
  dialog.x = reader.I16();
  dialog.y = reader.I16();
  dialog.width = reader.I16();
  dialog.height = reader.I16();
  dialog.menu = ReadName(reader);
  dialog.className = ReadName(reader);
  dialog.caption = Utf16ToUtf8(reader.String());
  if ((dialog.style & DS_SETFONT) != 0) {
    dialog.pointSize = reader.U16();
    dialog.fontName = Utf16ToUtf8(reader.String());
  }
  // Stopping on failure keeps a large count over short data from filling the list with empty
  // items.
  for (std::uint16_t i = 0; i < count && reader.Ok(); ++i) {
    dialog.items.push_back(ReadItem(reader));
  }
  if (!reader.Ok()) return std::nullopt;
  return dialog;
}
