#pragma once
// A window object's side of its element: the input and notices the driver delivers, turned
// into the window's virtual handlers, and refused while a modal run blocks the window; the
// focus cell of a window that is a grid; and what a kind of window adds in the window layer (a
// dialog's keys and reading, a frame's menus).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/windowing/driver.h"
#include "platform/windowing/grid_focus.h"

struct TWindow::TElement final : TElementEvents {
  explicit TElement(TWindow& owner);

  void Paint(TDCHandle surface, const TRect& rect) override;
  void MouseDown(const TPoint& point) override;
  bool Key(const TKeyChord& key) override;
  void Focus(bool gained) override;
  bool CloseRequested() override;
  void Command(unsigned id) override;
  void MenuOpening(const std::vector<unsigned>& ids) override;
  void Created(THandle element) override;
  void Destroyed() override;
  TAccessibleGrid* Grid() override { return grid.get(); }
  std::string Description() override { return description ? description() : std::string(); }

  // Forgets the element and those of the windows inside it, which went with it.
  static void Forget(TWindow& window);
  // Shows the cursors of `window` and the windows inside it: each its own, or the arrow while a
  // modal run blocks them.
  static void ShowCursors(const TWindow& window);
  // Makes `window` (a top-level one) active and gives its keyboard element the focus.
  static void GiveKeyboardBack(const TWindow& window);
  // The element whose client area a window's dialogs are placed from: a frame's client's.
  static THandle ClientAreaOf(const TWindow& window);

  TWindow& owner;
  // The keyboard's focus cell and the assistive tools' view, for a window that is a grid.
  std::unique_ptr<TGridFocus> grid;
  // What a kind of window adds: its own keys (those the grid did not take; a key nobody takes
  // goes on to the parent window), its answer to a close request (the default asks CanClose),
  // its reading for assistive tools, the states of its menu's items as a popup opens, and what
  // it forgets when its element has gone (with the elements inside it).
  std::function<bool(const TKeyChord&)> keys;
  std::function<bool()> close;
  std::function<std::string()> description;
  std::function<void(const std::vector<unsigned>&)> menuOpening;
  std::function<void()> gone;
};
