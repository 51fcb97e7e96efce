#pragma once
// The driver interface: what the window layer (the API's window classes, written once in this
// folder) asks of a window system, and what the window system tells it back. A driver fills in
// one TDriver for its system; the window layer calls only these entry points, and an element's
// input comes up through the TElementEvents it was made with. The handles are opaque to the
// window layer; only the driver that made one looks inside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_enabler.h"
#include "platform/geometry.h"
#include "platform/native.h"
#include "platform/windef.h"
#include "platform/winres/accelerator_table.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/dib.h"
#include "platform/winres/menu_template.h"

// A bitmap the driver holds for the display.
struct TDriverBitmap;
using TBitmapHandle = TDriverBitmap*;

// The keys a window of the program reads: pressed without Shift, Ctrl or Alt, but for Ctrl+Home
// and Ctrl+End; and the letter keys (LetterKey).
enum class TKey : int {
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  CtrlHome,
  CtrlEnd,
  Space,
  Return,
  Other
};

// The key of letter `upper` ('A' to 'Z') pressed without Shift, Ctrl or Alt, and the letter of a
// key (0 for a key that is no letter's).
constexpr TKey LetterKey(char upper) {
  return static_cast<TKey>(0x100 + upper);
}
constexpr char LetterOf(TKey key) {
  const int letter = static_cast<int>(key) - 0x100;
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter) : '\0';
}

// The desktop's colours: the 3-D colours of controls and the background of windows.
enum class TSystemColour { Face, Text, Shadow, Highlight, Frame, Background };

// What assistive tools are told of an element.
enum class TAccessibleEvent {
  FocusGained,   // the element took the focus; `index` is its focus cell
  FocusMoved,    // the focus cell moved to `index` while the element had the focus
  CellChanged,   // cell `index`'s name changed
  Announcement,  // `text` is to be read out, as coming from the element's window
  Described      // `text` describes the element's top-level window from now on
};

// A grid of cells as the keyboard and assistive tools see it (the window layer's TGridFocus).
// Cells are counted row by row, as a table is read: index = row * Columns() + column.
class TAccessibleGrid {
 public:
  virtual std::string Name() const = 0;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual int FocusColumn() const = 0;
  virtual int FocusRow() const = 0;
  virtual std::string CellText(int column, int row) const = 0;
  virtual TRect CellRect(int column, int row) const = 0;
  // Presses the cell (a driver that answers an assistive tool first calls it from its loop).
  virtual void Press(int column, int row) = 0;
  // Moves the focus cell there, as the arrow keys do, without showing it.
  virtual void MoveFocus(int column, int row) = 0;

 protected:
  ~TAccessibleGrid() = default;
};

// Input and notices from an element, delivered by the driver to the window layer.
class TElementEvents {
 public:
  // Draw `rect` of the client area on `surface`.
  virtual void Paint(TDCHandle surface, const TRect& rect) = 0;
  // A left-button press at `point` in client coordinates.
  virtual void MouseDown(const TPoint& point) = 0;
  // An unmodified key while the element has the keyboard; true when it was taken.
  virtual bool Key(TKey key) = 0;
  virtual void Focus(bool gained) = 0;
  // The system asks a frame to close (its close button, Alt+F4, Close); true lets it go.
  virtual bool CloseRequested() = 0;
  // A command from a menu item, an accelerator, or a dialog's button or keys.
  virtual void Command(unsigned id) = 0;
  // Before a menu shows, each of its items: the enabler enables and checks it.
  virtual void CommandEnable(TCommandEnabler& ce) = 0;
  // A dialog's element exists with its controls: the window is set up now.
  virtual void Created(THandle element) = 0;
  // The system has destroyed the element.
  virtual void Destroyed() = 0;
  // The grid the element is, or null.
  virtual TAccessibleGrid* Grid() = 0;

 protected:
  ~TElementEvents() = default;
};

// What an element is made as.
struct TElementAttr {
  enum class Kind { Child, Frame } kind = Kind::Child;
  THandle parent = nullptr;
  std::string title;
  std::uint32_t style = 0;  // a frame's WS_ bits
  int width = 0;            // 0 leaves the size to the system
  int height = 0;
  bool takesKeys = false;  // a grid: focusable, focused when its window is active
};

