#pragma once
// The null driver's display: what a test reads of the elements the window layer made (their
// pixels as last painted, size, visibility, cursor, menu, what assistive tools were told) and
// the input it injects (clicks, keys, closes, commands, tasks for the message loop). Nothing
// reaches a screen, so the windows of the program run headless on every system.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/windowing/driver.h"

// A picture as the null display holds it: 0xRRGGBB pixels, row by row.
struct NullImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  NullImage() = default;
  NullImage(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // The part `rect` of the picture.
  NullImage Part(const TRect& rect) const;
  friend bool operator==(const NullImage&, const NullImage&) = default;
};

inline std::uint32_t RgbOf(DibColour colour) {
  return std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
}

// The desktop's colours on the null display, each unlike any colour the program's pictures
// store, so a mapped pixel shows where it came from.
inline constexpr DibColour kNullFace{10, 20, 30};
inline constexpr DibColour kNullText{40, 50, 60};
inline constexpr DibColour kNullShadow{70, 80, 90};
inline constexpr DibColour kNullHighlight{200, 210, 220};
inline constexpr DibColour kNullFrame{1, 2, 3};
inline constexpr DibColour kNullBackground{230, 231, 232};

// A surface of a test's own to paint on, of the given size.
class NullCanvas {
 public:
  NullCanvas(int width, int height, std::uint32_t fill);
  ~NullCanvas();
  NullCanvas(const NullCanvas&) = delete;
  NullCanvas& operator=(const NullCanvas&) = delete;
  TDCHandle Surface() const;
  const NullImage& Image() const;

 private:
  struct TSurface;
  TSurface* surface_;
};

// What assistive tools were told.
struct NullAccessibleNote {
  THandle element;
  TAccessibleEvent event;
  int index;
  std::string text;
};

namespace null_display {

// The element's pixels as last painted, after the waiting paints are done.
NullImage Pixels(THandle element);
// The element's size, or a placed top-level element's place on the null display's screen.
TRect Geometry(THandle element);
bool Visible(THandle element);
// The cursor the element was last given, none before.
std::optional<TCursor> Cursor(THandle element);
// The element's text (a control's, a caption); "(none)" for no element.
std::string Title(THandle element);
// Whether the element has the keyboard; the element that has it.
bool Focused(THandle element);
THandle Focus();
// The controls inside `parent`, in the order they were made.
std::vector<THandle> Controls(THandle parent);
// A control's attributes as they were made.
const TControlAttr& ControlOf(THandle control);
// A menu item control's state.
TMenuItemState StateOf(THandle control);
// The open top-level elements of `kind` (dialogs, boxes, popups), the last made last.
std::vector<THandle> TopLevels(TElementAttr::Kind kind);

// A left-button press at `point` of the element, delivered now or, posted, when messages are
// next dispatched.
void Click(THandle element, TPoint point);
void PostClick(THandle element, TPoint point);
// A key pressed on the element with the keyboard (a control's go to its parent); whether it was
// taken.
bool Key(const TKeyChord& key);
bool Key(TKey key);
// The system's close request to a top-level element (its close button); whether it closed.
bool Close(THandle frame);
// A command from a frame's menu or accelerators.
void Command(THandle frame, unsigned id);
// The texts of the items of the window layer's menu bar of `frame`; empty without one.
std::vector<std::string> MenuBar(THandle frame);
// Item `id`'s state as the menu bar shows it once its popup has been opened (and closed again):
// whether it ends enabled and its check; none when no popup has it.
std::optional<TMenuItemState> ItemState(THandle frame, unsigned id);
// A press of the control `id` inside `parent` (a button, a menu item), as a click sends it.
void Press(THandle parent, int id);

// Runs `task` from the message loop, a modal run's included, in the order posted. A loop or a
// modal run with nothing left to run ends: the loop with -1, a modal run as Escape ends it.
void Post(std::function<void()> task);

std::vector<NullAccessibleNote> TakeAccessibleNotes();

}  // namespace null_display
