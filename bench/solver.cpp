// The puzzle library on one thread: the solver's rate on a fixed set of hard
// puzzles (counting to two solutions, as the uniqueness test does), and the
// time to generate and grade one puzzle of each level, median and 99th
// percentile. Both are set against a baseline from the same run: checking
// solved grids, and making the random solved grid every puzzle starts from.
#include "tools/sudokugen/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tools/sudokugen/generator.h"

namespace {

using namespace sudokugen;

// Puzzles of the hardest level, made by our generator from fixed seeds.
const std::vector<Grid>& HardPuzzles() {
  static const std::vector<Grid> puzzles = [] {
    std::vector<Grid> all;
    for (std::uint64_t seed = 1; all.size() < 200; ++seed) {
      if (auto p = GeneratePuzzle(5, MixSeed(2024, seed))) all.push_back(p->clues);
    }
    return all;
  }();
  return puzzles;
}

void BM_SolveHardPuzzles(benchmark::State& state) {
  const auto& puzzles = HardPuzzles();
  for (auto _ : state) {
    for (const Grid& p : puzzles) benchmark::DoNotOptimize(CountSolutions(p, 2));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * puzzles.size()));
}
BENCHMARK(BM_SolveHardPuzzles)->Unit(benchmark::kMicrosecond);

// Baseline: validating as many solved grids.
void BM_CheckSolvedGridsBaseline(benchmark::State& state) {
  std::vector<Grid> solved;
  for (const Grid& p : HardPuzzles()) {
    Grid s{};
    CountSolutions(p, 1, &s);
    solved.push_back(s);
  }
  for (auto _ : state) {
    for (const Grid& g : solved) benchmark::DoNotOptimize(IsSolvedGrid(g));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * solved.size()));
}
BENCHMARK(BM_CheckSolvedGridsBaseline)->Unit(benchmark::kMicrosecond);

// One benchmark run generates `kSamples` puzzles of the level from fixed
// seeds and reports the median and 99th percentile of their times.
constexpr int kSamples = 200;

void BM_GenerateAndGrade(benchmark::State& state) {
  int level = static_cast<int>(state.range(0));
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < kSamples; ++i) {
      auto start = std::chrono::steady_clock::now();
      auto p = GeneratePuzzle(level, MixSeed(9000 + level, static_cast<std::uint64_t>(i)));
      benchmark::DoNotOptimize(p);
      if (!p) state.SkipWithError("no puzzle");
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[(ms.size() * 99) / 100];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_GenerateAndGrade)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: the random solved grid every generation starts from.
void BM_RandomSolvedGridBaseline(benchmark::State& state) {
  Rng rng(1);
  for (auto _ : state) benchmark::DoNotOptimize(RandomSolvedGrid(rng));
}
BENCHMARK(BM_RandomSolvedGridBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
