/*
 * Turns a parsed dialog template into pixel places and control attributes, and relates its texts
 * to one another. LayoutOfTemplate has the texts related first, in dialog units and by template
 * index, then lays out the buttons and statics, and last carries the relations over to the indices
 * of the controls made, which differ once an item is left out. Everything comes from the arguments
 * and no state is kept between calls.
 */
#include "platform/windowing/dialog_layout.h"

#include "platform/core/ascii.h"
#include "platform/windef.h"
#include "platform/windowing/dialog_texts.h"
#include "platform/windowing/icon_image.h"

namespace {

// Icons of static controls are shown at the system's standard icon size.
constexpr int kIconSize = 32;

// number * numerator / denominator with a 64-bit intermediate, rounded half away from zero, as
// the system's own dialog arithmetic does.
int MulDiv(int number, int numerator, int denominator) {
  // The division truncates toward zero, so half the denominator is first added in the direction of
  // the sign: 7 * 6 / 4 becomes (42 + 2) / 4 = 11, and -7 gives (-42 - 2) / 4 = -11. The
  // denominator must be positive.
  const std::int64_t product = std::int64_t{number} * numerator;
  const std::int64_t half = denominator / 2;
  const std::int64_t rounded = product >= 0 ? product + half : product - half;
  return static_cast<int>(rounded / denominator);
}

// A template names a predefined class either by its atom or by its name.
bool IsClass(const TemplateName& name, ControlClassAtom atom, const char* className) {
  // An ordinal decides alone; the name is compared only when there is none.
  if (name.ordinal) return *name.ordinal == atom;
  return SameAsciiName(name.text, className);
}

bool IsButton(const DialogItemTemplate& item) {
  return IsClass(item.className, kButtonAtom, "Button");
}

bool IsStatic(const DialogItemTemplate& item) {
  return IsClass(item.className, kStaticAtom, "Static");
}

bool IsText(const DialogItemTemplate& item) {
  // Only the three aligned kinds count as texts, so an icon or an etched line neither labels a
  // text nor gets a label.
  if (!IsStatic(item)) return false;
  const std::uint32_t kind = item.style & SS_TYPEMASK;
  return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
}

TRect TemplateRect(const DialogItemTemplate& item) {
  return TRect(item.x, item.y, item.x + item.width, item.y + item.height);
}

void SetStaticKind(TControlAttr& attr, std::uint32_t style) {
  // Relies on attr still having its defaults: a left-aligned static, or a kind not listed here,
  // leaves the kind and the alignment as they came.
  attr.mnemonics = !(style & SS_NOPREFIX);
  switch (style & SS_TYPEMASK) {
    case SS_ICON:
      attr.kind = TControlKind::Icon;
      attr.mnemonics = false;
      break;
    case SS_ETCHEDFRAME:
      attr.kind = TControlKind::EtchedLine;
      attr.mnemonics = false;
      break;
    case SS_CENTER:
      attr.align = TAlign::Centre;
      break;
    case SS_RIGHT:
      attr.align = TAlign::Right;
      break;
    default:
      break;
  }
}

}  // namespace

TFontSpec DialogFontOf(const DialogTemplate& dialog) {
  if (dialog.pointSize) return TFontSpec{dialog.fontName, *dialog.pointSize};
  return TFontSpec{"MS Sans Serif", 8};
}

int DialogXToPixels(int dlu, TBaseUnits units) {
  return MulDiv(dlu, units.x, 4);
}

int DialogYToPixels(int dlu, TBaseUnits units) {
  return MulDiv(dlu, units.y, 8);
}

