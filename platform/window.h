#pragma once
// A window of the program. The C++ object exists before its interface element, which Create
// builds; Create then runs SetupWindow, which creates the elements of the children.
// The element forwards painting and left-button presses to the object's virtual handlers.
// A window owns its child windows and deletes them with itself.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/native.h"
#include "platform/response_table.h"
#include "platform/windef.h"

class TApplication;
class TModule;

// What the element is created with.
struct TWindowAttr {
  std::uint32_t Style = 0;  // window style bits; frames apply the ones a top-level window has
  int W = 0;                // initial outer width and height; 0 leaves them to the system
  int H = 0;
  unsigned AccelTable = 0;  // accelerator table resource of a frame; 0 for none
};

class TWindow : public TEventHandler {
 public:
  // A window with `parent` (which then owns it) or none, `title`, and the module its
  // resources come from (the application's when null).
  TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
  ~TWindow() override;
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Builds the interface element inside the parent's and runs SetupWindow. The parent's
  // element must exist. Does nothing when the element exists already.
  virtual bool Create();
  // Destroys the interface elements of the window and its children, if they exist; the
  // objects live on. `retVal` is for windows that end a modal run with it.
  virtual void Destroy(int retVal = 0);

  // The interface element, null before Create and after Destroy.
  THandle GetHandle() const { return handle_; }
  bool IsWindow() const { return handle_ != nullptr; }
  // Whether the window is a window of its own on the screen (a frame or a dialog), not one
  // inside another.
  virtual bool IsTopLevel() const { return false; }
  // Shows or hides the element as a show state (SW_...) says.
  void Show(int cmdShow);

  TWindow* GetParent() const { return parent_; }
  // Moves the window (and the ownership of it) to `newParent`, or to none.
  void SetParent(TWindow* newParent);
  const std::vector<TWindow*>& Children() const { return children_; }

  // The process's application object, which is also its main module; null when there is none.
  TApplication* GetApplication() const;
  TModule* GetModule() const;
  const std::string& GetTitle() const { return title_; }

  // Runs once the element exists, before it is first shown: creates the children's elements.
  // Derived windows run the base's first.
  virtual void SetupWindow();
  // Draws the part `rect` of the client area; `erase` says whether the background was
  // cleared first.
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  // A left-button press at `point` in client coordinates, with the MK_ key state. The base
  // handling adds nothing to what the window system does.
  virtual void EvLButtonDown(unsigned modKeys, const TPoint& point);
  // Whether the window may close now; asked when the window system asks the element to close.
  virtual bool CanClose() { return true; }

  // Marks `rect` for repainting the next time messages are dispatched; with `erase` the
  // background is cleared before Paint runs.
  void InvalidateRect(const TRect& rect, bool erase = true);
  void Invalidate(bool erase = true);

  // Gives the window the system cursor `resId` (IDC_ARROW, IDC_WAIT) while the pointer is over
  // its client area (a frame's: its client window, not its menu bar) and the window takes input;
  // while a modal box or dialog blocks it, the pointer over it is the arrow, and the window's
  // cursor comes back when the block ends. The window system is told at once, so the cursor
  // shows even if the program then computes without dispatching messages. `module` must be
  // null: the program has no cursor resources. False when the window has no element or the
  // cursor is unknown.
  bool SetCursor(TModule* module, unsigned resId);

  TWindowAttr Attr;

  // What the element tells the window object, its input and notices: the window layer's own,
  // opaque to the program.
  struct TElement;
  TElement& Element() const { return *element_; }

 protected:
  // Makes the interface element inside `parentWidget` (none for a top-level window).
  virtual THandle CreateHandle(THandle parent);

  // Where a command from the element's menu or accelerators goes: to HandleCommand; a frame
  // sends it along its chain instead. The same for the enablers of the menu's items.
  virtual bool DispatchCommand(unsigned id) { return HandleCommand(id); }
  virtual bool DispatchCommandEnable(TCommandEnabler& ce) { return HandleCommandEnable(ce); }
  // The window whose client area shows this window's cursor: itself; a frame's is its client.
  virtual const TWindow& CursorWindow() const { return *this; }
  // The element that gets the keyboard when the window is made active again after a modal run:
  // its own; a frame's client's, a dialog's control that had the focus.
  virtual THandle KeyboardElement() const { return handle_; }
  // A child window is leaving this one (its destructor, or SetParent elsewhere).
  virtual void ChildGone(TWindow&) {}

 private:
  // The application marks its main window, whose closing ends the message loop.
  friend class TApplication;

  std::unique_ptr<TElement> element_;
  TWindow* parent_;
  std::string title_;
  TModule* module_;
  THandle handle_ = nullptr;
  std::vector<TWindow*> children_;
  bool eraseRequested_ = false;
  bool isMainWindow_ = false;
  unsigned cursor_ = 0;  // the cursor SetCursor gave, 0 for none
};
