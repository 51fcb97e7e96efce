// ChooseMove over a fixed corpus at each depth limit: mean time per move, the median and the
// slowest single move, and search nodes per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "corpus.h"
#include "engine/engine.h"

namespace {

// The benchmark links a copy of the engine whose search.cpp is built with
// -finstrument-functions: every function entry there calls the hook below, which counts the
// entries of SearchNode. The engine itself keeps no counter.
std::int64_t searchNodes = 0;

}  // namespace

extern "C" {
void __cyg_profile_func_enter(void* function, void*) {
  if (function == reinterpret_cast<void*>(&SearchNode)) ++searchNodes;
}
void __cyg_profile_func_exit(void*, void*) {}
}

namespace {

const std::vector<BenchPosition>& Corpus() {
  static const std::vector<BenchPosition> corpus = SearchCorpus(300);
  return corpus;
}

void BM_ChooseMove(benchmark::State& state) {
  const int depthLimit = static_cast<int>(state.range(0));
  const std::vector<BenchPosition>& corpus = Corpus();
  // Each move's fastest time over all passes, to keep scheduling noise out of the extremes.
  std::vector<double> fastest(corpus.size(), std::numeric_limits<double>::infinity());
  const std::int64_t nodesBefore = searchNodes;
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      Board board = corpus[i].board;
      const auto start = std::chrono::steady_clock::now();
      const int cell = ChooseMove(corpus[i].toMove, board.data(), corpus[i].pieceCount, depthLimit);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(cell);
      fastest[i] = std::min(fastest[i], std::chrono::duration<double>(stop - start).count());
    }
  }
  const double nodesPerPass =
      static_cast<double>(searchNodes - nodesBefore) / static_cast<double>(state.iterations());
  std::sort(fastest.begin(), fastest.end());
  const double moves = static_cast<double>(corpus.size());
  state.counters["moves"] = moves;
  state.counters["per_move"] = benchmark::Counter(
      moves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["median_ms"] = fastest[fastest.size() / 2] * 1e3;
  state.counters["slowest_ms"] = fastest.back() * 1e3;
  state.counters["nodes_per_move"] = nodesPerPass / moves;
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

}  // namespace
