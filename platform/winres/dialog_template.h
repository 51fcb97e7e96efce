#pragma once
// The plain dialog template (DLGTEMPLATE, not the extended form): a header (style, extended
// style, item count, position and size), the menu, window class and caption, the font when
// the style has DS_SETFONT, then one DLGITEMTEMPLATE per control, each starting on a 4-byte
// boundary: style, extended style, position, size, id, class, text and extra creation data.
// Coordinates are dialog units.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/windef.h"
#include "platform/winres/resource_bytes.h"

// The predefined control classes the dialogs are built with, as the atoms a template may name
// them by.
enum ControlClassAtom : std::uint16_t {
  kButtonAtom = 0x0080,
  kStaticAtom = 0x0082,
};

// A field that is either a number (an ordinal: resource id or class atom) or a text. A field
// stored as absent reads as an empty text.
struct TemplateName {
  std::optional<std::uint16_t> ordinal;
  std::string text;  // UTF-8, when there is no ordinal

  friend bool operator==(const TemplateName&, const TemplateName&) = default;
};

struct DialogItemTemplate {
  std::uint32_t style = 0;
  std::uint32_t extendedStyle = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::uint16_t id = 0;    // 0xFFFF for the usual "no id" (-1)
  TemplateName className;  // an atom of ControlClassAtom or a registered class name
  TemplateName text;       // the window text, or a resource id (an icon's, for instance)
  std::vector<std::uint8_t> extraData;
};

struct DialogTemplate {
  std::uint32_t style = 0;
  std::uint32_t extendedStyle = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  TemplateName menu;       // empty text: no menu
  TemplateName className;  // empty text: the system dialog class
  std::string caption;
  std::optional<std::uint16_t> pointSize;  // with DS_SETFONT only
  std::string fontName;
  std::vector<DialogItemTemplate> items;
};

// The template, or nothing when it is the extended form, is truncated, or holds fewer
// controls than its header counts.
std::optional<DialogTemplate> ParseDialogTemplate(ResourceBytes bytes);
