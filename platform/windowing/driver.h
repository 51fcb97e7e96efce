#pragma once
// The driver interface: what the window layer (the API's window classes, written once in this
// folder) asks of a window system, and what the window system tells it back. A driver makes
// elements (windows) and the controls of a few plain kinds at pixel rectangles, draws, moves the
// keyboard's focus, measures text and delivers input; everything above that (dialogs, message
// boxes, menus, modality, the keyboard's rules) is the window layer's. The window layer calls
// only these entry points, and an element's input comes up through the TElementEvents it was
// made with. The handles are opaque to the window layer; only the driver that made one looks
// inside it.
//
// Every entry point a system may lack has a fallback here, so a new driver fills in only what
// its system has: the pure virtual ones, and whichever of the others its system does better.
// A system's own dialog manager, message box and menu bar are such options: without them the
// window layer builds dialogs, boxes and menu bars from elements and controls.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_enabler.h"
#include "platform/geometry.h"
#include "platform/menu_item.h"
#include "platform/native.h"
#include "platform/program_identity.h"
#include "platform/windef.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/dib.h"

// A bitmap the driver holds for the display.
struct TDriverBitmap;
using TBitmapHandle = TDriverBitmap*;

// A key as the window layer reads it: the key and the modifiers held with it.
enum class TKey {
  Other,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Space,
  Return,  // the main keyboard's and the keypad's Enter
  Tab,
  Escape,
  Backspace,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Character  // a letter or a digit, in `character`
};

struct TKeyChord {
  TKey key = TKey::Other;
  char character = 0;  // TKey::Character's: 'A' to 'Z' (whatever the Shift state) or '0' to '9'
  bool shift = false;
  bool control = false;
  bool alt = false;

  bool Plain() const { return !shift && !control && !alt; }
  friend bool operator==(const TKeyChord&, const TKeyChord&) = default;
};

// The desktop's colours: the 3-D colours of controls and the background of windows.
enum class TSystemColour { Face, Text, Shadow, Highlight, Frame, Background };

// The system cursors a window shows over its client area.
enum class TCursor { Arrow, Wait };

// How a top-level element is shown.
enum class TShowState { Hidden, Normal, Minimized, Maximized, NoActivate, MinimizedNoActivate };

// What a top-level element's title bar and border offer, as the window layer reads the window's
// style. The buttons belong to the system menu: without it a caption has none.
struct TFrameStyle {
  bool caption = false;
  bool systemMenu = false;  // the close button and the window menu
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool sizingBorder = false;
  bool border = false;  // a thin, dialog or modal border

  friend bool operator==(const TFrameStyle&, const TFrameStyle&) = default;
};

