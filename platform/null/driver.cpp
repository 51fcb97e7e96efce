// The null driver: elements kept in memory (display.h), the message loop a queue of tasks, and
// input injected by the null display's functions (null_display.cpp). It has no dialog manager,
// message box or menu bar of its own, so the window layer builds those from its elements and
// controls.
#include <algorithm>
#include <utility>

#include "platform/null/display.h"

namespace {

using namespace null_driver;

// The null display's screen.
const TRect kScreen(0, 0, 1024, 768);

class NullDriver final : public TDriver {
 public:
  THandle CreateElement(const TElementAttr& attr, TElementEvents& events) override {
    return HandleOf(&Make(attr, &events));
  }

  void DestroyElement(THandle element) override { Forget(*ElementOf(element)); }

  void SetParent(THandle element, THandle parent) override {
    Element& child = *ElementOf(element);
    // The child leaves its old parent's list first; listed under two parents, it would be dropped
    // with either one and leave a dangling pointer in the other. A null parent makes it a
    // top-level element.
    if (child.parent) {
      auto& siblings = child.parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.parent = ElementOf(parent);
    if (child.parent) child.parent->children.push_back(&child);
  }

  void Show(THandle handle, TShowState state) override {
    Element& element = *ElementOf(handle);
    element.visible = state != TShowState::Hidden;
    // A shown top-level element is the active window: the keyboard goes to what takes it
    // inside, or to the window itself.
    if (element.visible && state != TShowState::NoActivate &&
        state != TShowState::MinimizedNoActivate) {
      Element* taker = KeyboardTaker(element);
      SetFocusTo(taker ? taker : &element);
    }
  }

  void Invalidate(THandle handle, const TRect* rect) override {
    Element& element = *ElementOf(handle);
    const TRect area = rect ? *rect : TRect(0, 0, element.image.width, element.image.height);
    // Waiting areas merge into one bounding box: (0, 0, 10, 10) and (20, 20, 30, 30) become (0, 0,
    // 30, 30), so pixels between them are painted too. PaintWaiting clips the box to the picture.
    element.invalid = element.invalid ? Union(*element.invalid, area) : area;
  }

  void SetCursor(THandle element, TCursor cursor) override { ElementOf(element)->cursor = cursor; }

  void Close(THandle frame) override { null_display::Close(frame); }
  std::string Text(THandle element) override { return ElementOf(element)->text; }
  void SetText(THandle element, const std::string& text) override {
    ElementOf(element)->text = text;
  }
  TRect WorkArea(THandle) override { return kScreen; }

  void SetFocus(THandle element) override { SetFocusTo(ElementOf(element)); }
  THandle Focused(THandle window) override {
    for (Element* e = TheDisplay().focus; e; e = e->parent)
      if (HandleOf(e) == window) return HandleOf(TheDisplay().focus);
    return nullptr;
  }
  void Activate(THandle frame, THandle focus) override {
    Element* taker = focus ? ElementOf(focus) : KeyboardTaker(*ElementOf(frame));
    if (taker) SetFocusTo(taker);
  }

  THandle CreateControl(THandle parent, const TControlAttr& attr) override {
    TElementAttr place;
    place.parent = parent;
    place.rect = attr.rect;
    Element& control = Make(place, nullptr);
    control.control = attr;
    control.control->image = nullptr;
    control.text = attr.text;
    control.visible = attr.visible;
    return HandleOf(&control);
  }

  void SetControlState(THandle control, const TMenuItemState& state) override {
    ElementOf(control)->state = state;
  }

  void SetFrameClient(THandle frame, THandle client, int menuBarHeight) override {
    Element& owner = *ElementOf(frame);
    owner.client = ElementOf(client);
    // The client fills the frame's client area, under its menu bar.
    owner.client->attr.rect = TRect(0, menuBarHeight, 0, menuBarHeight);
    Resize(*owner.client, owner.attr.rect.Width(),
           std::max(owner.attr.rect.Height() - menuBarHeight, 0));
  }

  int RunLoop() override {
    Display& display = TheDisplay();
    // What waited before a quit asked for earlier still runs: the quit ends the loop once it
    // is back in it.
    for (;;) {
      RunWaiting();
      // The quit is taken out as it is returned, so the next loop starts without it. It is tested
      // before the empty queue, or a quit posted by the last task would be lost to the -1.
      if (display.quit) return *std::exchange(display.quit, std::nullopt);
      if (display.tasks.empty()) return -1;
    }
  }

  // Runs a single round and leaves a posted quit for RunLoop to find.
  void Pump() override { RunWaiting(); }
  void PostQuit(int exitCode) override { TheDisplay().quit = exitCode; }
  void DiscardQuit() override { TheDisplay().quit.reset(); }

  // Runs the tasks one by one until the run is ended, a quit is asked for or no task is left.
  bool RunModalLoop() override {
    Display& display = TheDisplay();
    display.modalLoops.push_back(false);
    const std::size_t depth = display.modalLoops.size();
    bool ended = false;
    for (;;) {
      PaintWaiting();
      ended = display.modalLoops[depth - 1];
      if (ended || display.quit || display.tasks.empty()) break;
      std::function<void()> task = std::move(display.tasks.front());
      display.tasks.pop_front();
      task();
    }
    display.modalLoops.pop_back();
    return ended;
  }

  void EndModalLoop() override {
    if (!TheDisplay().modalLoops.empty()) TheDisplay().modalLoops.back() = true;
  }

  DibColour SystemColour(TSystemColour colour) override {
    switch (colour) {
      case TSystemColour::Face:
        return kNullFace;
      case TSystemColour::Text:
        return kNullText;
      case TSystemColour::Shadow:
        return kNullShadow;
      case TSystemColour::Highlight:
        return kNullHighlight;
      case TSystemColour::Frame:
        return kNullFrame;
      case TSystemColour::Background:
        break;
    }
    return kNullBackground;
  }

  // A frame's caption and border are drawn by nobody; its menu bar is 20 pixels high.
  int SystemMetric(int index) override {
    switch (index) {
      case SM_CYMENU:
        return 20;
      case SM_CXICON:
      case SM_CYICON:
        return 32;
      case SM_CXSMICON:
      case SM_CYSMICON:
        return 16;
      default:
        return 0;
    }
  }

  TBitmapHandle UploadBitmap(const DibImage& image) override {
    auto* bitmap = new TDriverBitmap{NullImage(image.width, image.height)};
    const std::vector<std::uint32_t> pixels = ArgbPixels(image);
    for (std::size_t i = 0; i < pixels.size(); ++i) bitmap->image.pixels[i] = pixels[i] & 0xFFFFFF;
    return bitmap;
  }

  void DestroyBitmap(TBitmapHandle bitmap) override { delete bitmap; }

  bool Blit(TDCHandle handle, const TRect& to, TBitmapHandle from, TPoint origin) override {
    const Surface& surface = *reinterpret_cast<const Surface*>(handle);
    const TRect drawn = Intersection(to, surface.clip);
    for (int y = drawn.top; y < drawn.bottom; ++y)
      for (int x = drawn.left; x < drawn.right; ++x) {
        // Source positions are counted from `to`, not from the clipped `drawn`, so clipping does
        // not shift the picture. With `to.left` 10, a clip starting at 15 and origin 0, the first
        // pixel drawn reads source column 5.
        const int sx = origin.x + x - to.left;
        const int sy = origin.y + y - to.top;
        // Where the source has no pixel, the surface keeps what it had.
        if (sx < 0 || sy < 0 || sx >= from->image.width || sy >= from->image.height) continue;
        surface.image->pixels[static_cast<std::size_t>(y * surface.image->width + x)] =
            from->image.At(sx, sy);
      }
    return true;
  }

  void FillRect(TDCHandle handle, const TRect& rect, DibColour colour) override {
    const Surface& surface = *reinterpret_cast<const Surface*>(handle);
    // The clip also keeps the pixel index in range, so it must lie within the surface's picture;
    // PaintWaiting and NullCanvas both set it so.
    const TRect drawn = Intersection(rect, surface.clip);
    for (int y = drawn.top; y < drawn.bottom; ++y)
      for (int x = drawn.left; x < drawn.right; ++x)
        surface.image->pixels[static_cast<std::size_t>(y * surface.image->width + x)] =
            RgbOf(colour);
  }

  void TellAccessibility(THandle element, TAccessibleEvent event, int index,
                         const std::string& text) override {
    TheDisplay().notes.push_back(NullAccessibleNote{element, event, index, text});
  }
};

}  // namespace

TDriver& Driver() {
  static NullDriver driver;
  return driver;
}
