#pragma once
// A dialog at the screen's resolution, scaled as the board is (dpi.h): the layout its template
// has at 96 dpi, every coordinate multiplied by the whole factor its frame draws at, its text
// in its font at that factor times its 96-dpi size. The program's templates name "MS Sans
// Serif", a raster font whose largest size is a 150 % desktop's, with which the dialog manager
// would stop growing a dialog there, smaller than the menus around it: the dialog manager gets a
// copy of the template that names "MS Shell Dlg" instead, which the system maps to its
// scalable face of the same design (Microsoft Sans Serif; Tahoma under Wine). The template
// itself stays as it is.

#include <vector>

#include "platform/win32/win32.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/resource_bytes.h"

// The DIALOG template `bytes`, aligned for the system, with a font named "MS Sans Serif"
// replaced by "MS Shell Dlg"; any other template as it is.
std::vector<DWORD> TemplateWithScalableFace(ResourceBytes bytes);

// Where a dialog and its controls stand at a whole `scale`: `base` is the dialog units' base
// (the font's average character width and height at 96 dpi); the dialog's client area and each
// control's rectangle are their 96-dpi pixels times `scale`, the dialog's position, from its
// owner's client area, too.
struct DialogLayout {
  POINT position;
  SIZE client;
  std::vector<RECT> controls;  // in template order
};
DialogLayout LayoutAtScale(const DialogTemplate& dialog, SIZE base, int scale);

// Lays the dialog manager's new dialog `hwnd` out at its owner's scale (WM_INITDIALOG): its
// controls, made in the order of `dialog`'s items, are moved and given the font at the scale.
// The font goes with the dialog (ForgetDialogScale).
void ScaleDialog(HWND hwnd, const DialogTemplate& dialog);
void ForgetDialogScale(HWND hwnd);
