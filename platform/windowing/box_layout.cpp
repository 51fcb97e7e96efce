/*
 * Computes the place and size of every control of a message box, in pixels, without creating a
 * window. LayoutOfBox turns dialog units into pixels by the box font, has the text wrapped, cuts
 * it to the screen's height and then sizes the box around what is left. Wrapping goes down in
 * three steps that add to one list of lines: WrapText splits at line breaks, WrapParagraph at
 * spaces, BreakWord between characters. Text is measured by the driver, so results depend on the
 * fonts it finds.
 */
#include "platform/windowing/box_layout.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/windef.h"

namespace {

// The system's message box font, and the size of its icons.
const TFontSpec kBoxFont{"MS Sans Serif", 8};
constexpr int kIconSize = 32;
// The screen a box is laid out for when the system does not say.
const TRect kStandardScreen(0, 0, 1024, 768);
const char kEllipsis[] = "\xE2\x80\xA6";

int Width(const std::string& text, const TFontSpec& font = kBoxFont) {
  return Driver().TextWidth(font, text);
}

// The characters of `word` in lines at most `width` wide; the last, unfinished line is left in
// `line`.
void BreakWord(const std::string& word, int width, const TFontSpec& font,
               std::vector<std::string>& lines, std::string& line) {
  // Steps by whole UTF-8 characters, so no line ends inside a multi-byte one. If three letters
  // fit, "abcdefg" adds "abc" and "def" and leaves "g" in `line`. The check for an empty line lets
  // a character wider than `width` stand alone instead of adding empty lines before it.
  for (std::size_t i = 0; i < word.size();) {
    std::size_t end = i + 1;
    while (end < word.size() && IsUtf8Continuation(word[end])) ++end;
    const std::string character = word.substr(i, end - i);
    if (!line.empty() && Width(line + character, font) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += character;
    i = end;
  }
}

void WrapParagraph(const std::string& paragraph, int width, const TFontSpec& font,
                   std::vector<std::string>& lines) {
  std::string line;
  std::size_t start = 0;
  // The test is <= so that an empty paragraph still passes once and yields one empty line, which
  // keeps blank lines of the text. Spaces at the start of a line are lost, since a word joined to
  // an empty line gets no space before it.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(start, end - start);
    start = end + 1;
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (Width(joined, font) <= width) {
      line = joined;
      continue;
    }
    // The word does not fit behind the line, so it starts a new one. BreakWord leaves a short word
    // whole and the tail of a long one in `line`, where the next word can join it: with room for
    // five equal letters, "ab cdefghi jk" becomes "ab", "cdefg", "hi jk".
    if (!line.empty()) lines.push_back(line);
    line.clear();
    BreakWord(word, width, font, lines, line);
  }
  lines.push_back(line);
}

// The last line ended with an ellipsis within `width`: what follows it was cut.
void EndWithEllipsis(std::string& line, int width) {
  // Whole characters are dropped from the end until the ellipsis fits too. It is added even when
  // nothing else is left.
  while (!line.empty() && Width(line + kEllipsis) > width) {
    std::size_t end = line.size() - 1;
    while (end > 0 && IsUtf8Continuation(line[end])) --end;
    line.erase(end);
  }
  line += kEllipsis;
}

TLaidControl Control(TControlKind kind, int id, const TRect& rect, const std::string& text) {
  TLaidControl laid;
  laid.attr.kind = kind;
  laid.attr.id = id;
  laid.attr.rect = rect;
  laid.attr.text = text;
  return laid;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width, const TFontSpec& font) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    // Empty text, or text after a final line break, still gives a paragraph, so the result holds
    // at least one line; LayoutOfBox relies on this when it takes lines.back(). One '\r' before
    // the break is dropped, so "a\r\n\r\nb" gives "a", "", "b".
    std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    WrapParagraph(paragraph, width, font, lines);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

TDialogLayout LayoutOfBox(const TBoxSpec& spec, const TRect& workArea) {
  const TRect screen = workArea.Width() > 0 && workArea.Height() > 0 ? workArea : kStandardScreen;
  const TBaseUnits units = Driver().FontBaseUnits(kBoxFont);
  // Margins and buttons are given in dialog units, so they grow with the font; the icon keeps its
  // size in pixels.
  const int marginX = DialogXToPixels(7, units);
  const int marginY = DialogYToPixels(7, units);
  const int buttonWidth = DialogXToPixels(50, units);
  const int buttonHeight = DialogYToPixels(14, units);
  const int buttonGap = DialogXToPixels(4, units);
  const bool icon = spec.icon != TBoxIcon::None;
  const int textLeft = marginX + (icon ? kIconSize + marginX : 0);

  // The text at most three quarters of the screen wide, and no taller than leaves room for the
  // caption, the buttons and the margins.
  const int maxWidth = std::max(screen.Width() * 3 / 4 - textLeft - marginX, 16 * units.x);
  // The lower bound on maxWidth keeps it usable on a very narrow screen. With a margin of 10, a
  // screen 1024 wide and an icon, textLeft is 52 and maxWidth 768 - 52 - 10 = 706.
  std::vector<std::string> lines = WrapText(spec.text, maxWidth, kBoxFont);
  // An allowance for the caption's height, not a measured one; it only limits the number of lines
  // and is not part of layout.height.
  const int caption = 2 * buttonHeight;
  const int maxLines =
      std::max(1, (screen.Height() - caption - buttonHeight - 3 * marginY) / std::max(units.y, 1));
  // Cutting comes before measuring, so the width found below includes the ellipsis. maxLines is at
  // least 1, so a last line remains to carry it.
  if (static_cast<int>(lines.size()) > maxLines) {
    lines.resize(static_cast<std::size_t>(maxLines));
    EndWithEllipsis(lines.back(), maxWidth);
  }
  int textWidth = 0;
  std::string shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    textWidth = std::max(textWidth, Width(lines[i]));
    shown += (i == 0 ? "" : "\n") + lines[i];
  }
  // A little room to spare, so the driver's own wrapping never breaks a line again.
  textWidth += units.x;
  const int textHeight = static_cast<int>(lines.size()) * units.y;