std::vector<TDialogText> TextsOfTemplate(const DialogTemplate& dialog) {
  // One entry for each template item, so a caller can index by item; an item that is no text keeps
  // the default entry. The model sees the texts alone, and itemOfText leads from its indices back:
  // for a button and then two texts it holds 1 and 2, so a label of 0 for the second text is
  // stored as texts[2].label = 1.
  std::vector<TDialogText> texts(dialog.items.size());
  std::vector<TRect> places;
  std::vector<std::size_t> itemOfText;
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    if (!IsText(item)) continue;
    texts[i].isText = true;
    texts[i].mnemonics = !(item.style & SS_NOPREFIX);
    texts[i].place = TemplateRect(item);
    places.push_back(texts[i].place);
    itemOfText.push_back(i);
  }
  const TDialogTexts model(std::move(places));
  for (std::size_t t = 0; t < itemOfText.size(); ++t)
    if (const int label = model.LabelOf(static_cast<int>(t)); label >= 0)
      texts[itemOfText[t]].label = static_cast<int>(itemOfText[static_cast<std::size_t>(label)]);
  return texts;
}

TDialogLayout LayoutOfTemplate(const DialogTemplate& dialog, TBaseUnits units,
                               const TResourceFinder& resources) {
  TDialogLayout layout;
  layout.caption = dialog.caption;
  layout.style = dialog.style;
  layout.font = DialogFontOf(dialog);
  // A template's position is always set, even at 0, 0, so its dialog is never left for the system
  // to place.
  layout.position = TPoint{DialogXToPixels(dialog.x, units), DialogYToPixels(dialog.y, units)};
  layout.width = DialogXToPixels(dialog.width, units);
  layout.height = DialogYToPixels(dialog.height, units);

  const std::vector<TDialogText> texts = TextsOfTemplate(dialog);
  // Where each template item stands among the controls made; no other class appears in the
  // program's dialogs, so an item of another is left out.
  std::vector<int> laidIndex(dialog.items.size(), -1);
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    if (!IsButton(item) && !IsStatic(item)) continue;
    TLaidControl laid;
    TControlAttr& attr = laid.attr;
    // Narrowing to a signed 16-bit value makes an id of 0xFFFF come out as -1.
    attr.id = static_cast<std::int16_t>(item.id);
    // The place and the size are rounded each on its own, as the system rounds them.
    const int left = DialogXToPixels(item.x, units);
    const int top = DialogYToPixels(item.y, units);
    // With a base of 6, an x of 1 and a width of 1 each round from 1.5 to 2, so the right edge is
    // 4; converting the sum of 2 units at once would give 3.
    attr.rect = TRect(left, top, left + DialogXToPixels(item.width, units),
                      top + DialogYToPixels(item.height, units));
    attr.text = item.text.text;
    attr.visible = item.style & WS_VISIBLE;
    laid.group = item.style & WS_GROUP;
    laid.tabStop = item.style & WS_TABSTOP;
    if (IsButton(item)) {
      attr.kind = TControlKind::PushButton;
      attr.focusable = true;
      attr.isDefault = (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    } else {
      SetStaticKind(attr, item.style);
      if (attr.kind == TControlKind::Icon) {
        // An icon's text names its picture by ordinal; without one the control has no picture. The
        // text is cleared either way, so that it is not taken for wording.
        if (item.text.ordinal)
          laid.picture = IconImage(resources, *item.text.ordinal, kIconSize, kIconSize);
        attr.text.clear();
      }
    }
    // Taken before the push, so the size is the index this control is about to get.
    laidIndex[i] = static_cast<int>(layout.controls.size());
    layout.controls.push_back(std::move(laid));
  }
  // The relations of the texts, by the places of the controls made.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].label < 0 || laidIndex[i] < 0) continue;
    const int label = laidIndex[static_cast<std::size_t>(texts[i].label)];
    if (label < 0) continue;
    layout.controls[static_cast<std::size_t>(laidIndex[i])].attr.label = label;
    TControlAttr& labelAttr = layout.controls[static_cast<std::size_t>(label)].attr;
    // A text can label several others. Each of those keeps its own label, but the label itself
    // records only the first of them in template order.
    if (labelAttr.labels < 0) labelAttr.labels = laidIndex[i];
  }
  return layout;
}
