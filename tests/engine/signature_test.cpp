// The engine's signature: every move it chooses on the benchmark's fixed corpus, at each
// level's depth limit, folded into one number. Any change in what the computer plays changes
// it, so a change meant to be only faster shows at once when it is not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/engine/corpus.h"
#include "engine/engine.h"

namespace {

// FNV-1a over the chosen cells, in corpus order.
std::uint64_t Signature(const std::vector<BenchPosition>& corpus, int depthLimit) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const BenchPosition& position : corpus) {
    Board board = position.board;
    const int cell = ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit);
    hash = (hash ^ static_cast<std::uint8_t>(cell)) * 0x100000001b3u;
  }
  return hash;
}

struct SignatureCase {
  const char* level;
  int depthLimit;
  std::uint64_t signature;
  friend void PrintTo(const SignatureCase& c, std::ostream* out) { *out << c.level; }
};

class EngineSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(EngineSignature, OfTheBenchmarkCorpusIsUnchanged) {
  static const std::vector<BenchPosition> corpus = SearchCorpus(300);
  EXPECT_EQ(Signature(corpus, GetParam().depthLimit), GetParam().signature)
      << std::hex << "0x" << Signature(corpus, GetParam().depthLimit);
}

INSTANTIATE_TEST_SUITE_P(Levels, EngineSignature,
                         ::testing::Values(SignatureCase{"Beginner", 0, 0x3c409b82d947d8c2u},
                                           SignatureCase{"Intermediate", 1, 0xe56f507a2ee2993au},
                                           SignatureCase{"Expert", 3, 0x3a36f553de7851a4u}),
                         [](const auto& test) { return std::string(test.param.level); });

}  // namespace
