// The null driver: elements kept in memory, each with the picture last painted on it, the
// message loop a queue of tasks, and input injected by the null display's functions.
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "platform/null/null_display.h"

struct TDriverBitmap {
  NullImage image;
};

namespace {

struct Surface {
  NullImage* image;
  TRect clip;
};

struct Element {
  TElementEvents* events = nullptr;
  TElementSpec spec;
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

TRect Intersection(const TRect& a, const TRect& b) {
  return TRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom));
}

TRect Union(const TRect& a, const TRect& b) {
  return TRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom));
}

void Resize(Element& element, int width, int height) {
  element.spec.width = width;
  element.spec.height = height;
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
    element.invalid.reset();
    if (rect.Width() <= 0 || rect.Height() <= 0) continue;
    Surface surface{&element.image, rect};
    element.events->Paint(reinterpret_cast<TDCHandle>(&surface), rect);
  }
}

// Runs the waiting tasks (those posted while they run wait for the next round) and paints.
void RunWaiting() {
  std::deque<std::function<void()>> tasks;
  tasks.swap(TheDisplay().tasks);
  for (std::function<void()>& task : tasks) task();
  PaintWaiting();
}

void SetFocusTo(Element* element) {
  Display& display = TheDisplay();
  if (display.focus == element) return;
  Element* old = std::exchange(display.focus, element);
  if (old && old->events) old->events->Focus(false);
  if (element && element->events) element->events->Focus(true);
}

// The first element inside `element` (itself included) that takes the keyboard.
Element* KeyboardTaker(Element& element) {
  if (element.spec.takesKeys) return &element;
  for (Element* child : element.children)
    if (Element* found = KeyboardTaker(*child)) return found;
  return nullptr;
}

// Drops the element and those inside it.
void Drop(Element& element) {
  Display& display = TheDisplay();
  const std::vector<Element*> children = std::move(element.children);
  for (Element* child : children) Drop(*child);
  if (display.focus == &element) display.focus = nullptr;
  auto& all = display.elements;
  all.erase(
      std::remove_if(all.begin(), all.end(), [&](const auto& e) { return e.get() == &element; }),
      all.end());
}

void Forget(Element& element) {
  if (Element* parent = element.parent) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &element), siblings.end());
    if (parent->client == &element) parent->client = nullptr;
  }
  Drop(element);
}

Element& Make(const TElementSpec& spec, TElementEvents* events) {
  auto made = std::make_unique<Element>();
  made->events = events;
  made->spec = spec;
  made->text = spec.title;
  made->parent = ElementOf(spec.parent);
  if (made->parent) made->parent->children.push_back(made.get());
  // A child shows with its parent.
  made->visible = made->parent != nullptr && spec.kind == TElementSpec::Kind::Child;
  Resize(*made, std::max(spec.width, 0), std::max(spec.height, 0));
  TheDisplay().elements.push_back(std::move(made));
  return *TheDisplay().elements.back();
}

// The command enabler of a menu item on the null display.
class ItemEnabler : public TCommandEnabler {
 public:
  explicit ItemEnabler(unsigned id) : TCommandEnabler(id) {}
  void Enable(bool enable) override { enabled = enable; }
  void SetCheck(int state) override { check = state; }
  bool enabled = true;
  int check = -1;
};

class NullDriver final : public TDriver {
 public:
  THandle CreateElement(const TElementSpec& spec, TElementEvents& events) override {
    return HandleOf(&Make(spec, &events));
  }

  void DestroyElement(THandle element) override { Forget(*ElementOf(element)); }

