/*
 * Keeps the one board and its rules: clearing and shading it, flagging repeated digits and testing
 * for a finished puzzle. The flags depend on Level and MaxIndex as well as the digits, so
 * RecalcBoard has to run again after a change to one of these; it also redraws the cells.
 */
#include "game/board.h"

#include <cstdlib>

#include "game/hiscores.h"
#include "game/seams.h"
#include "platform/errors.h"

namespace game {

TBoardVars BoardVars;

TCell& CellAt(int x, int y) {
  if (x < 0 || x > 8 || y < 0 || y > 8) throw platform::ERangeError();
  return Board.Cells[x][y];
}

void InitBoard() {
  GameSeams.CreateSkinBitmaps();
  Level = 1;
  HintCounter = 4;
  MaxIndex = 8;
  HelpOn = true;
}

// Solution is not cleared, so a caller that starts another puzzle must write it itself.
void ClearBoard() {
  const int n = MaxIndex;
  for (int x = 0; x <= n; ++x) {
    for (int y = 0; y <= n; ++y) {
      TCell& cell = CellAt(x, y);
      for (int k = 1; k <= n + 1; ++k) cell.Marks[static_cast<std::size_t>(k)] = 0;
    }
  }
  if (n == 3 || n == 8) {
    const int g = BoxSize();
    const int boxes = (n + 1) / g;
    for (int by = 0; by < boxes; ++by) {
      for (int bx = 0; bx < boxes; ++bx) {
        // 4x4 starts its checkerboard on shade 0, 9x9 on shade 1.
        std::uint8_t shade = (n == 3) ? ((bx + by) % 2) : ((bx + by + 1) % 2);
        for (int x = bx * g; x < bx * g + g; ++x) {
          for (int y = by * g; y < by * g + g; ++y) {
            TCell& cell = CellAt(x, y);
            cell.Shade = shade;
            cell.Value = 0;
            cell.Given = 0;
          }
        }
      }
    }
  }
  RecalcBoard();
}

void RecalcBoard() {
  const int n = MaxIndex;
  const int g = BoxSize();
  for (int x = 0; x <= n; ++x) {
    for (int y = 0; y <= n; ++y) {
      TCell& cell = CellAt(x, y);
      // Old flags come off first, since a digit that no longer clashes must lose its minus sign.
      cell.Value = static_cast<std::int8_t>(std::abs(cell.Value));
      cell.Covered = 0;
    }
  }
  // Counts digit k by magnitude, because an earlier unit may already have made it negative. With
  // two fives in a row, the player's becomes -5 and a clue stays 5.
  auto flagUnit = [&](int x0, int y0, int x1, int y1, int k) {
    int count = 0;
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) {
        if (std::abs(CellAt(x, y).Value) == k) ++count;
      }
    }
    if (count < 2 || Level >= 2) return;
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) {
        TCell& cell = CellAt(x, y);
        if (cell.Given == 0 && std::abs(cell.Value) == k) cell.Value = static_cast<std::int8_t>(-k);
      }
    }
  };
  for (int x = 0; x <= n; ++x) {
    for (int y = 0; y <= n; ++y) {
      for (int k = 1; k <= n + 1; ++k) {
        flagUnit(0, y, n, y, k);
        flagUnit(x, 0, x, n, k);
        // Integer division finds the box corner: x = 7 on 9x9 gives 7 / 3 * 3 = 6, so columns 6 to
        // 8.
        const int bx = (x / g) * g;
        const int by = (y / g) * g;
        flagUnit(bx, by, bx + g - 1, by + g - 1, k);
      }
    }
  }
  for (int x = 0; x <= n; ++x) {
    for (int y = 0; y <= n; ++y) {
      GameSeams.DrawCells(x, y, x, y);
    }
  }
}

bool CheckSolved(bool recordScore) {
  bool result = true;
  for (int x = 0; x <= MaxIndex; ++x) {
    for (int y = 0; y <= MaxIndex; ++y) {
      const TCell& cell = CellAt(x, y);
      // Signs are dropped because a minus means a duplicate in Value but a clue in Solution.
      if (std::abs(cell.Value) != std::abs(cell.Solution)) result = false;
    }
  }
  if (result) {
    PuzzleSolved = true;
    SolvedTimer = 0;
    if (recordScore) NewRecord = InsertHiScore();
  }
  return result;
}

void ResetBoardState() { BoardVars = {}; }

}  // namespace game
