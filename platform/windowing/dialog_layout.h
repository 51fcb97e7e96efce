#pragma once
// A dialog as the window layer builds it for a driver without a dialog manager of its own: its
// window and controls in pixels. A template's are worked out from its dialog units, a quarter of
// the font's average character width and an eighth of its height, rounded as the system rounds
// them; the controls keep the template's order, which is the tab order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/windowing/driver.h"

struct TLaidControl {
  TControlAttr attr;
  bool group = false;               // starts a group of controls the arrow keys move within
  bool tabStop = false;             // Tab stops on it
  std::optional<DibImage> picture;  // an icon's
};

struct TDialogLayout {
  TElementAttr::Kind kind = TElementAttr::Kind::Dialog;
  std::string caption;
  std::string name;         // what assistive tools call a box: its text
  std::uint32_t style = 0;  // the window's WS_ and DS_ bits
  TFontSpec font;
  // Where the window's corner goes, from the owner's client area; none leaves the place to the
  // system (which puts a box over its owner).
  std::optional<TPoint> position;
  int width = 0;  // of the client area
  int height = 0;
  std::vector<TLaidControl> controls;
};

// The font a template names, or the system's dialog font when it names none.
TFontSpec DialogFontOf(const DialogTemplate& dialog);

// Dialog units in pixels for a font of `units`.
int DialogXToPixels(int dlu, TBaseUnits units);
int DialogYToPixels(int dlu, TBaseUnits units);

// The template laid out for a font of `units`, its icons from `resources`.
TDialogLayout LayoutOfTemplate(const DialogTemplate& dialog, TBaseUnits units,
                               const TResourceFinder& resources);

// How the template's texts read (TDialogSource::texts): which items are texts and which text
// labels which, from their places in the template.
std::vector<TDialogText> TextsOfTemplate(const DialogTemplate& dialog);