// A font a dialog's texts are drawn in, as its template names it.
struct TFontSpec {
  std::string face;
  int pointSize = 8;
  friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

// A font's base units in pixels: its average character width and its height. A dialog unit is a
// quarter of the one and an eighth of the other.
struct TBaseUnits {
  int x = 0;
  int y = 0;
};

// What an element is made as.
struct TElementAttr {
  enum class Kind {
    Child,   // inside `parent`, at `rect`
    Frame,   // a top-level window of the program
    Dialog,  // a top-level dialog window, owned by `parent`
    Alert,   // a message box: a dialog assistive tools read as an alert
    Popup    // a menu popup, owned by `parent`'s window
  } kind = Kind::Child;
  THandle parent = nullptr;  // a child's parent; a top-level element's owner, or none
  std::string title;
  std::string name;               // what assistive tools call an alert: the box's text
  TFrameStyle frame;              // a top-level element's
  std::uint32_t systemStyle = 0;  // the style bits it came from, for a system whose own calls
                                  // take them (Win32); no other driver reads them
  TRect rect;                     // a child's place in its parent; a top-level element's size
                                  // (0 leaves it to the system) at its place on the screen
  bool placed = false;            // a top-level element is put at rect's corner, not the system's
  bool takesKeys = false;         // focusable, focused when its window is active (a grid)
  bool modal = false;             // a dialog or box: modal to its owner's window, or, without
                                  // an owner, to the whole program
  std::optional<TFontSpec> font;  // a dialog's font, which its controls take
};

// The controls of dialogs, boxes and the window layer's own menus.
enum class TControlKind {
  PushButton,
  Text,        // a static text, aligned as `align` says, wrapped at words, from the top
  Icon,        // a picture drawn at its own size in the upper-left corner
  BoxIcon,     // the system's picture for a message box's `boxIcon`
  EtchedLine,  // a sunken line
  MenuBarItem,
  MenuItem,
  MenuSeparator
};

enum class TAlign { Left, Centre, Right };
enum class TBoxIcon { None, Question, Exclamation };

// What a control shows and does. A press of a push button or a menu item sends `id` to the
// parent's events as a command; keys pressed on a control go to the parent's events first.
struct TControlAttr {
  TControlKind kind = TControlKind::Text;
  int id = -1;
  TRect rect;        // in the parent's client area
  std::string text;  // as stored: with `mnemonics`, "&" marks the next character
  bool mnemonics = true;
  TAlign align = TAlign::Left;
  bool visible = true;
  bool focusable = false;           // takes the keyboard's focus
  bool isDefault = false;           // a push button pressed by Enter
  const DibImage* image = nullptr;  // an Icon's picture, read during the call
  TBoxIcon boxIcon = TBoxIcon::None;
  // What assistive tools are told, as the window layer worked it out from the template: for a
  // text, the indices (in the order the parent's controls were made) of the text that labels it
  // and of the one it labels.
  int label = -1;
  int labels = -1;
};

// A menu item's state, as the command chain's enablers left it.
struct TMenuItemState {
  bool enabled = true;
  bool checked = false;
  bool radio = false;  // one of a group of choices: drawn and read as a radio item
  friend bool operator==(const TMenuItemState&, const TMenuItemState&) = default;
};

// A message box as the window layer decoded it.
struct TBoxSpec {
  std::string text;
  std::string caption;
  bool yesNo = false;  // Yes and No; otherwise OK
  TBoxIcon icon = TBoxIcon::None;
  std::uint32_t systemType = 0;  // the type bits it came from, for a system's own box (Win32)
};

// What assistive tools are told of an element.
enum class TAccessibleEvent {
  FocusGained,   // the element took the focus; `index` is its focus cell
  FocusMoved,    // the focus cell moved to `index` while the element had the focus
  CellChanged,   // cell `index`'s name changed
  Announcement,  // `text` is to be read out, as coming from the element's window
  Described      // `text` describes the element's top-level window from now on
};

// The cells of a grid, counted row by row as a table is read: index = row * columns + column.
// The arithmetic every presentation of a grid needs, written once.
struct TGridShape {
  int columns = 0;
  int rows = 0;

  enum class TStep { Left, Right, Up, Down, Next, Previous, First, Last };

  int Count() const { return columns * rows; }
  bool IsCell(int index) const { return index >= 0 && index < Count(); }
  int IndexOf(int column, int row) const { return row * columns + column; }
  int ColumnOf(int index) const { return columns > 0 ? index % columns : 0; }
  int RowOf(int index) const { return columns > 0 ? index / columns : 0; }
  // The cell a step from cell `from` leads to, or -1 where the grid ends; First and Last need
  // no cell to start from.
  int Neighbour(int from, TStep step) const;
  // The cell of the `cells` (in index order) that holds `point`, or -1.
  static int CellAt(const std::vector<TRect>& cells, TPoint point);
};

// A grid of cells as the keyboard and assistive tools see it (the window layer's TGridFocus).
class TAccessibleGrid {
 public:
  virtual std::string Name() const = 0;
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual int FocusColumn() const = 0;
  virtual int FocusRow() const = 0;
  virtual std::string CellText(int column, int row) const = 0;
  virtual TRect CellRect(int column, int row) const = 0;
  // Presses the cell (a driver that answers an assistive tool first calls it from its loop);
  // refused while a modal run blocks the grid's window.
  virtual void Press(int column, int row) = 0;
  // Moves the focus cell there, as the arrow keys do, without showing it; refused likewise.
  virtual void MoveFocus(int column, int row) = 0;

