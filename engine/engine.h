#pragma once

// The game engine: the board, the win rule and the computer player, as free functions over a
// plain 64-character board. No toolkit, no I/O, nothing allocated during a search.

#include <cstdint>

#include "engine/board.h"
#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "engine/position.h"
#include "engine/search.h"
#include "engine/win.h"

// The cell to play for piece: an opening centre cell while fewer than four pieces stand, else
// the lowest immediate win, else a block of the opponent's lowest winning cell, else the
// search's choice at depthLimit. pieceCount must be the exact number of pieces on the board.
// Trial moves are made in board and taken back. Returns -1 when the board has no blank cell.
int ChooseMove(char piece, char* board, int pieceCount, int depthLimit);
// The same choice, adding the nodes its search visits, if it searches, to searchNodes.
int ChooseMove(char piece, char* board, int pieceCount, int depthLimit, std::int64_t& searchNodes);
