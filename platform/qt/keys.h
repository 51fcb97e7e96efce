#pragma once
// Qt's keys as the window layer's key chords.

#include "platform/windowing/driver.h"

class QKeyEvent;

// The chord of a key event.
TKeyChord KeyChordOf(const QKeyEvent& event);
