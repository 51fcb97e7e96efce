// What tests read of the null display and the input they inject.
#include <utility>

#include "platform/null/display.h"

namespace {

using namespace null_driver;

std::vector<Element*> ControlsOf(const Element& parent) {
  std::vector<Element*> controls;
  for (Element* child : parent.children)
    if (child->control) controls.push_back(child);
  return controls;
}

// The frame's menu bar: its child of menu bar items.
Element* MenuBarOf(const Element& frame) {
  // A bar is known by the kind of its first control, so a child without controls is passed over.
  for (Element* child : frame.children) {
    const std::vector<Element*> items = ControlsOf(*child);
    if (!items.empty() && items.front()->control->kind == TControlKind::MenuBarItem) return child;
  }
  return nullptr;
}

}  // namespace

namespace null_display {

// Paints everything that waits, not just this element, and returns a copy that later paints leave
// alone.
NullImage Pixels(THandle element) {
  PaintWaiting();
  return ElementOf(element)->image;
}

TRect Geometry(THandle element) {
  const Element& e = *ElementOf(element);
  // An element that is not placed reports its size alone: 100,50 to 300,150 comes back as 0,0 to
  // 200,100.
  if (e.attr.placed) return e.attr.rect;
  return TRect(0, 0, e.attr.rect.Width(), e.attr.rect.Height());
}

bool Visible(THandle element) {
  return ElementOf(element)->visible;
}

std::optional<TCursor> Cursor(THandle element) {
  return ElementOf(element)->cursor;
}

std::string Title(THandle element) {
  return element ? ElementOf(element)->text : "(none)";
}

// A null handle matches when nobody has the keyboard.
bool Focused(THandle element) {
  return TheDisplay().focus == ElementOf(element);
}

THandle Focus() {
  return HandleOf(TheDisplay().focus);
}

std::vector<THandle> Controls(THandle parent) {
  std::vector<THandle> controls;
  for (Element* control : ControlsOf(*ElementOf(parent))) controls.push_back(HandleOf(control));
  return controls;
}

const TControlAttr& ControlOf(THandle control) {
  return *ElementOf(control)->control;
}

TMenuItemState StateOf(THandle control) {
  return ElementOf(control)->state;
}

// Controls are left out because CreateControl leaves their kind at its default, which says nothing
// about them. The result keeps the order of making, and ItemState relies on that to find the
// newest popup.
std::vector<THandle> TopLevels(TElementAttr::Kind kind) {
  std::vector<THandle> found;
  for (const auto& element : TheDisplay().elements)
    if (!element->control && element->attr.kind == kind) found.push_back(HandleOf(element.get()));
  return found;
}

void Click(THandle handle, TPoint point) {
  Element& element = *ElementOf(handle);
  // Focus moves before the press is delivered, so MouseDown runs with the keyboard already here.
  if (element.attr.takesKeys) SetFocusTo(&element);
  if (element.events) element.events->MouseDown(point);
}

void PostClick(THandle element, TPoint point) {
  Post([element, point] {
    // The element may be gone by the time the click would arrive.
    if (Alive(element)) Click(element, point);
  });
}

bool Key(const TKeyChord& key) {
  Element* focus = TheDisplay().focus;
  TElementEvents* events = focus ? EventsOf(*focus) : nullptr;
  return events && events->Key(key);
}

bool Key(TKey key) {
  return Key(TKeyChord{key});
}

bool Close(THandle frame) {
  Element& element = *ElementOf(frame);
  if (!element.events || !element.events->CloseRequested()) return false;
  // An accepted close only hides the element here; taking it out of the display's list is left to
  // DestroyElement.
  element.visible = false;
  return true;
}

void Command(THandle frame, unsigned id) {
  if (TElementEvents* events = ElementOf(frame)->events) events->Command(id);
}

std::vector<std::string> MenuBar(THandle frame) {
  std::vector<std::string> texts;
  if (const Element* bar = MenuBarOf(*ElementOf(frame)))
    for (const Element* item : ControlsOf(*bar)) texts.push_back(item->text);
  return texts;
}

// Tries the bar's items in turn: sends the item's command, searches the newest popup for the id,
// then sends that popup Escape. With the id in the second item's popup, the first is opened,
// searched and sent Escape before the second is tried.
std::optional<TMenuItemState> ItemState(THandle frame, unsigned id) {
  Element* bar = MenuBarOf(*ElementOf(frame));
  if (!bar) return std::nullopt;
  for (const Element* item : ControlsOf(*bar)) {
    // The items are controls and have no events of their own, so the command goes to the bar's.
    bar->events->Command(static_cast<unsigned>(item->control->id));
    const std::vector<THandle> popups = TopLevels(TElementAttr::Kind::Popup);
    if (popups.empty()) continue;
    Element& popup = *ElementOf(popups.back());
    // Holds a copy, because Escape may destroy the popup together with its controls before the
    // state is returned.
    std::optional<TMenuItemState> state;
    for (const Element* control : ControlsOf(popup))
      if (control->control->id == static_cast<int>(id)) state = control->state;
    popup.events->Key(TKeyChord{TKey::Escape});
    if (state) return state;
  }
  return std::nullopt;
}

// Goes straight to the parent's events, without checking that such a control exists or is enabled.
void Press(THandle parent, int id) {
  if (TElementEvents* events = ElementOf(parent)->events)
    events->Command(static_cast<unsigned>(id));
}

void Post(std::function<void()> task) {
  TheDisplay().tasks.push_back(std::move(task));
}

// Empties the list as it returns it, so the next call gives just what was told since.
std::vector<NullAccessibleNote> TakeAccessibleNotes() {
  return std::exchange(TheDisplay().notes, {});
}

}  // namespace null_display
