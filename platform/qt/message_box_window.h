#pragma once
// A message box's window held to its style as the frame and the dialogs are: a dialog window
// (never a sheet, which Wayland compositors and some window managers show without a caption),
// modal to its owner's window or to the whole program, with the window manager's functions
// and buttons its style names and no others, kept out of the fullscreen, maximized and
// minimized states whoever asks for them, and wide enough for its caption.

#include <cstdint>

class QMessageBox;
class QWidget;

// Sets `box` up, before it runs, as a box of window style `style` (WS_..., DS_...) owned by
// `owner`'s window, or by none.
void HoldMessageBox(QMessageBox& box, QWidget* owner, std::uint32_t style);
