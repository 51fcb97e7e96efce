#pragma once
// The controls of the dialogs, boxes and menus the window layer builds, on Qt: a push button is
// a QPushButton, a menu's item a flat one, any other control a StaticControl. A press sends the
// control's id to its parent's events as a command, and every key pressed on a control goes to
// them first: the window layer's keys, not the toolkit's.

#include <QWidget>

#include "platform/windowing/driver.h"

QWidget* MakeControl(QWidget& parent, const TControlAttr& attr);

// The control made `index`th inside `parent`, or null.
QWidget* ControlAt(const QWidget& parent, int index);

// A menu item's state on its control.
void SetControlState(QWidget& control, const TMenuItemState& state);