  TGridShape Shape() const { return TGridShape{Columns(), Rows()}; }
  int FocusIndex() const { return Shape().IndexOf(FocusColumn(), FocusRow()); }
  std::string CellText(int index) const;
  TRect CellRect(int index) const;
  void Press(int index);
  void MoveFocus(int index);
  // The cells' rectangles, in index order, and the cell at a point of the client area or -1.
  std::vector<TRect> CellRects() const;
  int CellAt(TPoint point) const { return TGridShape::CellAt(CellRects(), point); }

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
  // A key while the element, or a control of it, has the keyboard; true when it was taken, and
  // the system then does nothing more with it.
  virtual bool Key(const TKeyChord& key) = 0;
  virtual void Focus(bool gained) = 0;
  // The system asks a top-level element to close (its close button, Alt+F4); true lets it go.
  virtual bool CloseRequested() = 0;
  // A command from a menu item, an accelerator, or a control's press.
  virtual void Command(unsigned id) = 0;
  // A popup of the system's own menu bar is about to show these items: the window layer sets
  // their states (SetMenuItemState) before this returns.
  virtual void MenuOpening(const std::vector<unsigned>& ids) = 0;
  // A native dialog's element exists with its controls: the window is set up now.
  virtual void Created(THandle element) = 0;
  // The system has destroyed the element.
  virtual void Destroyed() = 0;
  // The grid the element is, or null.
  virtual TAccessibleGrid* Grid() = 0;
  // What a dialog says as a whole, for assistive tools to read as it opens; empty for others.
  virtual std::string Description() = 0;

 protected:
  ~TElementEvents() = default;
};

// Where a driver finds a module's resources by type and id.
using TResourceFinder =
    std::function<std::optional<ResourceBytes>(std::uint16_t type, std::uint16_t id)>;

// A group icon resource, where its images are, and the size it is wanted at; no id for none.
struct TIconSource {
  TResourceFinder resources;
  std::uint16_t id = 0;
  int width = 0;
  int height = 0;
};

// A frame's accelerator: the chord and the command it sends.
struct TAccelerator {
  TKeyChord chord;
  unsigned id = 0;
};

// The parts a frame takes from its module's resources.
struct TFrameParts {
  TIconSource bigIcon;
  TIconSource smallIcon;
  // The folder of the executable's resource bundle that holds the icon drawn at other sizes
  // (PNG files, for a desktop's menus and panels), which a system that shows such sizes takes in
  // place of scaled ones; empty for none.
  std::string iconPictures;
  std::optional<std::vector<TMenuItem>> menu;  // none: no menu bar
  std::vector<TAccelerator> accelerators;
};

// How a dialog's texts read, worked out by the window layer from its template: for each item
// of the template, whether it is a text, whether "&" marks its mnemonic, its place in the
// template (in dialog units) and the index of the item that labels it (or -1).
struct TDialogText {
  bool isText = false;
  bool mnemonics = true;
  TRect place;
  int label = -1;
};

// A dialog template as read from its module: the bytes and what they say.
struct TDialogSource {
  ResourceBytes bytes;
  const DialogTemplate& parsed;
  TResourceFinder resources;
  std::vector<TDialogText> texts;
};

class TDriver {
 public:
  // Starts the toolkit when the process has none yet, knowing the program by `identity`; true
  // when this call started it.
  virtual bool StartToolkit(const TProgramIdentity&) { return false; }
  virtual void StopToolkit() {}

  // Elements. A child shows with its parent; a top-level element waits for Show.
  virtual THandle CreateElement(const TElementAttr& attr, TElementEvents& events) = 0;
  // Forgets the element's events first, so nothing it sends while it goes arrives.
  virtual void DestroyElement(THandle element) = 0;
  virtual void SetParent(THandle element, THandle parent) = 0;
  virtual void Show(THandle element, TShowState state) = 0;
  // Asks for a repaint of `rect` (the whole client area when null).
  virtual void Invalidate(THandle element, const TRect* rect) = 0;
  // The cursor over the element's client area, told to the window system at once.
  virtual void SetCursor(THandle, TCursor) {}
  // Asks a top-level element to close as its close button does.
  virtual void Close(THandle element) = 0;
  // The text of a control or the caption of a top-level element, as UTF-8.
  virtual std::string Text(THandle element) = 0;
  virtual void SetText(THandle element, const std::string& text) = 0;
  // The upper-left corner of the element's client area on the screen.
  virtual TPoint ClientOrigin(THandle) { return {}; }
  // The part of the screen windows may cover (without panels), near `element`; empty when the
  // system does not say.
  virtual TRect WorkArea(THandle) { return {}; }

  // The keyboard's focus: moves it to the element (a control, or a grid); the element inside the
  // top-level `window` that has it (or gets it when the window is active), or none.
  virtual void SetFocus(THandle) {}
  virtual THandle Focused(THandle) { return nullptr; }
  // Makes the top-level element the active window and gives `focus`, an element inside it, the
  // keyboard: what the window layer asks for when a modal run over the window ends.
  virtual void Activate(THandle, THandle) {}

