#pragma once

// Ranking of the blank cells the search tries, best first, by a quick heuristic worth of a cell.

#include <cstdint>

// Score given to a cell on which the piece would make an open four: the largest finite float,
// above every other score.
inline constexpr double OpenFourScore = 3.4028234663852886e38;

// Writes the indices of the min(maxCount, blank cells) most promising blank cells into cells,
// best first, and returns how many it wrote. A cell ranks by the larger of its scores for 'B'
// and for 'W', so attack and defence weigh the same.
int RankCandidates(const char* board, std::int32_t* cells, int maxCount);

// Worth of the blank cell for piece, from the four lines through it; 0.0 for a taken cell.
double CellScore(char piece, const char* board, int cell);

// How many of the up to eight cells around the cell hold piece.
int CountNeighbours(char piece, const char* board, int cell);