  void SetParent(THandle element, THandle parent) override {
    Element& child = *ElementOf(element);
    if (child.parent) {
      auto& siblings = child.parent->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.parent = ElementOf(parent);
    if (child.parent) child.parent->children.push_back(&child);
  }

  void Show(THandle handle, int cmdShow) override {
    Element& element = *ElementOf(handle);
    element.visible = cmdShow != SW_HIDE;
    // A shown frame is the active window: the keyboard goes to what takes it inside.
    if (element.visible && cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWMINNOACTIVE)
      if (Element* taker = KeyboardTaker(element)) SetFocusTo(taker);
  }

  void Invalidate(THandle handle, const TRect* rect) override {
    Element& element = *ElementOf(handle);
    const TRect area = rect ? *rect : TRect(0, 0, element.image.width, element.image.height);
    element.invalid = element.invalid ? Union(*element.invalid, area) : area;
  }

  bool SetCursor(THandle element, unsigned cursorId) override {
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
    Resize(*owner.client, owner.spec.width, std::max(owner.spec.height - menu, 0));
  }

  int RunLoop() override {
    Display& display = TheDisplay();
    // What waited before a quit asked for earlier still runs: the quit ends the loop once it
    // is back in it.
    for (;;) {
      RunWaiting();
      if (display.quit) return *std::exchange(display.quit, std::nullopt);
      if (display.tasks.empty()) return -1;
    }
  }

  void Pump() override { RunWaiting(); }
  void PostQuit(int exitCode) override { TheDisplay().quit = exitCode; }
  void DiscardQuit() override { TheDisplay().quit.reset(); }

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
        const int sx = origin.x + x - to.left;
        const int sy = origin.y + y - to.top;
        if (sx < 0 || sy < 0 || sx >= from->image.width || sy >= from->image.height) continue;
        surface.image->pixels[static_cast<std::size_t>(y * surface.image->width + x)] =
            from->image.At(sx, sy);
      }
    return true;
  }

  void FillRect(TDCHandle handle, const TRect& rect, DibColour colour) override {
    const Surface& surface = *reinterpret_cast<const Surface*>(handle);
    const TRect drawn = Intersection(rect, surface.clip);
    for (int y = drawn.top; y < drawn.bottom; ++y)
      for (int x = drawn.left; x < drawn.right; ++x)
        surface.image->pixels[static_cast<std::size_t>(y * surface.image->width + x)] =
            RgbOf(colour);
  }

  // A dialog is an element with one child element per control of its template.
  THandle CreateDialogElement(THandle owner, const TDialogSource& source,
                              TElementEvents& events) override {
    TElementSpec spec;
    spec.parent = owner;
    spec.kind = TElementSpec::Kind::Frame;
    spec.title = source.parsed.caption;
    spec.style = source.parsed.style;
    Element& dialog = Make(spec, &events);
    dialog.dialog = true;
    for (const DialogItemTemplate& item : source.parsed.items) {
      TElementSpec control;
      control.parent = HandleOf(&dialog);
      control.title = item.text.text;
      control.style = item.style;
      Element& made = Make(control, nullptr);
      made.id = static_cast<std::int16_t>(item.id);
      made.visible = item.style & WS_VISIBLE;
    }
    events.Created(HandleOf(&dialog));
    return HandleOf(&dialog);
  }

  int RunDialog(THandle owner, const TDialogSource& source, TElementEvents& events) override {
    Element& dialog = *ElementOf(CreateDialogElement(owner, source, events));
    dialog.visible = true;
    while (!dialog.dialogResult) {
      PaintWaiting();
      if (TheDisplay().tasks.empty()) {
        null_display::Press(HandleOf(&dialog), IDCANCEL);
        continue;
      }
      RunWaiting();
    }
    const int result = *dialog.dialogResult;
    // The run is over: the dialog's element goes, and the window layer is told.
    events.Destroyed();
    Forget(dialog);
    return result;
  }

  void EndDialog(THandle dialog, int result) override { ElementOf(dialog)->dialogResult = result; }

  THandle DialogItem(THandle dialog, int id) override {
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
  return reinterpret_cast<TDCHandle>(static_cast<::Surface*>(surface_));
}

const NullImage& NullCanvas::Image() const {
  return surface_->picture;
}

NullImage NullImage::Part(const TRect& rect) const {
  NullImage part(rect.Width(), rect.Height());
  for (int y = 0; y < rect.Height(); ++y)
    for (int x = 0; x < rect.Width(); ++x)
      part.pixels[static_cast<std::size_t>(y * part.width + x)] = At(rect.left + x, rect.top + y);
  return part;
}

namespace null_display {

NullImage Pixels(THandle element) {
  PaintWaiting();
  return ElementOf(element)->image;
}

TRect Geometry(THandle element) {
  const Element& e = *ElementOf(element);
  return TRect(0, 0, e.spec.width, e.spec.height);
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
  if (element.spec.takesKeys) SetFocusTo(&element);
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
  if (focus && focus->events) focus->events->Key(key);
}

bool Close(THandle frame) {
  Element& element = *ElementOf(frame);
  if (element.dialog) {
    Press(frame, IDCANCEL);
    return true;
  }
  if (!element.events || !element.events->CloseRequested()) return false;
  element.visible = false;
  return true;
}

void Command(THandle frame, unsigned id) {
  if (TElementEvents* events = ElementOf(frame)->events) events->Command(id);
}

std::pair<bool, int> ItemState(THandle frame, unsigned id) {
  ItemEnabler enabler(id);
  if (TElementEvents* events = ElementOf(frame)->events) events->CommandEnable(enabler);
  return {enabler.enabled, enabler.check};
}

std::optional<std::vector<MenuTemplateItem>> Menu(THandle frame) {
  return ElementOf(frame)->menu;
}

void Press(THandle dialog, int id) {
  if (TElementEvents* events = ElementOf(dialog)->events)
    events->Command(static_cast<unsigned>(id));
}

void Post(std::function<void()> task) {
  TheDisplay().tasks.push_back(std::move(task));
}

std::vector<NullAccessibleNote> TakeAccessibleNotes() {
  return std::exchange(TheDisplay().notes, {});
}

int MessageBoxCount() {
  return TheDisplay().boxes;
}

}  // namespace null_display
