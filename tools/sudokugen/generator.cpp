#include "tools/sudokugen/generator.h"

#include <algorithm>
#include <numeric>

#include "tools/sudokugen/solver.h"

namespace sudokugen {

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rng::Below(std::uint32_t n) {
  if (n <= 1) return 0;
  // Rejects the top slice of the 64-bit range that would favour small values.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  for (int i = 0; i < 64; ++i) {
    std::uint64_t x = Next();
    if (x < limit) return static_cast<std::uint32_t>(x % n);
  }
  return static_cast<std::uint32_t>(Next() % n);  // (2^-64)^64: never reached
}

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
  Rng rng(a * 0xD1B54A32D192ED03ull + b);
  return rng.Next();
}

namespace {

template <typename T, std::size_t N>
void Shuffle(std::array<T, N>& items, Rng& rng) {
  for (std::size_t i = N - 1; i > 0; --i) {
    std::swap(items[i], items[rng.Below(static_cast<std::uint32_t>(i + 1))]);
  }
}

// Takes clues away in a random order, keeping each removal that `stillGood`
// accepts. Each cell is tried once.
template <typename Accept>
Grid Dig(const Grid& solution, Rng& rng, Accept stillGood) {
  std::array<std::uint8_t, kCells> order;
  std::iota(order.begin(), order.end(), 0);
  Shuffle(order, rng);
  Grid puzzle = solution;
  for (std::uint8_t cell : order) {
    std::uint8_t digit = puzzle[cell];
    puzzle[cell] = 0;
    if (!stillGood(puzzle)) puzzle[cell] = digit;
  }
  return puzzle;
}

// Puts solution digits back into a hard unique puzzle until it sits just at
// the edge of the level: the techniques of the level below get stuck, and
// those of the level finish it. A clue that would let the level below finish
// is not added, so the puzzle keeps needing more than that level. Deductions
// stay valid when a clue is added, so the logic goes on from where it
// stopped. Nullopt when no such edge was found.
std::optional<Grid> FillBack(const Grid& puzzle, const Grid& solution, Rng& rng, int level) {
  Technique below = LevelCap(level - 1), cap = LevelCap(level);
  LogicBoard board(puzzle);
  SolveLogically(board, below);
  if (board.Solved() || board.Broken()) return std::nullopt;
  Grid filled = puzzle;
  std::array<std::uint8_t, kCells> order;
  std::iota(order.begin(), order.end(), 0);
  Shuffle(order, rng);
  for (std::uint8_t cell : order) {
    if (board.Value(cell) != 0) continue;
    LogicBoard next = board;
    next.Place(cell, solution[cell]);
    SolveLogically(next, below);
    if (next.Solved() || next.Broken()) continue;
    filled[cell] = solution[cell];
    board = next;
    SolveLogically(next, cap);
    if (next.Solved()) return filled;
  }
  return std::nullopt;
}

}  // namespace

Grid RandomSolvedGrid(Rng& rng) {
  // Three diagonal boxes share no unit, so any fill of them is completable;
  // the solver then finishes the grid and a random relabelling mixes it.
  Grid start{};
  for (int box = 0; box < 3; ++box) {
    std::array<std::uint8_t, 9> digits;
    std::iota(digits.begin(), digits.end(), 1);
    Shuffle(digits, rng);
    for (int k = 0; k < 9; ++k) start[(box * 3 + k / 3) * 9 + box * 3 + k % 3] = digits[k];
  }
  Grid solved{};
  CountSolutions(start, 1, &solved);
  std::array<std::uint8_t, 9> relabel;
  std::iota(relabel.begin(), relabel.end(), 1);
  Shuffle(relabel, rng);
  for (auto& d : solved) d = relabel[d - 1];
  return solved;
}

constexpr int kFillBacksPerBase = 4;

std::optional<Puzzle> GeneratePuzzle(int level, std::uint64_t seed, int maxAttempts) {
  if (level < 0 || level > 5) return std::nullopt;
  Rng rng(seed);
  Technique cap = LevelCap(level);
  Puzzle p;
  Grid base{};
  for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
    // The middle levels try several fill-backs on one hard base puzzle, the
    // costly part, before they make a new one.
    bool fillBack = level == 3 || level == 4;
    if (!fillBack || attempt % kFillBacksPerBase == 1 || kFillBacksPerBase == 1) {
      p.solution = RandomSolvedGrid(rng);
      if (level < 3) {
        // Logic within the level that fills the grid proves the clues unique.
        p.clues = Dig(p.solution, rng, [cap](const Grid& g) { return GradePuzzle(g, cap).solved; });
      } else {
        p.clues = Dig(p.solution, rng, [](const Grid& g) { return HasUniqueSolution(g); });
      }
      base = p.clues;
    }
    if (fillBack) {
      std::optional<Grid> edge = FillBack(base, p.solution, rng, level);
      if (!edge) continue;
      p.clues = *edge;
    }
    p.grade = GradePuzzle(p.clues);
    p.level = LevelOfGrade(p.grade);
    p.attempts = attempt;
    if (p.level == level) return p;
  }
  return std::nullopt;
}

std::string CanonicalForm(const Grid& clues) {
  std::string best;
  for (int turn = 0; turn < 4; ++turn) {
    for (int flip = 0; flip < 2; ++flip) {
      std::string form(kCells, '0');
      std::uint8_t label[10] = {};
      char next = '1';
      for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
          int sr = r, sc = c;  // the source cell of (r, c) under this symmetry
          if (flip) std::swap(sr, sc);
          for (int k = 0; k < turn; ++k) {
            int t = sr;
            sr = 8 - sc;
            sc = t;
          }
          int d = clues[sr * 9 + sc];
          if (d == 0) continue;
          if (!label[d]) label[d] = static_cast<std::uint8_t>(next++);
          form[static_cast<std::size_t>(r * 9 + c)] = static_cast<char>(label[d]);
        }
      }
      if (best.empty() || form < best) best = form;
    }
  }
  return best;
}

}  // namespace sudokugen
