// The notices a grid window and any window give assistive tools.
#include "platform/cell_grid.h"

#include "platform/windowing/element.h"

void GridCellChanged(TWindow& window, int column, int row) {
  // A window whose element has no grid takes no notice of the call.
  if (TGridFocus* grid = window.Element().grid.get()) grid->CellChanged(column, row);
}

void Announce(TWindow& window, const std::string& text) {
  // With no handle there is no element to speak for, so the text is dropped and not kept for
  // later.
  if (window.GetHandle())
    Driver().TellAccessibility(window.GetHandle(), TAccessibleEvent::Announcement, -1, text);
}

void Describe(TWindow& window, const std::string& text) {
  if (window.GetHandle())
    Driver().TellAccessibility(window.GetHandle(), TAccessibleEvent::Described, -1, text);
}
