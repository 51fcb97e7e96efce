#pragma once
// The controls of the dialogs and boxes the window layer builds, on Qt: a push button is a
// QPushButton, any other control a StaticControl, each with its text. A press sends the
// control's id to its parent's events as a command, and every key pressed on a control goes to
// them first: the window layer's keys, not the toolkit's. (The items of the window layer's own
// menu bar are never asked for: every frame has Qt's.)

#include <QWidget>
#include <string>

#include "platform/windowing/driver.h"

QWidget* MakeControl(QWidget& parent, const TControlAttr& attr);

// The control made `index`th inside `parent`, or null.
QWidget* ControlAt(const QWidget& parent, int index);

// The text of a control, or the caption of any other element, as UTF-8.
std::string WidgetText(const QWidget& widget);
void SetWidgetText(QWidget& widget, const std::string& text);
