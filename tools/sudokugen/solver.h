#pragma once
// The fast solver: candidate bitmasks per cell, naked and hidden singles
// propagated to a fixpoint, then a guess on the cell with fewest candidates.
// It counts solutions only up to a limit, so telling "unique" from "not
// unique" stops at the second solution.
#include "tools/sudokugen/grid.h"

namespace sudokugen {

// The number of solutions of `puzzle`, counted up to `limit` (at least 1).
// A puzzle whose clues already clash has 0. When `solution` is given and a
// solution was found, it receives the first one.
int CountSolutions(const Grid& puzzle, int limit, Grid* solution = nullptr);

inline bool HasUniqueSolution(const Grid& puzzle) { return CountSolutions(puzzle, 2) == 1; }

}  // namespace sudokugen
