#pragma once
// The board in words, for screen readers: "column 4, row 4: green ring" for a cell and
// "You: column 2, row 5." for a move, made from the string table. Columns and rows count from 1,
// left to right and top to bottom, as a person reads the board.

#include <string>
#include <vector>

#include "engine/engine.h"

class TModule;

// `pattern` with %1, %2, ... replaced by the arguments; a mark with no argument stays as it is.
// The patterns come from resources, so they are never handed to printf.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments);

// The name of `cell` of `board`: its position and what it holds.
std::string SpokenCell(const TModule* module, const Board& board, int cell);

// A move of the person (`IDS_PERSONMOVED`) or the computer (`IDS_COMPUTERMOVED`) on `cell`, or
// another text about the cell's position (`IDS_CELLTAKEN`).
std::string SpokenMove(const TModule* module, unsigned textId, int cell);
