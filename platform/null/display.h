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
  TElementEvents* events = nullptr;
  TElementAttr attr;
  Element* parent = nullptr;
  std::vector<Element*> children;
  bool visible = false;
  bool dialog = false;
  int id = -1;  // a dialog control's
  std::string text;
  unsigned cursor = 0;
  NullImage image;
  std::optional<TRect> invalid;
  Element* client = nullptr;
  std::optional<std::vector<MenuTemplateItem>> menu;
  std::optional<int> dialogResult;
};

// The display's state: every element alive, the focus, the loop's tasks and its quit.
struct Display {
  std::vector<std::unique_ptr<Element>> elements;
  Element* focus = nullptr;
  std::deque<std::function<void()>> tasks;
  std::optional<int> quit;
  std::vector<NullAccessibleNote> notes;
  int boxes = 0;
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
// Gives `element` (or nobody) the keyboard, telling both elements.
void SetFocusTo(Element* element);
// The first element inside `element` (itself included) that takes the keyboard.
Element* KeyboardTaker(Element& element);
// Drops the element and those inside it.
void Drop(Element& element);
// Takes the element out of its parent, then drops it.
void Forget(Element& element);
// A new element of `attr`, delivering to `events` (none for a dialog's control).
Element& Make(const TElementAttr& attr, TElementEvents* events);

}  // namespace null_driver
