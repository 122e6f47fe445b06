// The generator: seeded and reproducible, each level's puzzle graded into
// that level with one solution, and the disguise-proof identity of puzzles.
#include "tools/sudokugen/generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "exact_cover.h"
#include "tools/sudokugen/solver.h"

using namespace sudokugen;

namespace {

TEST(RngTest, KnownSequence) {
  // splitmix64's published first outputs from seed 0: the data build must
  // draw the same numbers with every compiler.
  Rng rng(0);
  EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(rng.Next(), 0x6E789E6AA1B965F4ull);
  Rng small(5);
  for (int i = 0; i < 1000; ++i) ASSERT_LT(small.Below(7), 7u);
  EXPECT_EQ(small.Below(1), 0u);
  EXPECT_NE(MixSeed(1, 2), MixSeed(2, 1));
}

TEST(GeneratorTest, EveryLevelGivesAUniquePuzzleOfThatLevel) {
  for (int level = 0; level < 6; ++level) {
    std::optional<Puzzle> p = GeneratePuzzle(level, MixSeed(77, level));
    ASSERT_TRUE(p) << "level " << level;
    EXPECT_EQ(p->level, level);
    EXPECT_EQ(LevelOfGrade(GradePuzzle(p->clues)), level);
    EXPECT_TRUE(IsSolvedGrid(p->solution));
    Grid other{};
    EXPECT_EQ(exact_cover::CountSolutions(p->clues, 2, &other), 1) << FormatGrid(p->clues);
    EXPECT_EQ(other, p->solution);
    for (int i = 0; i < kCells; ++i) {
      if (p->clues[i]) {
        EXPECT_EQ(p->clues[i], p->solution[i]);
      }
    }
  }
}

TEST(GeneratorTest, SameSeedSamePuzzle) {
  std::optional<Puzzle> a = GeneratePuzzle(3, 4242), b = GeneratePuzzle(3, 4242), c = GeneratePuzzle(3, 4243);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->clues, b->clues);
  EXPECT_NE(a->clues, c->clues);
}

TEST(GeneratorTest, GivesUpWithinItsBound) {
  EXPECT_FALSE(GeneratePuzzle(6, 1));
  EXPECT_FALSE(GeneratePuzzle(-1, 1));
  // One try is rarely enough for the rare levels; either way it ends at once.
  std::optional<Puzzle> once = GeneratePuzzle(4, 1, 1);
  if (once) {
    EXPECT_EQ(once->attempts, 1);
  }
}

// The game's disguise: relabel digits, then a turn or a mirror.
Grid Disguise(const Grid& g, int transform, const std::array<std::uint8_t, 10>& relabel) {
  Grid out{};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      int sx = x, sy = y;
      switch (transform) {
        case 0:
          sx = y, sy = 8 - x;
          break;  // quarter turn
        case 1:
          sx = 8 - x, sy = 8 - y;
          break;  // half turn
        case 2:
          sx = 8 - y, sy = x;
          break;  // the other quarter turn
        case 3:
          sy = 8 - y;
          break;  // rows reversed
        case 4:
          sx = 8 - x;
          break;  // columns reversed
      }
      out[y * 9 + x] = relabel[g[sy * 9 + sx]];
    }
  }
  return out;
}

TEST(CanonicalFormTest, SeesThroughTheDisguise) {
  std::optional<Puzzle> p = GeneratePuzzle(2, 5), q = GeneratePuzzle(2, 6);
  ASSERT_TRUE(p && q);
  std::array<std::uint8_t, 10> relabel{0, 4, 7, 1, 9, 2, 8, 3, 6, 5};
  std::string form = CanonicalForm(p->clues);
  for (int t = 0; t < 5; ++t) {
    Grid once = Disguise(p->clues, t, relabel);
    EXPECT_EQ(CanonicalForm(once), form) << "transform " << t;
    EXPECT_EQ(CanonicalForm(Disguise(once, (t + 2) % 5, relabel)), form) << "twice, " << t;
  }
  EXPECT_NE(CanonicalForm(q->clues), form);
  Grid moved = p->clues;
  std::rotate(moved.begin(), moved.begin() + 1, moved.end());  // no symmetry of the grid
  EXPECT_NE(CanonicalForm(moved), form);
}

}  // namespace
