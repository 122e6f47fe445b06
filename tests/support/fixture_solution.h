#pragma once
// The solved grid the test fixtures and benchmarks share, for either board
// size: each row is the one above moved on by a box's width, and each band's
// first row by one more, so every row, column and box holds every digit once.
namespace testing_support {

// A box's side on a board whose highest index is `maxIndex` (3 or 8).
constexpr int FixtureBoxSide(int maxIndex) { return maxIndex == 3 ? 2 : 3; }

// The digit at column `x`, row `y` (from 0, the top left).
constexpr int FixtureSolutionDigit(int x, int y, int maxIndex = 8) {
  const int box = FixtureBoxSide(maxIndex);
  return (y * box + y / box + x) % (maxIndex + 1) + 1;
}

}  // namespace testing_support
