/*
 * Finds text and the board in a captured picture by comparing pixels. Areas and results share the
 * picture's own coordinates, so a band found by one function can be measured by another. Nothing
 * is kept between calls.
 */
#include "screen_reading.h"

#include <algorithm>

namespace {

constexpr int kCellSide = 24;

bool Dark(const Rgb& p) {
  return p.r < 96 && p.g < 96 && p.b < 96;
}

}  // namespace

std::vector<Rgb> RegionOf(const Screenshot& shot, const Area& area) {
  std::vector<Rgb> pixels;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x) pixels.push_back(shot.At(x, y));
  return pixels;
}

std::vector<Area> InkBands(const Screenshot& shot, const Area& area,
                           std::vector<std::pair<int, int>>* inkColumns) {
  std::vector<Area> bands;
  int first = -1, last = -1;
  // The loop goes one row past the area. That row reads no pixels and counts as blank, which
  // closes a band touching the bottom edge.
  for (int y = area.y; y <= area.y + area.height; ++y) {
    bool ink = false;
    for (int x = area.x; y < area.y + area.height && x < area.x + area.width; ++x) {
      if (!Dark(shot.At(x, y))) continue;
      ink = true;
      first = first < 0 ? x : std::min(first, x);
      last = std::max(last, x);
    }
    // Height 0 marks a band still open. Ink in rows 5 to 7 opens one at y 5, and blank row 8 sets
    // its height to 3.
    if (ink && (bands.empty() || bands.back().height > 0)) bands.push_back({area.x, y, 1, 0});
    if (ink) continue;
    if (!bands.empty() && bands.back().height == 0) {
      bands.back().height = y - bands.back().y;
      if (inkColumns) inkColumns->push_back({first, last});
    }
    first = last = -1;
  }
  return bands;
}

// Both columns are inclusive; an area of one colour gives {-1, -1}.
std::pair<int, int> InkColumns(const Screenshot& shot, const Area& area) {
  const Rgb background = shot.At(area.x + area.width - 1, area.y);
  int first = -1, last = -1;
  for (int x = area.x; x < area.x + area.width; ++x)
    for (int y = area.y; y < area.y + area.height; ++y)
      if (!(shot.At(x, y) == background)) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

int BoardTopIn(const Screenshot& window, int left) {
  const auto sameCell = [&](int top, int other) {
    for (int y = 0; y < kCellSide; ++y)
      for (int x = left; x < left + kCellSide; ++x)
        if (!(window.At(x, top + y) == window.At(x, other + y))) return false;
    return true;
  };
  // Eight cells take 192 rows, so a window 200 high is tried at tops 0 to 8.
  for (int top = 0; top + 8 * kCellSide <= window.height; ++top) {
    bool stack = true;
    for (int row = 1; row < 8 && stack; ++row) stack = sameCell(top, top + row * kCellSide);
    if (stack) return top;
  }
  return -1;
}
