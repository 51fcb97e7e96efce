#pragma once

// The computer player's search: opening cells, then minimax with alpha-beta pruning over a few
// ranked candidates, with forced blocks played out without using depth.

#include <cstdint>

#include "engine/position.h"

// The first blank centre cell of 27, 28, 35, 36 (36 without looking at it).
int OpeningMove(char piece, const char* board, int pieceCount);

// The best of the twelve best-ranked cells for piece by a search whose nodes stop expanding,
// and are scored statically, at depth `depthLimit`; -1 when the board has no blank cell.
int SearchRoot(char piece, char* board, int depthLimit);
// The same search, which also adds the number of nodes it visits (the calls of SearchNode) to
// searchNodes: the benchmark's measure of work, and part of the engine's signature. It is a
// copy of the search made by the compiler, so the search the game plays counts nothing.
int SearchRoot(char piece, char* board, int depthLimit, std::int64_t& searchNodes);

// The value, for the root piece, of the position the record describes, with the side after
// movedPiece to move. depth counts levels below the root, width caps the replies tried, and a
// node at `depthLimit` is scored statically.
float SearchNode(const SearchPosition& position, int depth, int width, float alpha, float beta,
                 int depthLimit);