  // The order here is the order on the screen, and the first entry becomes the default button.
  const std::vector<std::pair<int, const char*>> buttons =
      spec.yesNo ? std::vector<std::pair<int, const char*>>{{IDYES, "&Yes"}, {IDNO, "&No"}}
                 : std::vector<std::pair<int, const char*>>{{IDOK, "OK"}};
  const int count = static_cast<int>(buttons.size());
  const int rowWidth = count * buttonWidth + (count - 1) * buttonGap;

  TDialogLayout layout;
  layout.kind = TElementAttr::Kind::Alert;
  layout.caption = spec.caption;
  // The name keeps the whole message, even when the lines shown were cut.
  layout.name = spec.text;
  // A box can be moved and closed, but a question only by its buttons.
  layout.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | (spec.yesNo ? 0 : WS_SYSMENU);
  layout.font = kBoxFont;
  layout.width = std::max({textLeft + textWidth + marginX, rowWidth + 2 * marginX,
                           Driver().CaptionWidth(spec.caption)});
  // The taller of text and icon sets the row's height: one line of 13 beside the icon of 32, with
  // a margin of 11, puts contentBottom at 43 and the buttons at 54.
  const int contentBottom = marginY + std::max(textHeight, icon ? kIconSize : 0);
  const int buttonTop = contentBottom + marginY;
  layout.height = buttonTop + buttonHeight + marginY;

  if (icon) {
    TLaidControl picture =
        Control(TControlKind::BoxIcon, -1,
                TRect(marginX, marginY, marginX + kIconSize, marginY + kIconSize), {});
    picture.attr.boxIcon = spec.icon;
    picture.attr.mnemonics = false;
    layout.controls.push_back(std::move(picture));
  }
  TLaidControl text =
      Control(TControlKind::Text, -1,
              TRect(textLeft, marginY, textLeft + textWidth, marginY + textHeight), shown);
  // The message is free text, so an ampersand in it is not to mark a key as the one in "&Yes"
  // does.
  text.attr.mnemonics = false;
  layout.controls.push_back(std::move(text));
  // layout.width is at least rowWidth plus two margins, so the row never starts left of the
  // margin. For a width of 300 and two buttons of 75 with a gap of 6, the row is 156 wide and
  // starts at 72; the second button is at 153.
  int left = (layout.width - rowWidth) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    TLaidControl button = Control(
        TControlKind::PushButton, buttons[i].first,
        TRect(left, buttonTop, left + buttonWidth, buttonTop + buttonHeight), buttons[i].second);
    button.attr.focusable = true;
    button.attr.isDefault = i == 0;
    button.tabStop = true;
    // Only the first button starts a group, so Yes and No belong to the same one.
    button.group = i == 0;
    layout.controls.push_back(std::move(button));
    left += buttonWidth + buttonGap;
  }
  return layout;
}
