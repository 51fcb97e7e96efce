#pragma once
// The system's bits, as the program and its resources carry them (windef.h), decoded once into
// the driver interface's plain types: window styles, message box types, show states, cursors and
// accelerator keys. No driver reads the bits themselves.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/windowing/driver.h"
#include "platform/winres/accelerator_table.h"

// A top-level window's title bar and border from its WS_ and DS_ bits.
TFrameStyle FrameStyleOf(std::uint32_t style);

// A message box of MB_ `type`.
TBoxSpec BoxSpecOf(const std::string& text, const std::string& caption, unsigned type);

// A show state from its SW_ value.
TShowState ShowStateOf(int cmdShow);

// The system cursor IDC_ARROW or IDC_WAIT; none for another.
std::optional<TCursor> CursorOf(unsigned cursorId);

// The chord of an accelerator table's entry; none for an entry no chord expresses (a key given
// as a character, or a virtual key the program has no name for).
std::optional<TKeyChord> ChordOf(const AcceleratorEntry& entry);
std::vector<TAccelerator> AcceleratorsOf(const std::vector<AcceleratorEntry>& entries);
