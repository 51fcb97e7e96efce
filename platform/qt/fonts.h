#pragma once
// The fonts of dialogs on Qt: the desktop's font that stands in for a template's.

#include <QFont>
#include <string>

#include "platform/windowing/driver.h"

// The desktop font that stands in for a template's font face at the given point size.
QFont DialogFont(const TFontSpec& spec);
