#pragma once
// A frame without a sizing border keeps its size and its normal state, whoever asks otherwise:
// a double click on the caption, a window manager's fullscreen key (IceWM's Alt+F11, xfwm4's,
// KWin's), or another program's resize request, which some window managers (fluxbox, IceWM)
// carry out although the window asked for one size only.

class QWidget;

// Keeps `frame` (or a dialog) at its fixed size (its minimum, which equals its maximum) and out of
// the fullscreen state, out of the maximized state unless `maximizable`, and out of the minimized
// state unless `minimizable`; after a refused state it stands where it stood before.
void KeepFrameFixed(QWidget& frame, bool maximizable, bool minimizable = true);

class QMainWindow;

// Keeps a fixed frame's client at the size the frame gives it now, in the frame's upper-left
// corner under the menu bar: a window manager that forces a bigger size on the frame (a tiling
// one, such as i3) shows the frame's own background beyond the client, in the window's colour,
// and the client keeps the size its painting covers.
void KeepClientAtItsSize(QMainWindow& frame);
