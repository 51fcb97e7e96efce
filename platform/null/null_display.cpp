// What tests read of the null display and the input they inject.
#include <utility>

#include "platform/null/display.h"

namespace {

using namespace null_driver;

// The command enabler of a menu item on the null display.
class ItemEnabler : public TCommandEnabler {
 public:
  explicit ItemEnabler(unsigned id) : TCommandEnabler(id) {}
  void Enable(bool enable) override { enabled = enable; }
  void SetCheck(int state) override { check = state; }
  bool enabled = true;
  int check = -1;
};

}  // namespace

namespace null_display {

// Paints every waiting element, not just this one, and returns a copy that later painting does not
// change.
NullImage Pixels(THandle element) {
  PaintWaiting();
  return ElementOf(element)->image;
}

TRect Geometry(THandle element) {
  const Element& e = *ElementOf(element);
  return TRect(0, 0, e.attr.width, e.attr.height);
}

bool Visible(THandle element) {
  return ElementOf(element)->visible;
}

unsigned Cursor(THandle element) {
  return ElementOf(element)->cursor;
}

std::string Title(THandle element) {
  return element ? ElementOf(element)->text : "(none)";
}

bool Focused(THandle element) {
  return TheDisplay().focus == ElementOf(element);
}

void Click(THandle handle, TPoint point) {
  Element& element = *ElementOf(handle);
  // The focus moves before the press is delivered, so the element's handler already has the
  // keyboard. An element that takes no keys leaves the focus where it is.
  if (element.attr.takesKeys) SetFocusTo(&element);
  if (element.events) element.events->MouseDown(point);
}

void PostClick(THandle element, TPoint point) {
  Post([element, point] {
    // The element may be gone by the time the click would arrive.
    for (const auto& alive : TheDisplay().elements)
      if (HandleOf(alive.get()) == element) Click(element, point);
  });
}

void Key(TKey key) {
  Element* focus = TheDisplay().focus;
  // With no focus, or a focused element without events, the key is dropped.
  if (focus && focus->events) focus->events->Key(key);
}

bool Close(THandle frame) {
  Element& element = *ElementOf(frame);
  // A dialog is not asked CloseRequested: closing it counts as IDCANCEL, and true is returned
  // whatever its handler does.
  if (element.dialog) {
    Press(frame, IDCANCEL);
    return true;
  }
  if (!element.events || !element.events->CloseRequested()) return false;
  // The frame is only hidden here; the element lives on until it is destroyed.
  element.visible = false;
  return true;
}

void Command(THandle frame, unsigned id) {
  if (TElementEvents* events = ElementOf(frame)->events) events->Command(id);
}

std::pair<bool, int> ItemState(THandle frame, unsigned id) {
  // A handler that leaves the enabler alone yields {true, -1}, as does a frame without events.
  ItemEnabler enabler(id);
  if (TElementEvents* events = ElementOf(frame)->events) events->CommandEnable(enabler);
  return {enabler.enabled, enabler.check};
}

std::optional<std::vector<MenuTemplateItem>> Menu(THandle frame) {
  return ElementOf(frame)->menu;
}

void Press(THandle dialog, int id) {
  // The command goes straight to the dialog, so `id` need not belong to one of its controls.
  if (TElementEvents* events = ElementOf(dialog)->events)
    events->Command(static_cast<unsigned>(id));
}

void Post(std::function<void()> task) {
  TheDisplay().tasks.push_back(std::move(task));
}

std::vector<NullAccessibleNote> TakeAccessibleNotes() {
  // Empties the list as it returns it, so each note is handed out once.
  return std::exchange(TheDisplay().notes, {});
}

int MessageBoxCount() {
  // Taking or reading does not reset this count, so a test should compare it with an earlier
  // value.
  return TheDisplay().boxes;
}

}  // namespace null_display
