#pragma once
// A second, independent solver for checking the generator's puzzles: exact
// cover with dancing links (324 constraints, one row per cell and digit),
// nothing shared with the generator's bitmask solver.
#include <array>
#include <cstdint>

namespace exact_cover {

// Counts the solutions of an 81-digit grid (0 = empty), up to `limit`; the
// first one found goes into `first`.
int CountSolutions(const std::array<std::uint8_t, 81>& grid, int limit, std::array<std::uint8_t, 81>* first);

}  // namespace exact_cover
