#pragma once
// The board read out on demand, for a player who cannot see it: a row or a column in brief (the
// places of its crosses and of its rings, "Row 5: crosses 3 6; rings 4 5 7", a place not said
// being empty), the whole board in brief ("Board: crosses 1 1, 1 2; rings 4 4."), and the open
// lines: every five-cell line holding four pieces of one side and an empty fifth cell, the
// cell that wins it or must be blocked ("Rings 4 3, 4 4, 4 5, 4 6; empty 4 7."). The words are
// the string table's; places count from 1, as the cells' names do.

#include <string>

#include "engine/engine.h"

class TModule;

std::string RowReading(const TModule* module, const Board& board, int row);
std::string ColumnReading(const TModule* module, const Board& board, int column);
std::string BoardReading(const TModule* module, const Board& board);
std::string OpenLinesReading(const TModule* module, const Board& board);
