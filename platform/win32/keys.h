#pragma once
// The system's virtual keys and the window layer's key chords, both ways.

#include <optional>

#include "platform/win32/win32.h"
#include "platform/windowing/driver.h"

// The chord of virtual key `key` pressed now, with the modifiers the keyboard holds.
TKeyChord ChordOfKey(WPARAM key);

// The virtual key of a chord's key; none for TKey::Other.
std::optional<WORD> VirtualKeyOf(TKey key, char character);
