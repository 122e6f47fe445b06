// The data-file check over a list of 300 files laid out as the data folder is,
// and over a list of 20,000 lines naming missing files in those folders, each
// against the bare existence test of the same paths in the same run (the
// ratios are what to compare across machines).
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
constexpr int kMissing = 20000;

// A data folder of kFiles files in a few subfolders, made the current folder;
// with `missing`, the list names kMissing files that are not there instead.
class DataFolder {
 public:
  explicit DataFolder(bool missing = false) {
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
    if (missing) {
      list = platform::TStringList{std::to_string(kMissing)};
      paths_.clear();
      for (int i = 0; i < kMissing; ++i) {
        std::string name = (i % 2 == 0 ? "SUDOKUS/Gone" : "Graphics/Backs/Gone") + std::to_string(i) + ".K5G";
        paths_.push_back(name);
        for (auto& c : name) c = c == '/' ? '\\' : c;
        list.Add(name);
      }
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

// Missing names are the costly ones: each is looked up ignoring case.
void BM_CheckFileListMissing(benchmark::State& state) {
  DataFolder folder(true);
  for (auto _ : state) benchmark::DoNotOptimize(datafiles::CheckFileList());
  state.SetItemsProcessed(state.iterations() * kMissing);
}
BENCHMARK(BM_CheckFileListMissing)->Unit(benchmark::kMillisecond);

void BM_StatMissingBaseline(benchmark::State& state) {
  DataFolder folder(true);
  for (auto _ : state) {
    bool all = true;
    for (const auto& path : folder.Paths()) all = fs::is_regular_file(path) && all;
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(state.iterations() * kMissing);
}
BENCHMARK(BM_StatMissingBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
