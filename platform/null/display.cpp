/*
 * Keeps the in-memory elements in one shared Display and carries painting, focus and tasks through
 * it. The Display's list owns the elements, while parent, children, client and focus are plain
 * pointers, so Make links an element to its parent and Forget unlinks it before Drop frees it. A
 * size change marks an area, which PaintWaiting later hands to the element's events with a surface
 * over its picture.
 */
#include "platform/null/display.h"

#include <algorithm>
#include <utility>

namespace null_driver {

Display& TheDisplay() {
  static Display display;
  return display;
}

Element* ElementOf(THandle handle) {
  return reinterpret_cast<Element*>(handle);
}

THandle HandleOf(Element* element) {
  return reinterpret_cast<THandle>(element);
}

// Rectangles that do not meet give a negative size: 0..10 and 20..30 give left 20 and right 10, a
// width of -10. PaintWaiting therefore tests for zero or less.
TRect Intersection(const TRect& a, const TRect& b) {
  return TRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom));
}

TRect Union(const TRect& a, const TRect& b) {
  return TRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom));
}

void Resize(Element& element, int width, int height) {
  TRect& rect = element.attr.rect;
  rect = TRect(rect.left, rect.top, rect.left + width, rect.top + height);
  element.image = NullImage(width, height);
  element.invalid = TRect(0, 0, width, height);
}

void PaintWaiting() {
  // Painting may make and destroy elements; the list is read afresh after each paint.
  for (std::size_t i = 0; i < TheDisplay().elements.size(); ++i) {
    Element& element = *TheDisplay().elements[i];
    if (!element.invalid || !element.events) continue;
    const TRect rect =
        Intersection(*element.invalid, TRect(0, 0, element.image.width, element.image.height));
    // Cleared before Paint, so that an area invalidated while painting stays marked, and so that
    // the element is not touched afterwards, when Paint may have destroyed it.
    element.invalid.reset();
    if (rect.Width() <= 0 || rect.Height() <= 0) continue;
    Surface surface{&element.image, rect};
    element.events->Paint(reinterpret_cast<TDCHandle>(&surface), rect);
  }
}

bool Alive(THandle element) {
  for (const auto& alive : TheDisplay().elements)
    if (HandleOf(alive.get()) == element) return true;
  return false;
}

TElementEvents* EventsOf(Element& element) {
  if (element.events) return element.events;
  return element.control && element.parent ? element.parent->events : nullptr;
}

// Runs the waiting tasks (those posted while they run wait for the next round) and paints.
void RunWaiting() {
  std::deque<std::function<void()>> tasks;
  // The swap leaves the shared queue empty, so a task that posts another does not change the list
  // being walked.
  tasks.swap(TheDisplay().tasks);
  for (std::function<void()>& task : tasks) task();
  PaintWaiting();
}

void SetFocusTo(Element* element) {
  Display& display = TheDisplay();
  if (display.focus == element) return;
  // The focus changes before either side is told, so a handler that asks who has the keyboard
  // already gets the new element.
  Element* old = std::exchange(display.focus, element);
  if (old && old->events) old->events->Focus(false);
  if (element && element->events) element->events->Focus(true);
}

// The first element inside `element` (itself included) that takes the keyboard.
Element* KeyboardTaker(Element& element) {
  if (element.attr.takesKeys) return &element;
  for (Element* child : element.children)
    if (Element* found = KeyboardTaker(*child)) return found;
  return nullptr;
}

// Drops the element and those inside it.
void Drop(Element& element) {
  Display& display = TheDisplay();
  const std::vector<Element*> children = std::move(element.children);
  for (Element* child : children) Drop(*child);
  // Cleared without a Focus(false) call; otherwise the pointer would outlive the element.
  if (display.focus == &element) display.focus = nullptr;
  auto& all = display.elements;
  all.erase(
      std::remove_if(all.begin(), all.end(), [&](const auto& e) { return e.get() == &element; }),
      all.end());
}

void Forget(Element& element) {
  // Only the top element is unlinked here, since those inside it go together with the lists that
  // hold them.
  if (Element* parent = element.parent) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &element), siblings.end());
    if (parent->client == &element) parent->client = nullptr;
  }
  Drop(element);
}

Element& Make(const TElementAttr& attr, TElementEvents* events) {
  auto made = std::make_unique<Element>();
  made->events = events;
  made->attr = attr;
  made->text = attr.title;
  made->parent = ElementOf(attr.parent);
  if (made->parent) made->parent->children.push_back(made.get());
  // A child shows with its parent.
  made->visible = made->parent != nullptr && attr.kind == TElementAttr::Kind::Child;
  // An inverted rectangle counts as empty: left 10 and right 4 give -6, raised to 0, so the pixel
  // count cannot go negative.
  Resize(*made, std::max(attr.rect.Width(), 0), std::max(attr.rect.Height(), 0));
  TheDisplay().elements.push_back(std::move(made));
  return *TheDisplay().elements.back();
}

}  // namespace null_driver

using null_driver::Surface;

struct NullCanvas::TSurface : Surface {
  NullImage picture;
};

NullCanvas::NullCanvas(int width, int height, std::uint32_t fill)
    : surface_(
          new TSurface{{nullptr, TRect(0, 0, width, height)}, NullImage(width, height, fill)}) {
  surface_->image = &surface_->picture;
}

NullCanvas::~NullCanvas() {
  delete surface_;
}

TDCHandle NullCanvas::Surface() const {
  // The driver casts the handle back to a plain Surface, so it must point at that base part. The
  // leading :: is needed because this method hides the type's name.
  return reinterpret_cast<TDCHandle>(static_cast<::Surface*>(surface_));
}

const NullImage& NullCanvas::Image() const {
  return surface_->picture;
}

// The rectangle must lie inside the picture, as At checks no range. For 2,3 to 5,5 the part is 3
// by 2, and its pixel 0,1 (index 3) comes from 2,4.
NullImage NullImage::Part(const TRect& rect) const {
  NullImage part(rect.Width(), rect.Height());
  for (int y = 0; y < rect.Height(); ++y)
    for (int x = 0; x < rect.Width(); ++x)
      part.pixels[static_cast<std::size_t>(y * part.width + x)] = At(rect.left + x, rect.top + y);
  return part;
}
