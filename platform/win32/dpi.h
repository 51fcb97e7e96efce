#pragma once
// The program draws itself at the screen's resolution, as a DPI-aware program (its manifest says
// so): its windows' client coordinates stay those of a 96-dpi screen, and every one of them is
// a square of a whole number of device pixels, so the cell pictures stay crisp and a click at a
// scaled cell is that cell. The factor is the DPI over 96, rounded, halves up, and at least 1,
// as the Linux build rounds its toolkit's factor. The caption, the border and the menu bar are
// the system's, drawn at the screen's DPI; the dialogs are laid out at the same factor
// (dialog_scale.h), and message boxes by the system, through their fonts.

#include "platform/win32/win32.h"

// The factor `hwnd` draws at: its top-level window's, as fitted by FitFrameToScale.
int WindowScale(HWND hwnd);

// Sets `dc` up to draw the program's coordinates at `scale`, and gives the part of them that
// `device` (a device rectangle, such as a paint's) touches.
RECT ScaleDrawing(HDC dc, int scale, const RECT& device);

// The program's point under the device point of a mouse message's `lParam`.
POINT LogicalPoint(HWND hwnd, LPARAM lParam);

// The device rectangle of the program's rectangle in `hwnd`.
RECT DeviceRect(HWND hwnd, const RECT& logical);

// Sizes the top-level window `hwnd` for its DPI: `width` by `height` is its outer size as the
// program asked for it, a non-client part at the system's DPI (the metrics the program sized it
// from) around a client area in the program's coordinates; the window gets that client area
// scaled, with the non-client part at its own DPI. At 96 dpi nothing changes.
void FitFrameToScale(HWND hwnd, int width, int height);

// WM_DPICHANGED: the window moved to a screen of `dpi`; it keeps its client area in the
// program's coordinates, scaled anew, at the place the system suggests, and is drawn again.
void FollowDpiChange(HWND hwnd, unsigned dpi, const RECT& suggested);

// The window is going: it forgets its factor.
void ForgetScale(HWND hwnd);
