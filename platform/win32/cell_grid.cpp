// Windows: a grid window is drawn and clicked as any window. The keyboard's focus cell and the
// assistive tools' view of the grid are the Qt backend's; here the changes and announcements
// they would carry have nobody to go to.
#include "platform/cell_grid.h"

void GridCellChanged(TWindow&, int, int) {}

void Announce(TWindow&, const std::string&) {}
