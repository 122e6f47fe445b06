// Where the board of the "Green" set, the one a fresh data folder starts
// with, lies in the scene: the tests that click a cell or a candidate square
// and the hit test's fixture take their pixels from here.
#pragma once

#include <utility>

namespace testing_support {

// The board's top-left corner (x and y alike), a cell's side and a candidate
// square's side, in scene pixels.
constexpr int kBoardOrigin = 30, kBoardCell = 60, kCandidateSquare = 20;

// The scene pixel at the centre of the candidate square of `digit` (1 to 9,
// three squares to a row) in cell (x, y).
constexpr std::pair<int, int> CandidateSquareCentre(int x, int y, int digit) {
  const int i = (digit - 1) % 3, j = (digit - 1) / 3;
  return {kBoardOrigin + x * kBoardCell + i * kCandidateSquare + kCandidateSquare / 2,
          kBoardOrigin + y * kBoardCell + j * kCandidateSquare + kCandidateSquare / 2};
}

}  // namespace testing_support
