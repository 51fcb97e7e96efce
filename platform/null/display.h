#pragma once
// The null display's state, which the driver and the test-facing functions share: the elements
// alive, each with the picture last painted on it, the focus, the loop's tasks and its quit.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/null/null_display.h"

struct TDriverBitmap {
  NullImage image;
};

namespace null_driver {

struct Surface {
  NullImage* image;
  TRect clip;
};

struct Element {
  TElementEvents* events = nullptr;  // none for a control, whose parent's events get its input
  TElementAttr attr;
  std::optional<TControlAttr> control;  // a control's, its picture left out
  Element* parent = nullptr;
  std::vector<Element*> children;
  bool visible = false;
  std::string text;
  std::optional<TCursor> cursor;
  TMenuItemState state;  // a menu item control's
  NullImage image;
  std::optional<TRect> invalid;
  Element* client = nullptr;
};

// The display's state: every element alive, the focus, the loop's tasks and its quit, and the
// modal loops running, each ended or not.
struct Display {
  std::vector<std::unique_ptr<Element>> elements;
  Element* focus = nullptr;
  std::deque<std::function<void()>> tasks;
  std::optional<int> quit;
  std::vector<bool> modalLoops;
  std::vector<NullAccessibleNote> notes;
};

Display& TheDisplay();
Element* ElementOf(THandle handle);
THandle HandleOf(Element* element);
TRect Intersection(const TRect& a, const TRect& b);
TRect Union(const TRect& a, const TRect& b);
// A new size: a blank picture, all of it to be painted.
void Resize(Element& element, int width, int height);
// Paints what was invalidated, element by element.
void PaintWaiting();
// Runs the waiting tasks (those posted while they run wait for the next round) and paints.
void RunWaiting();
// Whether `element` is one of those alive.
bool Alive(THandle element);
// The events that get `element`'s input: its own, or a control's parent's.
TElementEvents* EventsOf(Element& element);
// Gives `element` (or nobody) the keyboard, telling both elements.
void SetFocusTo(Element* element);
// The first element inside `element` (itself included) that takes the keyboard.
Element* KeyboardTaker(Element& element);
// Drops the element and those inside it.
void Drop(Element& element);
// Takes the element out of its parent, then drops it.
void Forget(Element& element);
// A new element of `attr`, delivering to `events` (none for a control).
Element& Make(const TElementAttr& attr, TElementEvents* events);

}  // namespace null_driver