// Where a driver finds a module's resources by type and id.
using TResourceFinder =
    std::function<std::optional<ResourceBytes>(std::uint16_t type, std::uint16_t id)>;

// A group icon resource and where its images are; no id for none.
struct TIconSource {
  TResourceFinder resources;
  std::uint16_t id = 0;
};

// The parts a frame takes from its module's resources.
struct TFrameParts {
  TIconSource bigIcon;
  TIconSource smallIcon;
  std::optional<std::vector<MenuTemplateItem>> menu;  // none: no menu bar
  std::vector<AcceleratorEntry> accelerators;
};

// A dialog template as read from its module: the bytes and what they say.
struct TDialogSource {
  ResourceBytes bytes;
  const DialogTemplate& parsed;
  TResourceFinder resources;
};

class TDriver {
 public:
  // Starts the toolkit when the process has none yet; true when this call started it. A system
  // without a toolkit to start keeps these.
  virtual bool StartToolkit() { return false; }
  virtual void StopToolkit() {}

  // Elements. A child shows with its parent; a frame waits for Show.
  virtual THandle CreateElement(const TElementAttr& attr, TElementEvents& events) = 0;
  // Forgets the element's events first, so nothing it sends while it goes arrives.
  virtual void DestroyElement(THandle element) = 0;
  virtual void SetParent(THandle element, THandle parent) = 0;
  virtual void Show(THandle element, int cmdShow) = 0;
  // Asks for a repaint of `rect` (the whole client area when null).
  virtual void Invalidate(THandle element, const TRect* rect) = 0;
  // The system cursor IDC_ARROW or IDC_WAIT over the element's client area, told to the window
  // system at once; false for another cursor.
  virtual bool SetCursor(THandle element, unsigned cursorId) = 0;
  // Asks a frame to close as its close button does.
  virtual void Close(THandle element) = 0;
  // The text of a dialog's control (or caption), as UTF-8.
  virtual std::string Text(THandle element) = 0;
  virtual void SetText(THandle element, const std::string& text) = 0;

  // A frame's icons, menu bar and accelerators, and the client that fills its client area.
  virtual void SetFrameParts(THandle frame, const TFrameParts& parts) = 0;
  virtual void SetFrameClient(THandle frame, THandle client) = 0;

  // The message loop: runs until a quit and returns its exit code; dispatches what waits;
  // asks for the quit (before the loop runs, it ends the loop as soon as it starts); forgets a
  // quit asked for while no loop ran.
  virtual int RunLoop() = 0;
  virtual void Pump() = 0;
  virtual void PostQuit(int exitCode) = 0;
  virtual void DiscardQuit() = 0;

  // A message box of MB_ `type` modal to `owner`'s window (none: to the whole program); the
  // system's answer.
  virtual int RunMessageBox(THandle owner, const std::string& text, const std::string& caption,
                            unsigned type) = 0;
  virtual DibColour SystemColour(TSystemColour colour) = 0;
  // SM_ metric `index` in logical pixels, 0 when unknown.
  virtual int SystemMetric(int index) = 0;

  // Bitmaps and drawing on a paint surface.
  virtual TBitmapHandle UploadBitmap(const DibImage& image) = 0;
  virtual void DestroyBitmap(TBitmapHandle bitmap) = 0;
  virtual bool Blit(TDCHandle surface, const TRect& to, TBitmapHandle from, TPoint origin) = 0;
  virtual void FillRect(TDCHandle surface, const TRect& rect, DibColour colour) = 0;

  // Dialogs from their templates: made hidden (Created comes before this returns), or made
  // and run modally until EndDialog, whose value the run returns (-1 when it cannot be made).
  virtual THandle CreateDialogElement(THandle owner, const TDialogSource& source,
                                      TElementEvents& events) = 0;
  virtual int RunDialog(THandle owner, const TDialogSource& source, TElementEvents& events) = 0;
  virtual void EndDialog(THandle dialog, int result) = 0;
  virtual THandle DialogItem(THandle dialog, int id) = 0;

  // Tells the system's accessibility API of a change (see TAccessibleEvent).
  virtual void TellAccessibility(THandle element, TAccessibleEvent event, int index,
                                 const std::string& text) = 0;

 protected:
  ~TDriver() = default;
};

// The driver this program is linked with.
TDriver& Driver();
