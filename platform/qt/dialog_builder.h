#pragma once
// Builds a dialog's widgets from its plain template: caption and title-bar buttons, font,
// client size, and every control at its rectangle, in template order.

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/qt/dialog_units.h"
#include "platform/windef.h"
#include "platform/windowing/driver.h"
#include "platform/winres/dialog_template.h"

// One control of a built dialog.
struct DialogControl {
  int id;  // the template's id, -1 for none
  std::uint32_t style;
  // A QPushButton or a StaticControl, child of the dialog; null once it has been destroyed.
  QPointer<QWidget> widget;
};

struct BuiltDialog {
  DialogBaseUnits units;
  QPoint position;  // the template's position in pixels, from the owner's client area
  std::vector<DialogControl> controls;
};

// Builds `dialogTemplate` into `dialog`, which must have no controls yet. Icons come from
// `module`. Pressing a push button calls `command` with the button's id.
BuiltDialog BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate,
                        const TResourceFinder& module, const std::function<void(int)>& command);
