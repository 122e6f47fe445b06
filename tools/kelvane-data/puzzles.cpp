#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

#include "tools/kelvane-data/builder.h"
#include "tools/sudokugen/generator.h"
#include "tools/sudokugen/solver.h"

namespace kelvane_data {

namespace {

constexpr const char* kSeedsFile = "SUDOKUS/seeds.txt";

// The game draws a level's puzzle from these numbers.
struct LevelRange {
  int first, last;
};
constexpr LevelRange kLevelRanges[6] = {{1, 20}, {21, 50}, {51, 80}, {81, 180}, {181, 220}, {221, 240}};
// The first start plays "Default" on the level shown as 2.
constexpr int kDefaultLevel = 1;

struct PuzzleJob {
  std::string name;  // "001" .. "240" or "Default"
  int level;
  std::uint64_t seed;
  std::optional<sudokugen::Puzzle> puzzle;
};

// Seven seeds: the six levels, then "Default"; comment lines start with "#".
std::vector<std::uint32_t> ReadSeeds(const DataWriter& writer) {
  std::string path = (writer.Assets() / kSeedsFile).string();
  std::vector<std::string> lines = ReadAssetLines(writer, kSeedsFile);
  std::vector<std::uint32_t> seeds;
  for (std::size_t i = 0; i < lines.size() && seeds.size() < 7; ++i) {
    if (!lines[i].empty() && lines[i][0] == '#') continue;
    seeds.push_back(static_cast<std::uint32_t>(AssetNumber(lines[i], path, i)));
  }
  if (seeds.size() < 7) {
    throw BuildError(path + ":" + std::to_string(lines.size() + 1) + ": missing line (seven seeds are needed)");
  }
  return seeds;
}

std::string PuzzleNumberName(int number) {
  std::string digits = "000" + std::to_string(number);
  return digits.substr(digits.size() - 3);
}

std::vector<PuzzleJob> PlanJobs(const std::vector<std::uint32_t>& seeds) {
  std::vector<PuzzleJob> jobs;
  for (int level = 0; level < 6; ++level) {
    for (int n = kLevelRanges[level].first; n <= kLevelRanges[level].last; ++n) {
      jobs.push_back({PuzzleNumberName(n), level, sudokugen::MixSeed(seeds[level], n), std::nullopt});
    }
  }
  jobs.push_back({"Default", kDefaultLevel, sudokugen::MixSeed(seeds[6], 0), std::nullopt});
  return jobs;
}

// Every job depends on its own seed only, so the result is the same whatever
// the number of threads and their timing.
void GenerateAll(std::vector<PuzzleJob>& jobs) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].puzzle = sudokugen::GeneratePuzzle(jobs[i].level, jobs[i].seed);
    }
  };
  unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 64u));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

// A puzzle equal to an earlier one under the game's disguise is made again
// from a derived seed, in job order, so this too is reproducible.
void MakeDistinct(std::vector<PuzzleJob>& jobs) {
  std::map<std::string, std::string> seen;
  for (PuzzleJob& job : jobs) {
    for (int retry = 1; job.puzzle; ++retry) {
      std::string form = sudokugen::CanonicalForm(job.puzzle->clues);
      if (seen.emplace(form, job.name).second) break;
      if (retry > 100) throw BuildError("puzzle " + job.name + ": no distinct puzzle found");
      job.puzzle = sudokugen::GeneratePuzzle(job.level, sudokugen::MixSeed(job.seed, retry));
    }
    if (!job.puzzle) throw BuildError("puzzle " + job.name + ": the generator found none for its level");
  }
}

// The file the game reads: the board's last index, then every cell row by
// row, a clue as its negative digit, an open cell as its solution digit.
std::vector<std::string> PuzzleLines(const sudokugen::Puzzle& p, const std::string& name) {
  sudokugen::Grid solved{};
  if (sudokugen::CountSolutions(p.clues, 2, &solved) != 1 || solved != p.solution) {
    throw BuildError("puzzle " + name + ": not uniquely solvable");  // a generator fault
  }
  std::vector<std::string> lines{"8"};
  for (int i = 0; i < sudokugen::kCells; ++i) {
    int digit = p.solution[i];
    lines.push_back(std::to_string(p.clues[i] != 0 ? -digit : digit));
  }
  return lines;
}

}  // namespace

// The puzzle files come from our generator (tools/sudokugen), seeded from assets.
void BuildPuzzles(DataWriter& writer) {
  std::vector<PuzzleJob> jobs = PlanJobs(ReadSeeds(writer));
  GenerateAll(jobs);
  MakeDistinct(jobs);
  for (const PuzzleJob& job : jobs) {
    writer.AddText("SUDOKUS\\" + job.name + ".G8", PuzzleLines(*job.puzzle, job.name));
  }
}

}  // namespace kelvane_data
