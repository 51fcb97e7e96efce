#pragma once

// The static value of a position at the search's frontier, from the root piece's side.

#include "engine/position.h"

// The class for piece of the window that begins at the cell in the direction: how many of its
// five cells hold piece, or 0 when the window holds an opponent piece or the cell begins no
// window there.
int CountWindow(char piece, const char* board, int cell, int direction);

// +1.0 or -1.0 when the last move completed five; otherwise a verdict from the open windows of
// both sides, between -1 and 1, positive when the root piece is ahead.
double EvaluatePosition(const SearchPosition& position);
