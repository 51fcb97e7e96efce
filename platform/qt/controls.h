#pragma once
// The controls of the dialogs, boxes and menus the window layer builds, on Qt: a push button is
// a QPushButton, a menu's item a flat one, any other control a StaticControl, each with its
// text. A press sends the
// control's id to its parent's events as a command, and every key pressed on a control goes to
// them first: the window layer's keys, not the toolkit's.

#include <QWidget>
#include <string>

#include "platform/windowing/driver.h"

QWidget* MakeControl(QWidget& parent, const TControlAttr& attr);

// The control made `index`th inside `parent`, or null.
QWidget* ControlAt(const QWidget& parent, int index);

// A menu item's state on its control.
void SetControlState(QWidget& control, const TMenuItemState& state);

// The text of a control, or the caption of any other element, as UTF-8.
std::string WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const std::string& text);
