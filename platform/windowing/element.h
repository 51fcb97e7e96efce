#pragma once
// A window object's side of its element: the input and notices the driver delivers, turned
// into the window's virtual handlers, and the focus cell of a window that is a grid.

#include <memory>

#include "platform/window.h"
#include "platform/windowing/driver.h"
#include "platform/windowing/grid_focus.h"

struct TWindow::TElement final : TElementEvents {
  explicit TElement(TWindow& owner);

  void Paint(TDCHandle surface, const TRect& rect) override;
  void MouseDown(const TPoint& point) override;
  bool Key(TKey key) override;
  void Focus(bool gained) override;
  bool CloseRequested() override;
  void Command(unsigned id) override;
  void CommandEnable(TCommandEnabler& ce) override;
  void Created(THandle element) override;
  void Destroyed() override;
  TAccessibleGrid* Grid() override { return grid.get(); }

  // Forgets the element and those of the windows inside it, which went with it.
  static void Forget(TWindow& window);

  TWindow& owner;
  // The keyboard's focus cell and the assistive tools' view, for a window that is a grid.
  std::unique_ptr<TGridFocus> grid;
};
