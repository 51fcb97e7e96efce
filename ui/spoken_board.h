#pragma once
// The board in words, for screen readers: "column 4, row 4: green ring" for a cell, and
// "You: 2 5." for a move, made from the string table. Columns and rows count from 1, left to
// right and top to bottom, as a person reads the board. A cell's name says its place in full; an
// announcement names a cell by its short place ("2 5", column then row) so that it fits a
// braille line.

#include <string>
#include <vector>

#include "engine/engine.h"

class TModule;

// `pattern` with %1, %2, ... replaced by the arguments; a mark with no argument stays as it is.
// The patterns come from resources, so they are never handed to printf.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments);

// String `id` of `module`, or nothing without a module.
std::string ModuleText(const TModule* module, unsigned id);

// The name of `cell` of `board`: its position and what it holds.
std::string SpokenCell(const TModule* module, const Board& board, int cell);

// The short place of `cell`: "2 5".
std::string SpokenPlace(const TModule* module, int cell);

// A move of the person (`IDS_PERSONMOVED`) or the computer (`IDS_COMPUTERMOVED`) on `cell`, or
// another text about the cell's place (`IDS_TAKENBYPERSON`, `IDS_TAKENBYCOMPUTER`).
std::string SpokenMove(const TModule* module, unsigned textId, int cell);
