#pragma once
// A message box laid out as a dialog, as the system lays out its own: the icon in the
// upper-left corner, the text beside it as plain text, the buttons in a row below it, centred,
// the first of them the default. The text is wrapped at words, and inside a word too long for a
// line (a long path), so that the box is at most three quarters of the screen wide; what would
// still make it taller than the screen is cut, its last line ending in an ellipsis, so the
// buttons always stay on the screen. The box is at least as wide as its caption needs.

#include <string>
#include <vector>

#include "platform/windowing/dialog_layout.h"

// The box `spec` for a screen whose work area is `workArea` (empty: a screen of 1024 by 768).
TDialogLayout LayoutOfBox(const TBoxSpec& spec, const TRect& workArea);

// `text` as lines at most `width` pixels wide in `font`: its own line breaks kept, its words
// wrapped, and a word wider than a line broken between its characters.
std::vector<std::string> WrapText(const std::string& text, int width, const TFontSpec& font);
