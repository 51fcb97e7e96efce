#pragma once

// The rule that ends a game: five or more of one piece in an unbroken line.

// True when the character on the cell fills all five cells of some window through the cell.
// Only lines through this cell are looked at.
bool IsWinningCell(int cell, const char* board);

// The lowest blank cell on which piece would complete five in a line, or -1. Each trial piece
// is written into the board and taken out again, so the board is unchanged on return.
int FindWinningMove(char piece, char* board);
