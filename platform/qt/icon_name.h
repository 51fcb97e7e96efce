#pragma once
// A window manager or a task bar names a minimized window by its icon name (_NET_WM_ICON_NAME
// on X, set from the window's icon text), which the toolkit leaves empty.

class QWidget;

// Keeps `window`'s icon name the same as its title, now and whenever the title changes.
void KeepIconNameAsTitle(QWidget& window);
