// The fast solver counts solutions up to its limit and finds the right one;
// the exact-cover solver, another algorithm, agrees with it.
#include "tools/sudokugen/solver.h"

#include <gtest/gtest.h>

#include "exact_cover.h"
#include "tools/sudokugen/generator.h"

using namespace sudokugen;

namespace {

Grid Parse(const std::string& text) {
  Grid g{};
  EXPECT_TRUE(ParseGrid(text, g)) << text;
  return g;
}

const char* kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char* kHard = ".8...9..6.....2.757593.......8..7...13.9..2..9..4..........1.2.5.......7......83.";

// Empties the first rectangle a b / b a of two rows in one band: it can be
// filled either way, so the grid gets exactly two solutions.
Grid TwoWayRectangle(Grid g) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < (r1 / 3 + 1) * 3; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          if (g[r1 * 9 + c1] == g[r2 * 9 + c2] && g[r1 * 9 + c2] == g[r2 * 9 + c1]) {
            g[r1 * 9 + c1] = g[r1 * 9 + c2] = g[r2 * 9 + c1] = g[r2 * 9 + c2] = 0;
            return g;
          }
        }
      }
    }
  }
  ADD_FAILURE() << "no rectangle";
  return g;
}

TEST(SolverTest, CountsUpToTheLimit) {
  Grid twoWays = TwoWayRectangle(Parse(kSolved));
  Grid clash = Parse(kSolved);
  clash[1] = 5;  // the first row then holds 5 twice
  Grid stray{};
  stray[0] = 10;
  struct Case {
    const char* what;
    Grid puzzle;
    int limit;
    int expected;
  } cases[] = {
      {"solved grid", Parse(kSolved), 2, 1}, {"hard unique puzzle", Parse(kHard), 2, 1},
      {"two solutions", twoWays, 5, 2},      {"empty grid, limit 2", Grid{}, 2, 2},
      {"empty grid, limit 7", Grid{}, 7, 7}, {"clashing clues", clash, 2, 0},
      {"digit out of range", stray, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountSolutions(c.puzzle, c.limit), c.expected) << c.what;
  }
}

TEST(SolverTest, FindsTheSolution) {
  Grid puzzle = Parse(kHard), solution{};
  ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1);
  EXPECT_TRUE(IsSolvedGrid(solution));
  for (int i = 0; i < kCells; ++i) {
    if (puzzle[i]) {
      EXPECT_EQ(solution[i], puzzle[i]) << "clue " << i;
    }
  }
  Grid other{};
  ASSERT_EQ(exact_cover::CountSolutions(puzzle, 2, &other), 1);
  EXPECT_EQ(other, solution);
}

// Many puzzles with one clue taken away or not: the two solvers agree on
// unique, several and none.
TEST(SolverTest, AgreesWithExactCover) {
  Rng rng(99);
  for (int i = 0; i < 40; ++i) {
    Grid solution = RandomSolvedGrid(rng);
    ASSERT_TRUE(IsSolvedGrid(solution));
    Grid puzzle = solution;
    int holes = 45 + static_cast<int>(rng.Below(20));
    for (int k = 0; k < holes; ++k) puzzle[rng.Below(kCells)] = 0;
    if (i % 5 == 0) puzzle[rng.Below(kCells)] = static_cast<std::uint8_t>(1 + rng.Below(9));  // maybe a clash
    Grid a{}, b{};
    int fast = CountSolutions(puzzle, 2, &a);
    EXPECT_EQ(fast, exact_cover::CountSolutions(puzzle, 2, &b)) << FormatGrid(puzzle);
    if (fast == 1) {
      EXPECT_EQ(a, b);
    }
  }
}

TEST(GridTest, ParsesAndFormats) {
  Grid g{};
  EXPECT_FALSE(ParseGrid("123", g));
  EXPECT_FALSE(ParseGrid(std::string(80, '.') + "x", g));
  ASSERT_TRUE(ParseGrid(kHard, g));
  EXPECT_EQ(FormatGrid(g), kHard);
  EXPECT_EQ(CountClues(g), 24);
  EXPECT_TRUE(IsConsistent(g));
  EXPECT_FALSE(IsSolvedGrid(g));
}

}  // namespace
