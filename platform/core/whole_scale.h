#pragma once
// The program draws at a whole multiple of its size, so every logical pixel is a square of whole
// device pixels: a screen's scale factor is rounded to the nearest whole number, halves up, and
// at least 1 (1.5 becomes 2, 1.25 becomes 1). The Linux build's toolkit factors and the Windows
// build's DPI follow this one rule.

#include <algorithm>
#include <cmath>

inline int WholeScale(double factor) {
  return std::max(1, static_cast<int>(std::lround(factor)));
}
