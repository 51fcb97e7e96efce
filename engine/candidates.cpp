#include "engine/candidates.h"

#include <string_view>

#include "engine/board.h"

namespace {

// Exact whole powers, indexed by the number of own pieces (at most 7 in a stretch of 8 cells
// beside the blank cell) and by the length of the closing run (at most 4).
constexpr double PowersOfThree[8] = {1, 3, 9, 27, 81, 243, 729, 2187};
constexpr double PowersOfFour[5] = {1, 4, 16, 64, 256};

struct Candidate {
  float score;
  std::int32_t cell;
};

// Min-heap sift-down. Equal scores are common, and which of them the search gets to try
// depends on the exact exchanges made here: on equal children the right one is taken, and only
// a strictly smaller child moves up.
void SiftDown(Candidate* heap, int i, int size) {
  for (;;) {
    const int left = 2 * i + 1;
    if (left >= size) return;
    const int right = left + 1;
    const int child = (right >= size || heap[right].score > heap[left].score) ? left : right;
    if (heap[child].score >= heap[i].score) return;
    const Candidate moved = heap[i];
    heap[i] = heap[child];
    heap[child] = moved;
    i = child;
  }
}

// Heap sort into non-increasing order of score.
void SortCandidates(Candidate* entries, int n) {
  for (int i = n - 1; i >= 0; --i) SiftDown(entries, i, n);
  for (int k = n - 1; k >= 1; --k) {
    const Candidate first = entries[0];
    entries[0] = entries[k];
    entries[k] = first;
    SiftDown(entries, 0, k);
  }
}

}  // namespace

int RankCandidates(const char* board, std::int32_t* cells, int maxCount) {
  Candidate entries[64];
  int n = 0;
  for (int cell = 0; cell < 64; ++cell) {
    if (board[cell] != Blank) continue;
    const float forB = static_cast<float>(CellScore('B', board, cell));
    const float forW = static_cast<float>(CellScore('W', board, cell));
    entries[n++] = {forB > forW ? forB : forW, cell};
  }
  SortCandidates(entries, n);
  const int count = n < maxCount ? n : maxCount;
  for (int i = 0; i < count; ++i) cells[i] = entries[i].cell;
  return count;
}

double CellScore(char piece, const char* board, int cell) {
  if (board[cell] != Blank) return 0.0;
  const char opponent = Opponent(piece);
  double total = 0.0;
  bool openFour = false;
  for (int d = 0; d < 4; ++d) {
    const int windows = WindowCount[cell][d];
    if (windows == 0) continue;
    const int step = DirectionStep[d];
    int span = 0;
    int own = 0;
    int trailingRun = 0;
    bool passed = false;
    char line[8];
    int length = 0;
    int p = WindowStart[cell][d];
    for (int walked = 0; walked < windows + 4; ++walked, p += step) {
      if (board[p] == opponent) {
        if (passed) break;
        line[length++] = 'O';
        span = 0;
        own = 0;
      } else if (p == cell) {
        // The cell is blank, so it breaks any run before it.
        line[length++] = 'X';
        passed = true;
        ++span;
        trailingRun = 0;
      } else if (board[p] == piece) {
        line[length++] = 'X';
        ++span;
        ++own;
        ++trailingRun;
      } else {
        line[length++] = ' ';
        ++span;
        trailingRun = 0;
      }
    }
    if (span >= 5) total += (span - 4) + PowersOfThree[own] + PowersOfFour[trailingRun];
    if (std::string_view(line, length).find(" XXXX ") != std::string_view::npos) openFour = true;
  }
  if (CountNeighbours(piece, board, cell) >= 1) total *= 2;
  if (openFour) total = OpenFourScore;
  return total;
}

int CountNeighbours(char piece, const char* board, int cell) {
  const int col = cell / 8;
  const int row = cell % 8;
  int count = 0;
  if (col > 0 && row > 0 && board[cell - 9] == piece) ++count;
  if (col > 0 && board[cell - 8] == piece) ++count;
  if (col > 0 && row < 7 && board[cell - 7] == piece) ++count;
  if (row < 7 && board[cell + 1] == piece) ++count;
  if (col < 7 && row < 7 && board[cell + 9] == piece) ++count;
  if (col < 7 && board[cell + 8] == piece) ++count;
  if (col < 7 && row > 0 && board[cell + 7] == piece) ++count;
  if (row > 0 && board[cell - 1] == piece) ++count;
  return count;
}
