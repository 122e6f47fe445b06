#pragma once
// The puzzle generator: a random solved grid, then clues taken away one by
// one in random order as long as the puzzle stays solvable within its level
// (for the hardest level: as long as it stays unique), then graded. Seeded,
// so the same seed always gives the same puzzle, and every loop is bounded.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/sudokugen/grader.h"
#include "tools/sudokugen/grid.h"

namespace sudokugen {

// A small seeded generator of our own (splitmix64): the same numbers on every
// compiler and library, which the data build's reproducibility relies on.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // 0 .. n-1, n at least 1.
  std::uint32_t Below(std::uint32_t n);

 private:
  std::uint64_t state_;
};

// Mixes two numbers into a seed, so puzzle k of a level gets its own stream.
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b);

Grid RandomSolvedGrid(Rng& rng);

struct Puzzle {
  Grid clues{};
  Grid solution{};
  Grade grade;
  int level = -1;
  int attempts = 0;  // solved grids tried until one gave the level
};

// Bounds the tries for one level before giving up.
constexpr int kMaxAttempts = 5000;

// A puzzle of game level `level` (0..5), with exactly one solution; nullopt
// when `maxAttempts` grids gave none.
std::optional<Puzzle> GeneratePuzzle(int level, std::uint64_t seed, int maxAttempts = kMaxAttempts);

// The same string for two puzzles exactly when one is the other relabelled,
// turned or mirrored (the changes the game's disguise makes, and their
// combinations).
std::string CanonicalForm(const Grid& clues);

}  // namespace sudokugen
