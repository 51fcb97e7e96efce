#pragma once
// The fonts of dialogs on Qt: the desktop's font that stands in for a template's, and its base
// units, from which the window layer works out a dialog's pixels.

#include <QFont>
#include <string>

#include "platform/windowing/driver.h"

// The desktop font that stands in for a template's font face at the given point size.
QFont DialogFont(const TFontSpec& spec);

// The base units of a dialog font: the average character width and the character height.
TBaseUnits BaseUnitsOf(const QFont& font);
