// ChooseMove over a fixed corpus at each depth limit: mean time per move, the median and the
// slowest single move; and the same with the search counting its nodes, for the nodes a move
// takes and per second (and to show what counting costs: the plain search counts nothing).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "corpus.h"
#include "engine/engine.h"

namespace {

const std::vector<BenchPosition>& Corpus() {
  static const std::vector<BenchPosition> corpus = SearchCorpus(300);
  return corpus;
}

// One pass over the corpus a benchmark iteration, with `choose` making each move.
template <class Choose>
void ChooseMoves(benchmark::State& state, Choose choose) {
  const int depthLimit = static_cast<int>(state.range(0));
  const std::vector<BenchPosition>& corpus = Corpus();
  // Each move's fastest time over all passes, to keep scheduling noise out of the extremes.
  std::vector<double> fastest(corpus.size(), std::numeric_limits<double>::infinity());
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      Board board = corpus[i].board;
      const auto start = std::chrono::steady_clock::now();
      const int cell = choose(corpus[i], board, depthLimit);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(cell);
      fastest[i] = std::min(fastest[i], std::chrono::duration<double>(stop - start).count());
    }
  }
  std::sort(fastest.begin(), fastest.end());
  const double moves = static_cast<double>(corpus.size());
  state.counters["moves"] = moves;
  state.counters["per_move"] = benchmark::Counter(
      moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["median_ms"] = fastest[fastest.size() / 2] * 1e3;
  state.counters["slowest_ms"] = fastest.back() * 1e3;
}

void BM_ChooseMove(benchmark::State& state) {
  ChooseMoves(state, [](const BenchPosition& position, Board& board, int depthLimit) {
    return ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit);
  });
}

void BM_ChooseMoveCounted(benchmark::State& state) {
  std::int64_t nodes = 0;
  ChooseMoves(state, [&](const BenchPosition& position, Board& board, int depthLimit) {
    return ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit, nodes);
  });
  const double nodesPerPass = static_cast<double>(nodes) / static_cast<double>(state.iterations());
  state.counters["nodes_per_move"] = nodesPerPass / static_cast<double>(Corpus().size());
  state.counters["nodes/s"] =
      benchmark::Counter(nodesPerPass, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_ChooseMove)
    ->ArgName("depth")
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);
BENCHMARK(BM_ChooseMoveCounted)
    ->ArgName("depth")
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

}  // namespace
