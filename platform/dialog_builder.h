#pragma once
// Builds a dialog's widgets from its plain template: caption and title-bar buttons, font,
// client size, and every control at its rectangle, in template order.

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "dialog_template.h"
#include "dialog_units.h"
#include "module.h"
#include "window_styles.h"

// Button and static styles a template may carry.
inline constexpr std::uint32_t BS_TYPEMASK = 0x0F;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x01;
inline constexpr std::uint32_t SS_TYPEMASK = 0x1F;
inline constexpr std::uint32_t SS_LEFT = 0x00;
inline constexpr std::uint32_t SS_CENTER = 0x01;
inline constexpr std::uint32_t SS_RIGHT = 0x02;
inline constexpr std::uint32_t SS_ICON = 0x03;
inline constexpr std::uint32_t SS_ETCHEDFRAME = 0x12;
inline constexpr std::uint32_t SS_NOPREFIX = 0x80;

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
                        const TModule& module, const std::function<void(int)>& command);
