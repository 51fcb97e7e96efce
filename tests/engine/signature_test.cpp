// The engine's signature: every move it chooses on the benchmark's fixed corpus, at each
// level's depth limit, folded into one number, and the number of search nodes those choices
// visit. Any change in what the computer plays changes the first, so a change meant to be only
// faster shows at once when it is not; a change in pruning or move ordering that keeps the same
// moves still changes the second.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/engine/corpus.h"
#include "engine/engine.h"

namespace {

struct Signature {
  std::uint64_t moves = 0xcbf29ce484222325u;  // FNV-1a over the chosen cells, in corpus order
  std::int64_t nodes = 0;
};

// The moves and nodes of the search that counts: the game's search is the same code, compiled
// with a counter that counts nothing.
Signature SignatureOf(const std::vector<BenchPosition>& corpus, int depthLimit) {
  Signature signature;
  for (const BenchPosition& position : corpus) {
    Board board = position.board;
    const int cell =
        ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit, signature.nodes);
    signature.moves = (signature.moves ^ static_cast<std::uint8_t>(cell)) * 0x100000001b3u;
  }
  return signature;
}

struct SignatureCase {
  const char* level;
  int depthLimit;
  std::uint64_t moves;
  std::int64_t nodes;
  friend void PrintTo(const SignatureCase& c, std::ostream* out) { *out << c.level; }
};

class EngineSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(EngineSignature, OfTheBenchmarkCorpusIsUnchanged) {
  static const std::vector<BenchPosition> corpus = SearchCorpus(300);
  const Signature signature = SignatureOf(corpus, GetParam().depthLimit);
  EXPECT_EQ(signature.moves, GetParam().moves) << std::hex << "0x" << signature.moves;
  EXPECT_EQ(signature.nodes, GetParam().nodes);
}

INSTANTIATE_TEST_SUITE_P(Levels, EngineSignature,
                         ::testing::Values(SignatureCase{"Beginner", 0, 0x3c409b82d947d8c2u, 4151},
                                           SignatureCase{"Intermediate", 1, 0xe56f507a2ee2993au,
                                                         12652},
                                           SignatureCase{"Expert", 3, 0x3a36f553de7851a4u, 81847}),
                         [](const auto& test) { return std::string(test.param.level); });

}  // namespace
