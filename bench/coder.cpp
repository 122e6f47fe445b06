// The coded-file transform over an 8 MiB buffer, against memcpy of the same
// buffer in the same run (the ratio is what to compare across machines).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "datafiles/encrypt.h"

namespace {

constexpr std::size_t kSize = 8u << 20;

void BM_CodeBuffer(benchmark::State& state) {
  std::vector<std::uint8_t> buffer(kSize, 0x5A);
  for (auto _ : state) {
    datafiles::CodeBuffer(buffer.data(), buffer.size(), datafiles::CodeDecode, 73541209);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_CodeBuffer)->Unit(benchmark::kMillisecond);

void BM_MemcpyBaseline(benchmark::State& state) {
  std::vector<std::uint8_t> from(kSize, 0x5A), to(kSize);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSize);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}
BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
