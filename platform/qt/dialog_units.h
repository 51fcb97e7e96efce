#pragma once
// Dialog units: a dialog template measures everything in quarters of the dialog font's average
// character width and eighths of its height, so a dialog keeps its proportions whatever font
// the desktop has. These helpers turn the units into pixels.

#include <QFont>
#include <QRect>
#include <string>

// The font's base units in pixels: the average character width and the character height.
struct DialogBaseUnits {
  int x;
  int y;
};

// The desktop font that stands in for a template's font face at the given point size.
QFont DialogFont(const std::string& faceName, int pointSize);

// The base units of a dialog font.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle given as x, y, width, height in dialog units, in pixels.
QRect DialogRectToPixels(int x, int y, int width, int height, DialogBaseUnits units);
