#pragma once
// Frame windows: a top-level window with a menu bar slot and a client window that fills the
// rest. A command from the menu goes to the client first, then the frame, then the
// application; the enablers of a menu's items are asked in the same order before it shows.
// When the main window closes, the application's run ends.

#include <memory>
#include <optional>
#include <string>

#include "platform/menu_descr.h"
#include "platform/window.h"

class TFrameWindow : public TWindow {
 public:
  // A frame with `clientWnd` as client (which the frame then owns), or none.
  TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
               TModule* module = nullptr);
  ~TFrameWindow() override;

  bool IsTopLevel() const override { return true; }
  // The client window; none once it has gone.
  TWindow* GetClientWindow() const { return client_; }

  // Sends command `id` along the chain client, frame, application; false when nobody
  // handles it, in which case nothing happened.
  bool RouteCommand(unsigned id);
  // Offers `ce` to the same chain; false when nobody has an enabler or handler for it, in
  // which case the item stays as it is.
  bool RouteCommandEnable(TCommandEnabler& ce);

  // Puts the frame's parts (below) on the element, then creates the children's elements and
  // puts the client's into the client area.
  void SetupWindow() override;

  // The frame's icons (the small one at the system's small-icon size), menu resource and menu
  // descriptor, put on the element when it is set up together with the accelerator table
  // Attr.AccelTable. A null module means the frame's own.
  void SetIcon(TModule* module, unsigned resId);
  void SetIconSm(TModule* module, unsigned resId);
  // Where the executable carries the icon drawn at other sizes than the icon resource's, for a
  // system whose desktop shows them (a folder of its resource bundle, as its build names it).
  void SetIconPictures(std::string folder);
  void AssignMenu(unsigned menuResId);
  void SetMenuDescr(const TMenuDescr& menuDescr);

 protected:
  // A top-level window with the caption, title-bar buttons and sizing border that Attr.Style
  // asks for, at Attr.W by Attr.H.
  THandle CreateHandle(THandle parent) override;

  bool DispatchCommand(unsigned id) override { return RouteCommand(id); }
  bool DispatchCommandEnable(TCommandEnabler& ce) override { return RouteCommandEnable(ce); }
  const TWindow& CursorWindow() const override;
  THandle KeyboardElement() const override;
  void ChildGone(TWindow& child) override;

 private:
  TWindow* client_;

  // The menu bar the window layer makes where the system has none of its own.
  class TMenuBar;
  std::unique_ptr<TMenuBar> menuBar_;

  // Puts the parts on the element; the height of the window layer's menu bar, 0 for none.
  int SetupFrameParts();
  TModule* iconModule_ = nullptr;
  unsigned iconResId_ = 0;
  TModule* iconSmModule_ = nullptr;
  unsigned iconSmResId_ = 0;
  std::string iconPictures_;
  unsigned menuResId_ = 0;
  std::optional<TMenuDescr> menuDescr_;
};

// A frame that may carry decorations around its client; the program adds none.
class TDecoratedFrame : public TFrameWindow {
 public:
  TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                  bool trackMenuSelection = false, TModule* module = nullptr);
};
