// A new game (read, check, disguise, free clues, restart) and a saved-game load,
// each against reading the same coded file alone in the same run: the ratios
// show what the game core adds to the file access.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "datafiles/encrypt.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/test_seams.h"

namespace {

// A scratch data folder with one puzzle and one saved game, made once.
struct DataFolder {
  DataFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data());
    std::filesystem::current_path(path);
    std::filesystem::create_directories("SUDOKUS");
    platform::TStringList lines{"8"};
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        const int d = testing_support::FixtureSolutionDigit(x, y);
        lines.Add(platform::IntToStr((x + y) % 3 == 0 ? -d : d));
      }
    }
    datafiles::SaveCodedStrings("SUDOKUS\\001.G8", datafiles::CodeEncode, datafiles::FileKey, lines);
    // The game core alone is measured: its drawing and sounds do nothing.
    testing_support::WireQuietly(game::GameSeams);
    game::InitBoard();
    game::ClearBoard();
    game::NewGame("001");
    game::SaveGame("Temp");
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

void ReadOnly(benchmark::State& state, const char* name) {
  Folder();
  for (auto _ : state) {
    platform::TStringList lines;
    datafiles::LoadCodedStrings(name, datafiles::CodeDecode, datafiles::FileKey, lines);
    benchmark::DoNotOptimize(lines.Count());
  }
}

void BM_ReadPuzzleFileBaseline(benchmark::State& state) { ReadOnly(state, "SUDOKUS\\001.G8"); }
BENCHMARK(BM_ReadPuzzleFileBaseline)->Unit(benchmark::kMicrosecond);

void BM_NewGame(benchmark::State& state) {
  Folder();
  game::Level = 0;  // ten free clues: the most work a new game does
  platform::RandSeed = 1;
  for (auto _ : state) {
    game::NewGame("001");
    game::Level = 0;
    benchmark::DoNotOptimize(game::Board.Cells[0][0].Solution);
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedGameFileBaseline(benchmark::State& state) { ReadOnly(state, "SAVED\\Temp.G8"); }
BENCHMARK(BM_ReadSavedGameFileBaseline)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    game::LoadGame("Temp");
    benchmark::DoNotOptimize(game::Board.Cells[0][0].Value);
  }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
