#pragma once
// Puzzle files and new games: a puzzle is chosen (at random within the level,
// or by name), read from its coded file in SUDOKUS\, disguised by relabelling
// its digits and turning or mirroring the grid, and started afresh.
#include <array>
#include <cstdint>
#include <string>

#include "platform/stringlist.h"

namespace game {

// The puzzle module's variables at their program-start values.
struct TPuzzlesVars {
  // The number of the puzzle last chosen at random; the next random choice avoids it.
  std::uint16_t PuzzleNumber = 0;
  // The name of the puzzle file the game in play came from (at most 255 characters).
  std::string PuzzleName;

  bool operator==(const TPuzzlesVars&) const = default;
};

extern TPuzzlesVars PuzzlesVars;

inline std::uint16_t& PuzzleNumber = PuzzlesVars.PuzzleNumber;
inline std::string& PuzzleName = PuzzlesVars.PuzzleName;

// A puzzle file as read: the board's last index and every cell's signed
// solution (negative for a clue), [column x][row y].
struct TPuzzle {
  std::uint8_t MaxIndex = 0;
  std::array<std::array<std::int8_t, 9>, 9> Solution{};
};

// "SUDOKUS\" + name + ".G" + maxIndex.
std::string PuzzleFileName(const std::string& name, int maxIndex);

// Reads the lines of a puzzle file, checking all of them: the size must be 3
// or 8 and every cell a digit of the board, signed. Raises the run-time's
// conversion, range or list-index error for the first line that is not.
TPuzzle ParsePuzzle(const platform::TStringList& lines);

// Empty name: a random numbered puzzle of Level; otherwise the named one. A
// missing file gives puzzle "001" on level 0. A file that cannot be read or is
// malformed raises its error with the game in play unchanged.
void NewGame(const std::string& name);

// Relabels the digits by a random permutation and applies one transformation:
// a turn by `rotation` quarters clockwise (1..3), else MirrorY (rows reversed),
// else MirrorX (columns reversed). Then clues and values follow the signs.
void ScrambleBoard(bool mirrorX, bool mirrorY, std::uint8_t rotation);

// Clears the entries and every pencil mark, keeps the clues, and starts the
// clock and the game afresh.
void RestartBoard();

void ResetPuzzlesState();

}  // namespace game
