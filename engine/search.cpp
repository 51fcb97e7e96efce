#include "engine/search.h"

#include "engine/board.h"
#include "engine/candidates.h"
#include "engine/evaluation.h"
#include "engine/win.h"

namespace {

constexpr int RootCandidates = 12;
constexpr int RootWidth = 6;
constexpr float RootAlpha = -0.99f;
constexpr float RootBeta = 0.99f;

// What the search counts: nothing in the game's search, whose counter is an empty object
// that takes no register and whose Node() compiles to nothing; the visited nodes in the
// benchmark's and the signature's.
struct NoCount {
  void Node() const {}
};
struct NodeCount {
  std::int64_t* nodes;
  void Node() const { ++*nodes; }
};

// What every node of one search shares: the depth its nodes stop at, and the counter.
template <class Count>
struct Search {
  int depthLimit;
  Count counter;
};

template <class Count>
float Node(const SearchPosition& position, int depth, int width, float alpha, float beta,
           Search<Count> search);

template <class Count>
int Root(char piece, char* board, Search<Count> search) {
  float alpha = RootAlpha;
  std::int32_t cells[64];
  const int count = RankCandidates(board, cells, RootCandidates);
  if (count == 0) return -1;
  SearchPosition root{piece, piece, 0, board};
  // No cut-off here: every candidate is searched, and the earliest-ranked of equal values is
  // kept, the first one even when every candidate loses.
  int best = cells[0];
  for (int i = 0; i < count; ++i) {
    const int cell = cells[i];
    root.lastCell = cell;
    board[cell] = piece;
    const float value = Node(root, 0, RootWidth, alpha, RootBeta, search);
    board[cell] = Blank;
    if (value > alpha) {
      alpha = value;
      best = cell;
    }
  }
  return best;
}

// Minimax, not negamax: values are always the root piece's, which maximises while its opponent
// minimises.
template <class Count>
float Node(const SearchPosition& position, int depth, int width, float alpha, float beta,
           Search<Count> search) {
  search.counter.Node();
  char* board = position.board;
  const char side = Opponent(position.movedPiece);
  const bool maximising = side == position.rootPiece;
  SearchPosition own{position.rootPiece, side, position.lastCell, board};

  if (FindWinningMove(side, board) >= 0) return maximising ? 1.0f : -1.0f;

  // A threat must be blocked at once; the block takes no depth, so chains of threats are
  // played out to their end.
  const int threat = FindWinningMove(Opponent(side), board);
  if (threat >= 0) {
    own.lastCell = threat;
    board[threat] = side;
    const float value = Node(own, depth, width, alpha, beta, search);
    board[threat] = Blank;
    return value;
  }

  // The frontier scores the position this node was handed, after the last move made.
  if (depth == search.depthLimit || width == 0)
    return static_cast<float>(EvaluatePosition(position));

  std::int32_t cells[64];
  const int count = RankCandidates(board, cells, width);
  for (int i = 0; i < count && alpha < beta; ++i) {
    own.lastCell = cells[i];
    board[cells[i]] = side;
    const float value = Node(own, depth + 1, width - i, alpha, beta, search);
    board[cells[i]] = Blank;
    if (maximising) {
      if (value > alpha) alpha = value;
    } else {
      if (value < beta) beta = value;
    }
  }
  return maximising ? alpha : beta;
}

}  // namespace

int OpeningMove(char /*piece*/, const char* board, int /*pieceCount*/) {
  if (board[27] == Blank) return 27;
  if (board[28] == Blank) return 28;
  if (board[35] == Blank) return 35;
  return 36;
}

int SearchRoot(char piece, char* board, int depthLimit) {
  return Root(piece, board, Search<NoCount>{depthLimit, {}});
}

int SearchRoot(char piece, char* board, int depthLimit, std::int64_t& searchNodes) {
  return Root(piece, board, Search<NodeCount>{depthLimit, {&searchNodes}});
}

float SearchNode(const SearchPosition& position, int depth, int width, float alpha, float beta,
                 int depthLimit) {
  return Node(position, depth, width, alpha, beta, Search<NoCount>{depthLimit, {}});
}
