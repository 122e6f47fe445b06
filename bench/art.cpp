// The data builder's art (every set, reward picture and print strip, made on
// all cores) against coding and writing the same files' bytes in the same run:
// the ratio is how much the drawing costs above the output it must write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/kelvane-data/builder.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& what) {
  return fs::temp_directory_path() / ("kelvane-bench-" + what + "-" + std::to_string(getpid()));
}

void BM_BuildArt(benchmark::State& state) {
  const fs::path out = Scratch("art");
  for (auto _ : state) {
    kelvane_data::DataWriter writer(out, out);
    kelvane_data::BuildArt(writer);
  }
  fs::remove_all(out);
}
BENCHMARK(BM_BuildArt)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_WriteSameFilesBaseline(benchmark::State& state) {
  const fs::path source = Scratch("art-source"), out = Scratch("art-copy");
  {
    kelvane_data::DataWriter writer(source, source);
    kelvane_data::BuildArt(writer);
  }
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string name = fs::relative(entry.path(), source).string();
    for (char& c : name) c = (c == '/') ? '\\' : c;
    files.emplace_back(name, std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {}));
  }
  for (auto _ : state) {
    kelvane_data::DataWriter writer(out, out);
    for (const auto& [name, bytes] : files) writer.AddFile(name, bytes);
  }
  fs::remove_all(source);
  fs::remove_all(out);
}
BENCHMARK(BM_WriteSameFilesBaseline)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
