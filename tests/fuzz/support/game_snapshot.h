#pragma once
// The game in play as the game-core readers may change it, to tell whether a
// refused file left it alone.
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/puzzles.h"
#include "game/state.h"

namespace fuzzing {

// A copy of every module a reader of a game may change: the board, the clock
// and game state, the puzzle's name and number, and the shared settings.
struct GameSnapshot {
  game::TBoardVars Board;
  game::TStateVars State;
  game::TPuzzlesVars Puzzles;
  datafiles::TGlobals Globals;

  static GameSnapshot Take() { return {game::BoardVars, game::StateVars, game::PuzzlesVars, datafiles::Globals}; }

  bool operator==(const GameSnapshot&) const = default;
};

// A fresh board of `maxIndex` with a recognisable game on it.
inline void StartKnownGame(std::uint8_t maxIndex) {
  game::ResetBoardState();
  game::ResetGameState();
  game::ResetPuzzlesState();
  game::InitBoard();
  game::MaxIndex = maxIndex;
  game::Level = 2;
  game::PuzzleName = "known";
  game::PlayTimeMs = 12345;
  game::CellAt(1, 1).Value = 1;
  game::CellAt(1, 1).Solution = -1;
  game::CellAt(1, 1).Given = 1;
  datafiles::PlayerName = "Ann";
}

// Every cell of the board holds a digit of its size as solution and no value
// beyond it; with `cluesShown`, every clue shows its solution.
inline bool BoardIsSound(bool cluesShown) {
  const int side = game::MaxIndex + 1;
  if (game::MaxIndex != 3 && game::MaxIndex != 8) return false;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const game::TCell& c = game::Board.Cells[x][y];
      const int s = c.Solution < 0 ? -c.Solution : c.Solution;
      const int v = c.Value < 0 ? -c.Value : c.Value;
      if (s < 1 || s > side || v > side) return false;
      if (cluesShown && c.Given && v != s) return false;
    }
  }
  return true;
}

}  // namespace fuzzing
