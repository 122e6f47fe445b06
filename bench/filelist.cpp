// The data-file check over a list of 300 files laid out as the data folder is,
// against the bare existence test of the same paths in the same run (the ratio
// is what to compare across machines).
#include "datafiles/filelist.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafiles/encrypt.h"
#include "platform/stringlist.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 300;

// A data folder of kFiles files in a few subfolders, made the current folder.
class DataFolder {
 public:
  DataFolder() {
    std::string tmpl = (fs::temp_directory_path() / "kelvane-bench-XXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    previous_ = fs::current_path();
    fs::current_path(root_);
    platform::TStringList list{std::to_string(kFiles)};
    for (int i = 0; i < kFiles; ++i) {
      std::string folder = i % 3 == 0 ? "SUDOKUS" : i % 3 == 1 ? "Graphics/Backs" : "Sounds/Green";
      fs::create_directories(folder);
      std::string name = folder + "/File" + std::to_string(i) + ".K5G";
      std::ofstream(name) << "x";
      paths_.push_back(name);
      std::string logical = name;
      for (auto& c : logical) c = c == '/' ? '\\' : c;
      list.Add(logical);
    }
    datafiles::SaveCodedStrings("FILELIST.TXT", datafiles::CodeEncode, datafiles::FileKey, list);
  }
  ~DataFolder() {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  fs::path root_, previous_;
  std::vector<std::string> paths_;
};

void BM_CheckFileList(benchmark::State& state) {
  DataFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(datafiles::CheckFileList());
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_CheckFileList)->Unit(benchmark::kMicrosecond);

void BM_StatBaseline(benchmark::State& state) {
  DataFolder folder;
  for (auto _ : state) {
    bool all = true;
    for (const auto& path : folder.Paths()) all = fs::is_regular_file(path) && all;
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_StatBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
