// The grader: each technique on a hand-made pencil-mark position makes just
// the eliminations it should, and whole puzzles are graded by the hardest
// technique they need.
#include "tools/sudokugen/grader.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sudokugen;

namespace {

// Checks each solving technique alone on pencil marks set up by hand, then the grading of whole
// puzzles. A technique test starts from a board with no clues, takes candidates away until one
// pattern stands, applies the technique once and reads the marks back. Where an easier technique
// is asserted first, it must find nothing, since both run on the same board and any elimination it
// made would spoil the position. The puzzle tests go from text through ParseGrid and GradePuzzle
// to LevelOfGrade.
int Cell(int row, int col) { return row * 9 + col; }

// An empty board whose pencil marks the test narrows.
class PencilMarks {
 public:
  PencilMarks() : board_(Grid{}) {}
  // Digit `d` stays only in the listed cells of `cells`' row or unit: removed
  // from the other cells given in `from`.
  void RemoveDigit(int d, const std::vector<int>& from) {
    // The complement is computed as an int, so the cast brings it back to the 16 bits of a
    // candidate mask. Restrict only narrows: removing 4 and then 5 from a cell leaves it without
    // either.
    for (int cell : from) board_.Restrict(cell, static_cast<std::uint16_t>(kAllDigits & ~DigitBit(d)));
  }
  // Joins the digits into one mask and drops every candidate outside it. A digit removed earlier
  // does not come back, and an empty list would leave the cell with no candidates.
  void Keep(int cell, std::initializer_list<int> digits) {
    std::uint16_t mask = 0;
    for (int d : digits) mask |= DigitBit(d);
    board_.Restrict(cell, mask);
  }
  // A reference, not a copy: what Apply eliminates through it is what Has reads afterwards.
  LogicBoard& board() { return board_; }
  bool Has(int cell, int d) const { return board_.CandidatesOf(cell) & DigitBit(d); }

