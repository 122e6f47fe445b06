/*
 * Counts solutions by depth-first search over copied board states. CountSolutions places the clues
 * through Assign, which strikes the digit from the peers and queues cells left with one candidate.
 * Run then has Propagate drain that queue and sweep for hidden singles until nothing changes, and
 * guesses while cells stay open. A false result from these steps means a contradiction and can
 * leave the State half updated, so callers drop it.
 */
#include "tools/sudokugen/solver.h"

#include <bit>

namespace sudokugen {

namespace {

struct State {
  // A placed cell keeps its digit's bit, so giving a peer the same digit would empty this mask and
  // expose the clash.
  std::uint16_t cand[kCells];
  std::uint8_t value[kCells];  // 0 while the cell is open
  int open;
};

// Cells that became single-candidate and still wait to be assigned.
struct Pending {
  std::uint8_t cells[kCells * 2];
  int size = 0;
};

class Search {
 public:
  Search(int limit, Grid* solution) : limit_(limit), solution_(solution) {}

  int count() const { return count_; }

  bool Assign(State& s, int cell, int digit, Pending& pending) {
    std::uint16_t bit = DigitBit(digit);
    if (!(s.cand[cell] & bit)) return false;
    s.cand[cell] = bit;
    s.value[cell] = static_cast<std::uint8_t>(digit);
    --s.open;
    for (std::uint8_t p : tables_.peers[cell]) {
      if (!(s.cand[p] & bit)) continue;
      std::uint16_t left = s.cand[p] & static_cast<std::uint16_t>(~bit);
      if (left == 0) return false;
      s.cand[p] = left;
      // Clearing the lowest bit leaves 0 when one candidate remains. A cell is queued at most once
      // per branch, since losing that last candidate fails above.
      if ((left & (left - 1)) == 0 && pending.size < kCells * 2) pending.cells[pending.size++] = p;
    }
    return true;
  }

  bool Drain(State& s, Pending& pending) {
    while (pending.size > 0) {
      int cell = pending.cells[--pending.size];
      // A clue or a hidden single may have filled the cell while it waited.
      if (s.value[cell] != 0) continue;
      if (!Assign(s, cell, std::countr_zero(s.cand[cell]) + 1, pending)) return false;
    }
    return true;
  }

  // One pass of hidden singles over every unit; false on a contradiction.
  bool HiddenSingles(State& s, Pending& pending, bool& changed) {
    for (const auto& unit : tables_.unitCells) {
      std::uint16_t once = 0, twice = 0, fixed = 0;
      for (std::uint8_t cell : unit) {
        std::uint16_t m = s.cand[cell];
        twice |= once & m;
        once |= m;
        if (s.value[cell]) fixed |= m;
      }
      if (once != kAllDigits) return false;
      // Keeps digits with one possible cell that are not yet placed: masks 0b011, 0b110 and 0b010
      // give once 0b111 and twice 0b010, leaving 0b101 when fixed is 0.
      std::uint16_t single = once & static_cast<std::uint16_t>(~twice) & static_cast<std::uint16_t>(~fixed);
      while (single) {
        std::uint16_t bit = single & static_cast<std::uint16_t>(-single);
        single &= static_cast<std::uint16_t>(single - 1);
        // The masks predate the assignments made in this loop. If a digit has lost its cell since,
        // nothing matches here and the next pass finds it missing from once.
        for (std::uint8_t cell : unit) {
          if (s.cand[cell] & bit) {
            if (s.value[cell]) break;  // taken meanwhile by a naked single of the same digit
            if (!Assign(s, cell, std::countr_zero(bit) + 1, pending) || !Drain(s, pending)) return false;
            changed = true;
            break;
          }
        }
      }
    }
    return true;
  }

  bool Propagate(State& s, Pending& pending) {
    if (!Drain(s, pending)) return false;
    bool changed = true;
    while (changed && s.open > 0) {
      changed = false;
      if (!HiddenSingles(s, pending, changed)) return false;
    }
    return true;
  }

  void Run(State& s, Pending& pending) {
    if (!Propagate(s, pending)) return;
    if (s.open == 0) {
      if (++count_ == 1 && solution_) {
        for (int i = 0; i < kCells; ++i) (*solution_)[i] = s.value[i];
      }
      return;
    }
    int best = -1, bestCount = 10;
    for (int i = 0; i < kCells; ++i) {
      if (s.value[i]) continue;
      int n = std::popcount(s.cand[i]);
      if (n < bestCount) {
        best = i;
        bestCount = n;
        // After propagation an open cell has at least two candidates, so no later cell can beat
        // this one.
        if (n == 2) break;
      }
    }
    std::uint16_t options = s.cand[best];
    while (options && count_ < limit_) {
      int digit = std::countr_zero(options) + 1;
      options &= static_cast<std::uint16_t>(options - 1);
      // Each guess gets its own copy, so a failed branch needs no undoing.
      State next = s;
      Pending nextPending;
      if (Assign(next, best, digit, nextPending)) Run(next, nextPending);
    }
  }

 private:
  const UnitTables& tables_ = Tables();
  int limit_;
  Grid* solution_;
  int count_ = 0;
};

}  // namespace

int CountSolutions(const Grid& puzzle, int limit, Grid* solution) {
  if (limit < 1) limit = 1;
  State s;
  for (int i = 0; i < kCells; ++i) {
    s.cand[i] = kAllDigits;
    s.value[i] = 0;
  }
  s.open = kCells;
  Search search(limit, solution);
  Pending pending;
  for (int i = 0; i < kCells; ++i) {
    int d = puzzle[i];
    if (d == 0) continue;
    if (d > 9 || s.value[i] || !search.Assign(s, i, d, pending)) return 0;
  }
  search.Run(s, pending);
  return search.count();
}

}  // namespace sudokugen
