#pragma once
// The cursor the X server shows now, as the XFixes extension reports it: what a person sees at
// the pointer, whichever window chose it.

#include <cstdint>
#include <optional>
#include <vector>

struct CursorImage {
  int width = 0, height = 0, xhot = 0, yhot = 0;
  std::vector<std::uint32_t> argb;
  bool operator==(const CursorImage&) const = default;
};

// The current cursor on the server that DISPLAY names; nothing when it cannot be read.
std::optional<CursorImage> CurrentCursor();
