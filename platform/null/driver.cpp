// The null driver: elements kept in memory (display.h), the message loop a queue of tasks, and
// input injected by the null display's functions (null_display.cpp).
#include <algorithm>
#include <utility>

#include "platform/null/display.h"

namespace {

using namespace null_driver;

// Keeps no state of its own: everything lives in TheDisplay(), and a handle is an element's
// address in another type. That is how the test functions see what the driver did.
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

  void Show(THandle handle, int cmdShow) override {
    Element& element = *ElementOf(handle);
    // Hiding clears only this flag: the elements inside keep theirs, and the focus stays where it
    // was.
    element.visible = cmdShow != SW_HIDE;
    // A shown frame is the active window: the keyboard goes to what takes it inside.
    if (element.visible && cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWMINNOACTIVE)
      if (Element* taker = KeyboardTaker(element)) SetFocusTo(taker);
  }

  void Invalidate(THandle handle, const TRect* rect) override {
    Element& element = *ElementOf(handle);
    const TRect area = rect ? *rect : TRect(0, 0, element.image.width, element.image.height);
    // Waiting areas merge into one bounding box: (0, 0, 10, 10) and (20, 20, 30, 30) become (0, 0,
    // 30, 30), so pixels between them are painted too. PaintWaiting clips the box to the picture.
    element.invalid = element.invalid ? Union(*element.invalid, area) : area;
  }

  bool SetCursor(THandle element, unsigned cursorId) override {
    // A refused cursor leaves the element's previous one in place.
    if (cursorId != IDC_ARROW && cursorId != IDC_WAIT) return false;
    ElementOf(element)->cursor = cursorId;
    return true;
  }

  void Close(THandle frame) override { null_display::Close(frame); }
  std::string Text(THandle element) override { return ElementOf(element)->text; }
  void SetText(THandle element, const std::string& text) override {
    ElementOf(element)->text = text;
  }

  void SetFrameParts(THandle frame, const TFrameParts& parts) override {
    ElementOf(frame)->menu = parts.menu;
  }

  void SetFrameClient(THandle frame, THandle client) override {
    Element& owner = *ElementOf(frame);
    owner.client = ElementOf(client);
    // The client fills the frame's client area, under its menu bar.
    const int menu = owner.menu ? SystemMetric(SM_CYMENU) : 0;
    // The menu's height counts only if SetFrameParts ran before this call: a frame 300 high with a
    // menu gives its client 280. A menu set later does not resize the client.
    Resize(*owner.client, owner.attr.width, std::max(owner.attr.height - menu, 0));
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

  // Answers OK at once, so a run without a user cannot block here; the count is the only trace.
  int RunMessageBox(THandle, const std::string&, const std::string&, unsigned) override {
    ++TheDisplay().boxes;
    return IDOK;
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
      case SM_CXSMICON:
      case SM_CYSMICON:
        return 16;
      default:
        return 0;
    }
  }

  TBitmapHandle UploadBitmap(const DibImage& image) override {
    auto* bitmap = new TDriverBitmap{NullImage(image.width, image.height)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      const std::uint8_t index = image.pixels[i];
      // Colours are resolved here, once, so the bitmap no longer depends on the palette. An index
      // past the palette's end gives black: index 20 in a palette of 16 stores 0.
      bitmap->image.pixels[i] = index < image.palette.size() ? RgbOf(image.palette[index]) : 0;
    }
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

  // A dialog is an element with one child element per control of its template.
  THandle CreateDialogElement(THandle owner, const TDialogSource& source,
                              TElementEvents& events) override {
    TElementAttr attr;
    attr.parent = owner;
    attr.kind = TElementAttr::Kind::Frame;
    attr.title = source.parsed.caption;
    attr.style = source.parsed.style;
    Element& dialog = Make(attr, &events);
    dialog.dialog = true;
    for (const DialogItemTemplate& item : source.parsed.items) {
      TElementAttr control;
      control.parent = HandleOf(&dialog);
      control.title = item.text.text;
      control.style = item.style;
      // Controls get no events: they are not painted, and a press on one goes to the dialog's own
      // events. `dialog` stays valid as the list grows, since each element is allocated
      // separately.
      Element& made = Make(control, nullptr);
      // The id is read as a signed 16-bit number, so 65535 becomes -1 and DialogItem finds it
      // under -1.
      made.id = static_cast<std::int16_t>(item.id);
      made.visible = item.style & WS_VISIBLE;
    }
    // Told only after the controls exist, so that the handler can already look them up by id.
    events.Created(HandleOf(&dialog));
    return HandleOf(&dialog);
  }

  int RunDialog(THandle owner, const TDialogSource& source, TElementEvents& events) override {
    Element& dialog = *ElementOf(CreateDialogElement(owner, source, events));
    dialog.visible = true;
    // Only a result stored by EndDialog ends this loop. With no tasks left, it presses IDCANCEL in
    // place of a user, and the dialog's command handler has to end the dialog. A quit posted
    // meanwhile is not looked at here and stays for RunLoop.
    while (!dialog.dialogResult) {
      PaintWaiting();
      if (TheDisplay().tasks.empty()) {
        null_display::Press(HandleOf(&dialog), IDCANCEL);
        continue;
      }
      RunWaiting();
    }
    // Copied out first, because the result lives in the element that Forget destroys.
    const int result = *dialog.dialogResult;
    // The run is over: the dialog's element goes, and the window layer is told.
    events.Destroyed();
    Forget(dialog);
    return result;
  }

  // Only records the result: the tasks left in the current round still run before RunDialog sees
  // it.
  void EndDialog(THandle dialog, int result) override { ElementOf(dialog)->dialogResult = result; }

  THandle DialogItem(THandle dialog, int id) override {
    // Searches direct children only; if two share an id, the one made first is found.
    for (Element* child : ElementOf(dialog)->children)
      if (child->id == id) return HandleOf(child);
    return nullptr;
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