 private:
  LogicBoard board_;
};

// Gives the cells of a row outside the listed columns: RowExcept(4, {2, 6}) is cells 36, 37, 39,
// 40, 41, 43 and 44. Passed to RemoveDigit, it confines a digit to the listed columns of that row.
std::vector<int> RowExcept(int row, std::initializer_list<int> cols) {
  std::vector<int> cells;
  for (int c = 0; c < 9; ++c) {
    bool skip = false;
    for (int k : cols) skip |= k == c;
    if (!skip) cells.push_back(Cell(row, c));
  }
  return cells;
}

TEST(TechniqueTest, XWingClearsItsColumns) {
  PencilMarks p;
  // Rows 0 and 4 can hold their 1 only in columns 2 and 6, so between them they use up both
  // columns and the other seven rows lose the digit there.
  p.RemoveDigit(1, RowExcept(0, {2, 6}));
  p.RemoveDigit(1, RowExcept(4, {2, 6}));
  ASSERT_FALSE(p.board().Apply(Technique::NakedPair));
  ASSERT_TRUE(p.board().Apply(Technique::XWing));
  for (int r = 0; r < 9; ++r) {
    bool base = r == 0 || r == 4;
    EXPECT_EQ(p.Has(Cell(r, 2), 1), base) << "row " << r;
    EXPECT_EQ(p.Has(Cell(r, 6), 1), base) << "row " << r;
    if (!base) {
      EXPECT_TRUE(p.Has(Cell(r, 3), 1)) << "row " << r;  // outside the cover columns
    }
  }
}

TEST(TechniqueTest, SwordfishClearsItsColumns) {
  PencilMarks p;
  // Each row keeps only two of the three columns 0, 3 and 7, and no two rows keep the same two.
  // That makes a swordfish without an X-wing inside it.
  p.RemoveDigit(9, RowExcept(1, {0, 3}));
  p.RemoveDigit(9, RowExcept(4, {3, 7}));
  p.RemoveDigit(9, RowExcept(7, {0, 7}));
  ASSERT_FALSE(p.board().Apply(Technique::XWing));
  ASSERT_TRUE(p.board().Apply(Technique::Swordfish));
  for (int r = 0; r < 9; ++r) {
    bool base = r == 1 || r == 4 || r == 7;
    for (int c : {0, 3, 7}) {
      if (!base) {
        EXPECT_FALSE(p.Has(Cell(r, c), 9)) << r << "," << c;
      }
    }
    if (!base) {
      EXPECT_TRUE(p.Has(Cell(r, 5), 9));
    }
  }
}

TEST(TechniqueTest, LockedCandidatesPointAndClaim) {
  PencilMarks pointing;
  // In the top-left box digit 7 stays in row 0: it leaves the rest of row 0.
  pointing.RemoveDigit(7, {Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(2, 0), Cell(2, 1), Cell(2, 2)});
  ASSERT_TRUE(pointing.board().Apply(Technique::LockedCandidates));
  EXPECT_TRUE(pointing.Has(Cell(0, 1), 7));
  EXPECT_FALSE(pointing.Has(Cell(0, 5), 7));
  // Row 3 is outside both the box and row 0, so its 7 must survive.
  EXPECT_TRUE(pointing.Has(Cell(3, 5), 7));

  // A fresh board, so the eliminations of the pointing case cannot touch this one. Both directions
  // belong to the same Technique value.
  PencilMarks claiming;
  // In row 8 digit 3 stays in the bottom-left box: it leaves that box's other rows.
  claiming.RemoveDigit(3, RowExcept(8, {0, 1, 2}));
  ASSERT_TRUE(claiming.board().Apply(Technique::LockedCandidates));
  EXPECT_FALSE(claiming.Has(Cell(6, 0), 3));
  EXPECT_FALSE(claiming.Has(Cell(7, 2), 3));
  EXPECT_TRUE(claiming.Has(Cell(8, 1), 3));
  EXPECT_TRUE(claiming.Has(Cell(6, 4), 3));
}

TEST(TechniqueTest, NakedSubsetsClearTheirUnits) {
  PencilMarks pair;
  // The two cells share row 0 and the top-left box, so a single Apply has to clear 1 and 2 from
  // both units.
  pair.Keep(Cell(0, 0), {1, 2});
  pair.Keep(Cell(0, 1), {1, 2});
  ASSERT_TRUE(pair.board().Apply(Technique::NakedPair));
  EXPECT_FALSE(pair.Has(Cell(0, 8), 1));  // same row
  EXPECT_FALSE(pair.Has(Cell(2, 2), 2));  // same box
  EXPECT_TRUE(pair.Has(Cell(4, 0), 1));   // neither
  EXPECT_TRUE(pair.Has(Cell(0, 0), 1));

  PencilMarks triple;
  // No cell holds all three digits, yet together the three cells hold just 1, 2 and 3. No two of
  // them are equal, which is why NakedPair finds nothing.
  triple.Keep(Cell(5, 0), {1, 2});
  triple.Keep(Cell(5, 4), {2, 3});
  triple.Keep(Cell(5, 8), {1, 3});
  ASSERT_FALSE(triple.board().Apply(Technique::NakedPair));
  ASSERT_TRUE(triple.board().Apply(Technique::NakedTriple));
  EXPECT_FALSE(triple.Has(Cell(5, 2), 3));
  EXPECT_TRUE(triple.Has(Cell(5, 2), 4));
  EXPECT_TRUE(triple.Has(Cell(5, 4), 3));
}

TEST(TechniqueTest, HiddenSubsetsNarrowTheirCells) {
  PencilMarks pair;
  pair.RemoveDigit(4, RowExcept(3, {2, 6}));
  pair.RemoveDigit(5, RowExcept(3, {2, 6}));
  ASSERT_FALSE(pair.board().Apply(Technique::NakedPair));
  ASSERT_TRUE(pair.board().Apply(Technique::HiddenPair));
  // Comparing whole masks proves both that 4 and 5 stay and that the other seven digits go.
  EXPECT_EQ(pair.board().CandidatesOf(Cell(3, 2)), DigitBit(4) | DigitBit(5));
  EXPECT_EQ(pair.board().CandidatesOf(Cell(3, 6)), DigitBit(4) | DigitBit(5));
  // This cell lost 4 and 5 in the setup; the technique must take nothing more from it.
  EXPECT_EQ(pair.board().CandidatesOf(Cell(3, 3)),
            static_cast<std::uint16_t>(kAllDigits & ~(DigitBit(4) | DigitBit(5))));

  PencilMarks triple;
  // Any two of these digits still have three possible cells in row 2, so only the triple can be
  // found.
  for (int d : {6, 7, 8}) triple.RemoveDigit(d, RowExcept(2, {0, 4, 8}));
  ASSERT_FALSE(triple.board().Apply(Technique::HiddenPair));
  ASSERT_TRUE(triple.board().Apply(Technique::HiddenTriple));
  EXPECT_EQ(triple.board().CandidatesOf(Cell(2, 4)), DigitBit(6) | DigitBit(7) | DigitBit(8));
}

// Whole puzzles, each needing the technique named: solved with it, stuck
// without it.
TEST(GraderTest, GradesByTheHardestTechniqueNeeded) {
  struct Case {
    const char* puzzle;
    Technique hardest;
    int level;
  } cases[] = {
      {".36.7..4..2.34......8..59..7...9........5.81..8......2...4.....4..6......72...1..", Technique::NakedSingle, 0},
      {"9.8......6....1.471...72.8.4..2..........7..2.....5.1....6.......579......3...4.1", Technique::HiddenSingle, 0},
      {"..4.89..39..7..8.......5...5...9......3...74....4.8..2.7....9..318.....7.9..6.1..", Technique::LockedCandidates,
       1},
      {".6..34..7.7...5...38.12...........4.....183.2........1..6.8.1.45.1..6.7.2..4....6", Technique::NakedPair, 2},
      {"..7.....49.....2......98.354...7.........59416...82.............2.8...7..51..4...", Technique::HiddenPair, 2},
      {".5.7...1.1...9.8.7...2........54.293...1.9.4...........19.....62...6.47...3.....2", Technique::NakedTriple, 3},
      {".79415.....1....97....6.....58.4..2.........5....96....6...7.8.8.....1..31...2.4.", Technique::HiddenTriple, 3},
      {"..2.7...6...2....1.8.691..43.....8...2.....1389...7.4...54...3..7..324..23...51..", Technique::XWing, 4},
      {"..5..4......8...3..893.62..29...86.....64.5..5.4..1.87.7..83.6....4...28.1...54..", Technique::Swordfish, 4},
      {".8...9..6.....2.757593.......8..7...13.9..2..9..4..........1.2.5.......7......83.", Technique::Beyond, 5},
  };
  for (const Case& c : cases) {
    Grid g{};
    ASSERT_TRUE(ParseGrid(c.puzzle, g));
    Grade full = GradePuzzle(g);
    EXPECT_EQ(full.hardest, c.hardest) << c.puzzle << ": " << TechniqueName(full.hardest);
    // Beyond marks a puzzle that stays unsolved with every technique allowed.
    EXPECT_EQ(full.solved, c.hardest != Technique::Beyond) << c.puzzle;
    EXPECT_EQ(LevelOfGrade(full), c.level) << c.puzzle;
    if (c.hardest != Technique::Beyond && c.hardest != Technique::NakedSingle) {
      // The second argument caps the techniques allowed, here one enumerator below the hardest.
      // This relies on Technique being numbered from easy to hard without gaps, so inserting or
      // reordering values changes what is checked.
      Grade without = GradePuzzle(g, static_cast<Technique>(static_cast<int>(c.hardest) - 1));
      EXPECT_FALSE(without.solved) << c.puzzle;
    }
  }
}

TEST(GraderTest, BrokenPuzzlesTakeNoLevel) {
  Grid clash{};
  clash[0] = clash[1] = 5;
  Grade g = GradePuzzle(clash);
  EXPECT_FALSE(g.solved);
  // Being unsolved is not enough for -1: a Beyond puzzle is unsolved too but gets level 5.
  EXPECT_EQ(LevelOfGrade(g), -1);
  // A cell whose row, column and box leave it no digit.
  Grid boxed{};
  for (int d = 1; d <= 8; ++d) boxed[d] = static_cast<std::uint8_t>(d);  // row 0: 1..8 after the first cell
  // No two clues clash here. Row 0 leaves cell 0 only the 9, and the 9 in cell 36 takes that away
  // through the column.
  boxed[9 * 4] = 9;                                                      // column 0 holds the 9
  EXPECT_EQ(LevelOfGrade(GradePuzzle(boxed)), -1);
}

}  // namespace
