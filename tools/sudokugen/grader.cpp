/*
 * Solves a sudoku with human techniques and turns the hardest one it needed into a game level.
 * LogicBoard holds a digit or a bit mask of candidates for each cell; its techniques call Place
 * and Eliminate, which narrow the masks and set broken_ when an open cell has none left.
 * SolveLogically tries the techniques from easy to hard and starts over after each success.
 * GradePuzzle runs it on a fresh board, and LevelOfGrade and LevelCap translate between techniques
 * and levels.
 */
#include "tools/sudokugen/grader.h"

#include <bit>

namespace sudokugen {

namespace {

// Must ascend in the enum's order: SolveLogically stops at the first entry above its cap, so an
// allowed technique placed after a higher one would not be tried.
constexpr Technique kOrder[] = {
    Technique::NakedSingle, Technique::HiddenSingle, Technique::LockedCandidates, Technique::NakedPair,
    Technique::HiddenPair,  Technique::NakedTriple,  Technique::HiddenTriple,     Technique::XWing,
    Technique::Swordfish,   Technique::NakedQuad,    Technique::HiddenQuad,       Technique::Jellyfish,
};

// Calls `visit(mask)` for every subset of exactly `size` of the set bits of
// `items`, until it returns true; true when one did.
template <typename Visit>
bool ForEachSubset(std::uint16_t items, int size, Visit visit) {
  // Combinations are picked over 0..n-1 and mapped back through bits. With items 10110 and size 2,
  // bits is {1, 2, 4}, and the picks 011, 101 and 110 give the masks 00110, 10010 and 10100.
  int n = std::popcount(items);
  if (n < size) return false;
  std::uint8_t bits[16];
  int k = 0;
  for (std::uint16_t m = items; m; m &= static_cast<std::uint16_t>(m - 1))
    bits[k++] = static_cast<std::uint8_t>(std::countr_zero(m));
  // Gosper's hack over n positions picks each combination once.
  for (std::uint32_t pick = (1u << size) - 1; pick < (1u << n);) {
    std::uint16_t mask = 0;
    for (int i = 0; i < n; ++i) {
      if (pick & (1u << i)) mask |= static_cast<std::uint16_t>(1u << bits[i]);
    }
    if (visit(mask)) return true;
    // Moves to the next larger number with equally many set bits. For pick 011, low is 1 and
    // ripple 100; their xor 111 shifted by two is 1, so the next pick is 101. The size must be at
    // least 1, or low would be 0 and the division fail.
    std::uint32_t low = pick & (0u - pick), ripple = pick + low;
    pick = (((ripple ^ pick) >> 2) / low) | ripple;
  }
  return false;
}

}  // namespace

const char* TechniqueName(Technique technique) {
  switch (technique) {
    case Technique::None:
      return "none";
    case Technique::NakedSingle:
      return "naked single";
    case Technique::HiddenSingle:
      return "hidden single";
    case Technique::LockedCandidates:
      return "locked candidates";
    case Technique::NakedPair:
      return "naked pair";
    case Technique::HiddenPair:
      return "hidden pair";
    case Technique::NakedTriple:
      return "naked triple";
    case Technique::HiddenTriple:
      return "hidden triple";
    case Technique::XWing:
      return "X-wing";
    case Technique::Swordfish:
      return "swordfish";
    case Technique::NakedQuad:
      return "naked quad";
    case Technique::HiddenQuad:
      return "hidden quad";
    case Technique::Jellyfish:
      return "jellyfish";
    case Technique::Beyond:
      return "chains or harder";
  }
  return "?";
}

LogicBoard::LogicBoard(const Grid& puzzle) {
  // All masks are filled before the first Place, because placing a clue also narrows cells that
  // come later in the grid.
  for (int i = 0; i < kCells; ++i) {
    cand_[i] = kAllDigits;
    value_[i] = 0;
  }
  for (int i = 0; i < kCells; ++i) {
    int d = puzzle[i];
    if (d == 0) continue;
    // Place has taken each earlier clue's digit from its peers, so a second 5 in a row finds its
    // bit gone and the puzzle is marked broken.
    if (d > 9 || !(cand_[i] & DigitBit(d))) {
      broken_ = true;
      return;
    }
    Place(i, d);
  }
}

void LogicBoard::Place(int cell, int digit) {
  std::uint16_t bit = DigitBit(digit);
  // The cell must still be open, or open_ would be counted down twice. Whether the digit is still
  // a candidate is left to the caller.
  value_[cell] = static_cast<std::uint8_t>(digit);
  // A filled cell keeps an empty mask, which lets the unit scans below combine masks without
  // asking whether a cell is filled.
  cand_[cell] = 0;
  --open_;
  for (std::uint8_t p : Tables().peers[cell]) {
    // A filled peer has an empty mask by rule; without this test it would be taken for a
    // contradiction.
    if (value_[p]) continue;
    cand_[p] &= static_cast<std::uint16_t>(~bit);
    if (cand_[p] == 0) broken_ = true;
  }
}

bool LogicBoard::Eliminate(int cell, std::uint16_t digits) {
  // True is returned only if a candidate really goes. SolveLogically counts that as progress, so a
  // careless true would waste its rounds and raise the grade.
  if (value_[cell] || !(cand_[cell] & digits)) return false;
  cand_[cell] &= static_cast<std::uint16_t>(~digits);
  if (cand_[cell] == 0) broken_ = true;
  return true;
}

void LogicBoard::Restrict(int cell, std::uint16_t candidates) {
  if (value_[cell]) return;
  // Keeps only the given candidates, the reverse of Eliminate, and does not report whether
  // anything changed.
  cand_[cell] &= candidates;
  if (cand_[cell] == 0) broken_ = true;
}

Grid LogicBoard::Values() const {
  Grid g{};
  for (int i = 0; i < kCells; ++i) g[i] = value_[i];
  return g;
}

bool LogicBoard::Apply(Technique technique) {
  // A broken board makes no progress, which also ends the solving loop.
  if (broken_) return false;
  switch (technique) {
    case Technique::NakedSingle:
      return NakedSingles();
    case Technique::HiddenSingle:
      return HiddenSingles();
    case Technique::LockedCandidates:
      return LockedCandidates();
    case Technique::NakedPair:
      return NakedSubsets(2);
    case Technique::HiddenPair:
      return HiddenSubsets(2);
    case Technique::NakedTriple:
      return NakedSubsets(3);
    case Technique::HiddenTriple:
      return HiddenSubsets(3);
    case Technique::XWing:
      return Fish(2);
    case Technique::Swordfish:
      return Fish(3);
    case Technique::NakedQuad:
      return NakedSubsets(4);
    case Technique::HiddenQuad:
      return HiddenSubsets(4);
    case Technique::Jellyfish:
      return Fish(4);
    default:
      return false;
  }
}

bool LogicBoard::NakedSingles() {
  bool changed = false;
  for (int i = 0; i < kCells && !broken_; ++i) {
    if (!value_[i] && std::popcount(cand_[i]) == 1) {
      // Bit 0 stands for digit 1, so the mask 10000 has four trailing zeros and places a 5. Cells
      // later in this pass already see the narrowed masks.
      Place(i, std::countr_zero(cand_[i]) + 1);
      changed = true;
    }
  }
  return changed;
}

bool LogicBoard::HiddenSingles() {
  bool changed = false;
  for (const auto& unit : Tables().unitCells) {
    std::uint16_t placed = 0, once = 0, twice = 0;
    for (std::uint8_t c : unit) {
      placed |= value_[c] ? DigitBit(value_[c]) : 0;
      // Has to come before once is updated, or each candidate would count as seen twice. Masks 011
      // and 010 give once 011 and twice 010, leaving 001: digit 1 has a single place.
      twice |= once & cand_[c];
      once |= cand_[c];
    }
    // Some digit is neither placed nor possible in this unit, so no solution is left.
    if ((placed | once) != kAllDigits) {
      broken_ = true;
      return changed;
    }
    // Stays valid during the loop below: placing one of these digits takes only that digit from
    // the unit's other cells.
    std::uint16_t single = once & static_cast<std::uint16_t>(~twice);
    for (std::uint8_t c : unit) {
      std::uint16_t hit = cand_[c] & single;
      if (!hit || value_[c]) continue;
      if (std::popcount(hit) > 1) {
        broken_ = true;  // two digits that both must go into this one cell
        return changed;
      }
      Place(c, std::countr_zero(hit) + 1);
      changed = true;
      if (broken_) return changed;
    }
  }
  return changed;
}

bool LogicBoard::LockedCandidates() {
  const UnitTables& t = Tables();
  bool changed = false;
  // A digit confined to one line within a box leaves the rest of that line
  // (pointing); confined to one box within a line, the rest of that box
  // (claiming). Either way the two units' intersection holds it.
  for (int box = 18; box < kUnits; ++box) {
    // Units 0..8 are rows, 9..17 columns and 18..26 boxes, hence the offsets of 9 and 18.
    for (int line = 0; line < 18; ++line) {
      std::uint16_t inside = 0, lineRest = 0, boxRest = 0;
      for (std::uint8_t c : t.unitCells[line]) {
        if (t.boxOf[c] == box - 18) {
          inside |= cand_[c];
        } else {
          lineRest |= cand_[c];
        }
      }
      // Empty when the line does not cross the box, or when their shared cells have no candidates
      // left.
      if (!inside) continue;
      for (std::uint8_t c : t.unitCells[box]) {
        bool onLine = line < 9 ? t.rowOf[c] == line : t.colOf[c] == line - 9;
        if (!onLine) boxRest |= cand_[c];
      }
      // The last term keeps only digits that have something to remove. With inside 0110, boxRest
      // 0100 and lineRest 0010, pointing is 0010, so digit 2 leaves the rest of the line, and
      // claiming is 0100, so digit 3 leaves the rest of the box. No digit can be in both.
      std::uint16_t pointing = inside & static_cast<std::uint16_t>(~boxRest) & lineRest;
      std::uint16_t claiming = inside & static_cast<std::uint16_t>(~lineRest) & boxRest;
      if (pointing) {
        for (std::uint8_t c : t.unitCells[line]) {
          if (t.boxOf[c] != box - 18) changed |= Eliminate(c, pointing);
        }
      }
      if (claiming) {
        for (std::uint8_t c : t.unitCells[box]) {
          bool onLine = line < 9 ? t.rowOf[c] == line : t.colOf[c] == line - 9;
          if (!onLine) changed |= Eliminate(c, claiming);
        }
      }
    }
  }
  return changed;
}

bool LogicBoard::NakedSubsets(int size) {
  bool changed = false;
  for (const auto& unit : Tables().unitCells) {
    std::uint16_t members = 0;  // unit positions of open cells with 2..size candidates
    int openCells = 0;
    for (int k = 0; k < 9; ++k) {
      int c = unit[k];
      if (value_[c]) continue;
      ++openCells;
      int n = std::popcount(cand_[c]);
      if (n >= 2 && n <= size) members |= static_cast<std::uint16_t>(1u << k);
    }
    if (openCells <= size) continue;  // the subset would be the whole unit
    // The |= does not short-circuit, so the remaining units are searched even after a change.
    changed |= ForEachSubset(members, size, [&](std::uint16_t pick) {
      std::uint16_t digits = 0;
      for (int k = 0; k < 9; ++k) {
        if (pick & (1u << k)) digits |= cand_[unit[k]];
      }
      // As many cells as digits use those digits up. Cells with {1,2}, {2,3} and {1,3} hold 1, 2
      // and 3 between them, so the unit's other cells lose all three.
      if (std::popcount(digits) != size) return false;
      bool hit = false;
      for (int k = 0; k < 9; ++k) {
        if (!(pick & (1u << k))) hit |= Eliminate(unit[k], digits);
      }
      // A subset that removes nothing lets the search go on. One that does ends it for this unit,
      // since members was worked out from the old masks.
      return hit;
    });
  }
  return changed;
}

bool LogicBoard::HiddenSubsets(int size) {
  bool changed = false;
  for (const auto& unit : Tables().unitCells) {
    std::uint16_t where[9] = {};  // unit positions per digit
    std::uint16_t digits = 0;     // open digits found in 2..size cells
    int openDigits = 0;
    for (int k = 0; k < 9; ++k) {
      for (std::uint16_t m = cand_[unit[k]]; m; m &= static_cast<std::uint16_t>(m - 1)) {
        where[std::countr_zero(m)] |= static_cast<std::uint16_t>(1u << k);
      }
    }
    for (int d = 0; d < 9; ++d) {
      int n = std::popcount(where[d]);
      // Counts the digits that still have a place; the comparison adds 0 or 1.
      openDigits += n > 0;
      if (n >= 2 && n <= size) digits |= static_cast<std::uint16_t>(1u << d);
    }
    // The subset would take in all open digits, leaving no other candidate to remove.
    if (openDigits <= size) continue;
    changed |= ForEachSubset(digits, size, [&](std::uint16_t pick) {
      std::uint16_t cells = 0;
      for (int d = 0; d < 9; ++d) {
        if (pick & (1u << d)) cells |= where[d];
      }
      if (std::popcount(cells) != size) return false;
      bool hit = false;
      for (int k = 0; k < 9; ++k) {
        // The roles are swapped against the naked case: the chosen cells lose the other digits. If
        // 4 and 7 fit only in the same two cells, one holding {1,4,7} loses the 1.
        if (cells & (1u << k)) hit |= Eliminate(unit[k], static_cast<std::uint16_t>(kAllDigits & ~pick));
      }
      return hit;
    });
  }
  return changed;
}

bool LogicBoard::Fish(int size) {
  bool changed = false;
  for (int d = 1; d <= 9; ++d) {
    // Both directions run, as a pattern based on rows removes from columns and the other way
    // round.
    changed |= FishOneWay(size, d, true);
    changed |= FishOneWay(size, d, false);
  }
  return changed;
}

// Base lines are rows (or columns); when `size` of them hold the digit only in
// `size` cover lines between them, the digit leaves the cover lines elsewhere.
bool LogicBoard::FishOneWay(int size, int digit, bool rowsAsBase) {
  std::uint16_t bit = DigitBit(digit);
  std::uint16_t spots[9] = {};
  std::uint16_t bases = 0;
  for (int line = 0; line < 9; ++line) {
    for (int k = 0; k < 9; ++k) {
      // Swapping the factors transposes the grid, so one body serves rows and columns.
      int cell = rowsAsBase ? line * 9 + k : k * 9 + line;
      if (cand_[cell] & bit) spots[line] |= static_cast<std::uint16_t>(1u << k);
    }
    int n = std::popcount(spots[line]);
    if (n >= 2 && n <= size) bases |= static_cast<std::uint16_t>(1u << line);
  }
  return ForEachSubset(bases, size, [&](std::uint16_t pick) {
    std::uint16_t cover = 0;
    for (int line = 0; line < 9; ++line) {
      if (pick & (1u << line)) cover |= spots[line];
    }
    // Two rows with the digit only in columns 3 and 7 cover two columns, an X-wing: the digit
    // leaves both columns in the other rows. A base line may hold fewer spots than size, as long
    // as the union fits.
    if (std::popcount(cover) != size) return false;
    bool hit = false;
    for (int line = 0; line < 9; ++line) {
      if (pick & (1u << line)) continue;
      for (int k = 0; k < 9; ++k) {
        if (!(cover & (1u << k))) continue;
        hit |= Eliminate(rowsAsBase ? line * 9 + k : k * 9 + line, bit);
      }
    }
    return hit;
  });
}

Technique SolveLogically(LogicBoard& board, Technique cap) {
  Technique hardest = Technique::None;
  // Each productive round removes at least one candidate, so this ends.
  for (int round = 0; round <= kCells * 9 && !board.Broken() && !board.Solved(); ++round) {
    bool progressed = false;
    for (Technique t : kOrder) {
      if (t > cap) break;
      if (board.Apply(t)) {
        if (t > hardest) hardest = t;
        progressed = true;
        // Back to the simplest technique after each success, so a harder one is used, and raises
        // hardest, only where all easier ones are stuck.
        break;
      }
    }
    if (!progressed) break;
  }
  return hardest;
}

Grade GradePuzzle(const Grid& puzzle, Technique cap) {
  Grade grade;
  LogicBoard board(puzzle);
  grade.hardest = SolveLogically(board, cap);
  grade.solved = board.Solved();
  // Beyond is claimed only when the whole list was allowed and got stuck without a contradiction.
  // Under a lower cap an unsolved puzzle keeps the hardest technique used, and LevelOfGrade gives
  // it -1.
  if (!grade.solved && !board.Broken() && cap >= Technique::Jellyfish) grade.hardest = Technique::Beyond;
  return grade;
}

int LevelOfGrade(const Grade& grade) {
  if (!grade.solved) return grade.hardest == Technique::Beyond ? 5 : -1;
  switch (grade.hardest) {
    case Technique::None:
    case Technique::NakedSingle:
    case Technique::HiddenSingle:
      return 0;
    case Technique::LockedCandidates:
      return 1;
    case Technique::NakedPair:
    case Technique::HiddenPair:
      return 2;
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
      return 3;
    case Technique::XWing:
    case Technique::Swordfish:
      return 4;
    default:
      // Puzzles solved with a quad or a jellyfish belong to no level, so GeneratePuzzle does not
      // accept them.
      return -1;
  }
}

Technique LevelCap(int level) {
  // Each entry is the hardest technique LevelOfGrade accepts for that level: level 2 ends at
  // HiddenPair, level 4 at Swordfish. The two must be changed together.
  constexpr Technique caps[] = {Technique::HiddenSingle, Technique::LockedCandidates, Technique::HiddenPair,
                                Technique::HiddenTriple, Technique::Swordfish,        Technique::Beyond};
  return level >= 0 && level < 6 ? caps[level] : Technique::None;
}

}  // namespace sudokugen
