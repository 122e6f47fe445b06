#pragma once
// The logic grader: solves a puzzle as a person would, with the techniques in
// order of difficulty, always going back to the easiest one after a step that
// made progress. The hardest technique it needed grades the puzzle.
#include <cstdint>

#include "tools/sudokugen/grid.h"

namespace sudokugen {

// In order of difficulty; Beyond stands for "chains or harder": the puzzle is
// not solved by any technique below it.
enum class Technique : std::uint8_t {
  None,
  NakedSingle,
  HiddenSingle,
  LockedCandidates,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  XWing,
  Swordfish,
  NakedQuad,
  HiddenQuad,
  Jellyfish,
  Beyond,
};

const char* TechniqueName(Technique technique);

// The pencil-mark state a person works on: placed digits and the candidates
// of the open cells.
class LogicBoard {
 public:
  // From the clues; Broken() when they clash.
  explicit LogicBoard(const Grid& puzzle);

  // One round of `technique` over the whole board: every placement or
  // elimination it finds. True when anything changed.
  bool Apply(Technique technique);

  bool Solved() const { return open_ == 0 && !broken_; }
  // A cell or a unit left without a possible digit.
  bool Broken() const { return broken_; }

  int Value(int cell) const { return value_[cell]; }
  std::uint16_t CandidatesOf(int cell) const { return cand_[cell]; }
  // Places `digit` in an open cell, as a clue added to the puzzle would.
  void Place(int cell, int digit);
  // Narrows an open cell's candidates (tests set up a pencil-mark position).
  void Restrict(int cell, std::uint16_t candidates);
  Grid Values() const;

 private:
  bool Eliminate(int cell, std::uint16_t digits);
  bool NakedSingles();
  bool HiddenSingles();
  bool LockedCandidates();
  bool NakedSubsets(int size);
  bool HiddenSubsets(int size);
  bool Fish(int size);
  bool FishOneWay(int size, int digit, bool rowsAsBase);

  std::uint16_t cand_[kCells];  // 0 for a placed cell
  std::uint8_t value_[kCells];
  int open_ = kCells;
  bool broken_ = false;
};

struct Grade {
  bool solved = false;  // solved with the techniques allowed
  Technique hardest = Technique::None;
};

// Applies the techniques up to `cap`, easiest first, until the board is
// solved or no technique makes progress; returns the hardest one used.
Technique SolveLogically(LogicBoard& board, Technique cap);

// Grades with every technique up to `cap`. An unsolved grade with the full
// set of techniques has `hardest` Beyond.
Grade GradePuzzle(const Grid& puzzle, Technique cap = Technique::Jellyfish);

// The game level (0..5, shown 1..6) a grade belongs to, or -1 for a grade no
// level takes (a quad or jellyfish as the hardest step, a broken puzzle).
int LevelOfGrade(const Grade& grade);
// The hardest technique a level's puzzles may need (Beyond for the last).
Technique LevelCap(int level);

}  // namespace sudokugen
