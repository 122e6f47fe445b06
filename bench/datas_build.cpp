// The whole DATAS build, wall time: the real kelvane-data program into a
// fresh folder, on all cores. Set against a baseline from the same run:
// writing the same files, byte for byte, with no coding and no generating.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/kelvane-data/builder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path ScratchOut() { return fs::temp_directory_path() / ("kelvane-bench-datas-" + std::to_string(getpid())); }

bool RunBuilder(const fs::path& out) {
  std::string program = std::string(KELVANE_BIN_DIR) + "/kelvane-data";
  std::string assets = std::string(KELVANE_SOURCE_DIR) + "/assets";
  std::string target = out.string();
  std::vector<char*> argv{program.data(), const_cast<char*>("--assets"), assets.data(), target.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WholeDatasBuild(benchmark::State& state) {
  fs::path out = ScratchOut();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    if (!RunBuilder(out)) state.SkipWithError("kelvane-data failed");
  }
  fs::remove_all(out);
}
BENCHMARK(BM_WholeDatasBuild)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The puzzles alone, in this process: the part the generator adds.
void BM_BuildPuzzles(benchmark::State& state) {
  fs::path out = ScratchOut();
  for (auto _ : state) {
    kelvane_data::DataWriter writer(out, fs::path(KELVANE_SOURCE_DIR) / "assets");
    kelvane_data::BuildPuzzles(writer);
  }
  fs::remove_all(out);
}
BENCHMARK(BM_BuildPuzzles)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Baseline: copying every file of the built DATAS into a fresh folder.
void BM_CopyDatasBaseline(benchmark::State& state) {
  fs::path out = ScratchOut();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    fs::copy(KELVANE_DATAS_DIR, out, fs::copy_options::recursive);
  }
  fs::remove_all(out);
}
BENCHMARK(BM_CopyDatasBaseline)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
