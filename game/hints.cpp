#include "game/hints.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "datafiles/globals.h"
#include "game/board.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/errors.h"
#include "platform/random.h"

namespace game {

namespace {

struct CellPos {
  int x, y;
};

bool IsWrong(const TCell& cell) { return cell.Value != 0 && std::abs(cell.Value) != std::abs(cell.Solution); }

int MarkCount(const TCell& cell) {
  int m = 0;
  for (int k = 1; k <= 9; ++k) m += cell.Marks[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
  return m;
}

// Cells are scanned row by row from the top, each row from left to right.
std::vector<CellPos> WrongCells() {
  std::vector<CellPos> found;
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) {
      if (IsWrong(CellAt(x, y))) found.push_back({x, y});
    }
  }
  return found;
}

// The empty cells with the board's smallest number of pencil marks.
std::vector<CellPos> LeastMarkedEmptyCells() {
  std::vector<CellPos> found;
  int fewest = 10;  // above any count
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) {
      const TCell& cell = CellAt(x, y);
      if (cell.Value != 0) continue;
      const int m = MarkCount(cell);
      if (m < fewest) {
        fewest = m;
        found.clear();
      }
      if (m == fewest) found.push_back({x, y});
    }
  }
  return found;
}

const CellPos& DrawOne(const std::vector<CellPos>& cells) {
  return cells[platform::Random(static_cast<std::uint32_t>(cells.size()))];
}

// The player's hint pays before it looks at the board; false when refused.
bool PayForHint() {
  if (!HelpOn || PuzzleSolved || HintCounter == 0) return false;
  const std::uint64_t timed = std::uint64_t{PlayTimeMs} + HintPenaltyMs(Level);
  if (timed > std::numeric_limits<std::uint32_t>::max()) throw platform::ERangeError();
  if (HintCounter > 4) --HintCounter;  // 4 itself is never lowered: unlimited hints
  PlayTimeMs = static_cast<std::uint32_t>(timed);
  return true;
}

void RepairOneCell(bool free) {
  std::vector<CellPos> wrong = WrongCells();
  if (!wrong.empty()) {
    const CellPos& pos = DrawOne(wrong);
    TCell& cell = CellAt(pos.x, pos.y);
    cell.Value = static_cast<std::int8_t>(std::abs(cell.Solution));  // marks stay
    RecalcBoard();
    return;
  }
  std::vector<CellPos> empty = LeastMarkedEmptyCells();
  if (empty.empty()) return;
  const CellPos& pos = DrawOne(empty);
  TCell& cell = CellAt(pos.x, pos.y);
  cell.Value = static_cast<std::int8_t>(std::abs(cell.Solution));
  if (free) {
    cell.Solution = static_cast<std::int8_t>(-cell.Value);  // negative marks a clue
    cell.Given = 1;
  }
  for (int k = 1; k <= 9; ++k) cell.Marks[static_cast<std::size_t>(k)] = 0;
  RecalcBoard();
}

void PlayIfSoundOn(int slot) {
  if (datafiles::SoundOn) GameSeams.PlaySample(slot);
}

}  // namespace

void GiveHint(bool free) {
  if (!free && !PayForHint()) return;
  RepairOneCell(free);
  if (free) return;
  CheckSolved(true);
  if (PuzzleSolved) {
    SolvedAnim = true;
    PlayIfSoundOn(NewRecord ? SoundHiScore : SoundSolved);
  } else {
    PlayIfSoundOn(SoundHelp);
  }
}

}  // namespace game
