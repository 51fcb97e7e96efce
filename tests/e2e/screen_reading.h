#pragma once
// Reading what the screen shows: parts of a picture, the rows and columns that hold text, the
// board found by its look, and dialog units turned into pixels.

#include <utility>
#include <vector>

#include "dialog_units.h"
#include "x_session.h"

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The pixels of `area` of `shot`, row by row.
std::vector<Rgb> RegionOf(const Screenshot& shot, const Area& area);

// The runs of rows of `area` that hold dark (text) pixels, top to bottom, as areas one pixel
// column wide at the area's left, and the ink's own left and right columns in `inkColumns`.
std::vector<Area> InkBands(const Screenshot& shot, const Area& area,
                           std::vector<std::pair<int, int>>* inkColumns = nullptr);

// The first and last columns of `area` holding a pixel unlike the area's upper-right one.
std::pair<int, int> InkColumns(const Screenshot& shot, const Area& area);

// Where the board begins in a picture of a window, found by its look alone: the first row from
// which column `left` shows the same 24-pixel cell eight times down (the board's column 0 is
// empty at the opening). -1 when no such stack fits.
int BoardTopIn(const Screenshot& window, int left = 0);

// A template rectangle in the pixels of a dialog whose base units are `baseX` and `baseY`.
struct DialogUnits {
  int baseX = 0, baseY = 0;
  Area Pixels(int x, int y, int w, int h) const {
    return {MulDiv(x, baseX, 4), MulDiv(y, baseY, 8), MulDiv(w, baseX, 4), MulDiv(h, baseY, 8)};
  }
  // The units of a dialog from its client size, which is its template size (`width` by
  // `height` units) in pixels.
  static DialogUnits Of(const Screenshot& shot, int width, int height) {
    return {BaseUnitFor(width, shot.width, 4), BaseUnitFor(height, shot.height, 8)};
  }
};