  // Controls inside `parent` (a dialog, a box, a popup or the window layer's menu bar), in the
  // order of the keyboard's tab order; they go with their parent.
  virtual THandle CreateControl(THandle parent, const TControlAttr& attr) = 0;
  // A menu item's state, where the window layer's menu shows it.
  virtual void SetControlState(THandle, const TMenuItemState&) {}

  // Text: the width of a line of text (shown, without "&" marks) and a font's height; without
  // measures of the system's, 6 pixels a character and 13 pixels. A font's base units follow
  // from the two, as the system's dialogs have them: the average width of the 52 Latin letters,
  // to the nearest pixel, and the height.
  virtual int TextWidth(const TFontSpec& font, std::string_view text);
  virtual int FontHeight(const TFontSpec&) { return 13; }
  virtual TBaseUnits FontBaseUnits(const TFontSpec& font);
  // The width a title bar needs to show `caption` whole, its buttons included; 0 when the
  // system does not say.
  virtual int CaptionWidth(const std::string&) { return 0; }

  // A frame's icons, menu bar and accelerators, and the client that fills its client area
  // below a menu bar of the window layer's `menuBarHeight` high (0 for none of the layer's).
  // Returns whether the system made the menu bar; without one of its own (this fallback) the
  // window layer makes it from elements and controls.
  virtual bool SetFrameParts(THandle, const TFrameParts&) { return false; }
  virtual void SetFrameClient(THandle frame, THandle client, int menuBarHeight) = 0;
  // An item of the system's own menu bar shows `state`.
  virtual void SetMenuItemState(THandle, unsigned, const TMenuItemState&) {}

  // The message loop: runs until a quit and returns its exit code; dispatches what waits;
  // asks for the quit (before the loop runs, it ends the loop as soon as it starts); forgets a
  // quit asked for while no loop ran.
  virtual int RunLoop() = 0;
  virtual void Pump() = 0;
  virtual void PostQuit(int exitCode) = 0;
  virtual void DiscardQuit() = 0;
  // A modal run's loop, nested in whichever loop runs: dispatches until EndModalLoop and then
  // returns true; returns false when it cannot go on (a quit was asked for, or nothing more can
  // come), and the window layer then ends the run as Escape would.
  virtual bool RunModalLoop() = 0;
  // Ends the innermost RunModalLoop once control is back in it.
  virtual void EndModalLoop() = 0;

  // The system's own message box, where it has one (NativeMessageBoxes): modal to `owner`'s
  // window (none: to the whole program), and its answer (IDOK, IDYES, IDNO). Without one the
  // window layer builds the box as a dialog.
  virtual bool NativeMessageBoxes() { return false; }
  virtual int RunNativeMessageBox(THandle, const TBoxSpec&) { return IDOK; }
  virtual DibColour SystemColour(TSystemColour colour) = 0;
  // SM_ metric `index` in logical pixels, 0 when unknown.
  virtual int SystemMetric(int) { return 0; }

  // Bitmaps and drawing on a paint surface.
  virtual TBitmapHandle UploadBitmap(const DibImage& image) = 0;
  virtual void DestroyBitmap(TBitmapHandle bitmap) = 0;
  virtual bool Blit(TDCHandle surface, const TRect& to, TBitmapHandle from, TPoint origin) = 0;
  virtual void FillRect(TDCHandle surface, const TRect& rect, DibColour colour) = 0;

  // The system's own dialog manager, where it has one (NativeDialogs): dialogs made from the
  // template's bytes, hidden (Created comes before this returns), or made and run modally until
  // EndNativeDialog, whose value the run returns (-1 when it cannot be made). Without one the
  // window layer builds dialogs from elements and controls and runs their keys.
  virtual bool NativeDialogs() { return false; }
  virtual THandle CreateNativeDialog(THandle, const TDialogSource&, TElementEvents&) {
    return nullptr;
  }
  virtual int RunNativeDialog(THandle, const TDialogSource&, TElementEvents&) { return -1; }
  virtual void EndNativeDialog(THandle, int) {}
  virtual THandle NativeDialogItem(THandle, int) { return nullptr; }

  // Tells the system's accessibility API of a change (see TAccessibleEvent).
  virtual void TellAccessibility(THandle, TAccessibleEvent, int, const std::string&) {}

 protected:
  ~TDriver() = default;
};

// The driver this program is linked with.
TDriver& Driver();
