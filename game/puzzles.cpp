/*
 * Turns a coded puzzle file into a game in play. NewGame picks the file, parses it into a separate
 * TPuzzle, and only then writes the shared board, scrambles it, adds the free clues and ends in
 * RestartBoard. A cell's sign carries its clue status through all of this: a negative solution
 * gives a shown clue, a positive one an empty cell. The random steps all use the platform's
 * generator, so their order decides what a given sequence of draws produces.
 */
#include "game/puzzles.h"

#include <cstdlib>

#include "datafiles/encrypt.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/strings.h"

namespace game {

TPuzzlesVars PuzzlesVars;

namespace {

// The numbered puzzles of each level: the first number and how many.
struct TLevelPuzzles {
  std::uint16_t First;
  std::uint16_t Count;
};
constexpr TLevelPuzzles LevelPuzzles[] = {{1, 20}, {21, 30}, {51, 30}, {81, 100}, {181, 40}, {221, 20}};

// A random puzzle of Level other than the one chosen last.
std::uint16_t DrawPuzzleNumber() {
  if (Level >= std::size(LevelPuzzles)) throw platform::ERangeError();  // no puzzles for it
  const TLevelPuzzles& range = LevelPuzzles[Level];
  const std::uint16_t old = PuzzleNumber;
  std::uint16_t number;
  // An old number from another level, or the 0 of program start, rules nothing out. Every level
  // has at least 20 puzzles, so a different number can be drawn.
  do {
    number = static_cast<std::uint16_t>(platform::Random(range.Count) + range.First);
  } while (number == old);
  return number;
}

// Pads by cutting the last three characters: 7 becomes "0007", then "007"; 181 becomes "000181",
// then "181".
std::string ThreeDigits(std::uint16_t number) {
  std::string text = "000" + platform::IntToStr(number);
  return text.substr(text.size() - 3);
}

// A cell line: a digit of the board, negative for a clue.
std::int8_t ReadCell(const platform::TStringList& lines, int line, int side) {
  const auto v = platform::RangeChecked<std::int8_t>(platform::StrToInt(lines[line]));
  if (v == 0 || std::abs(v) > side) throw platform::ERangeError();
  return v;
}

int FreeClueCount() {
  if (Level == 0) return 10;
  if (Level == 1) return 5;
  return 0;
}

// Draws the disguise until it asks for something: three draws per attempt.
void DrawDisguise(bool& mirrorX, bool& mirrorY, std::uint8_t& rotation) {
  rotation = 0;
  mirrorX = mirrorY = false;
  // No turn and no mirror would leave the layout as filed, so that result is drawn again. A mirror
  // drawn together with a turn is accepted here but has no effect in ScrambleBoard.
  while (rotation == 0 && !mirrorX && !mirrorY) {
    rotation = static_cast<std::uint8_t>(platform::Random(4));
    mirrorX = platform::Random(100) < 50;
    mirrorY = platform::Random(100) < 50;
  }
}

}  // namespace

// The suffix is the last index, not the side: "001" on a 9x9 board gives SUDOKUS\001.G8.
std::string PuzzleFileName(const std::string& name, int maxIndex) {
  return "SUDOKUS\\" + name + ".G" + platform::IntToStr(maxIndex);
}

TPuzzle ParsePuzzle(const platform::TStringList& lines) {
  TPuzzle puzzle;
  const auto m = platform::RangeChecked<std::uint8_t>(platform::StrToInt(lines[0]));
  // Only these two sizes have boxes, shading and pictures.
  if (m != 3 && m != 8) throw platform::ERangeError();
  puzzle.MaxIndex = m;
  const int side = m + 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) puzzle.Solution[x][y] = ReadCell(lines, 1 + y * side + x, side);
  }
  return puzzle;
}

void NewGame(const std::string& name) {
  std::string chosen = name;
  std::uint16_t number = PuzzleNumber;
  std::uint8_t level = Level;
  if (chosen.empty()) {
    number = DrawPuzzleNumber();
    chosen = ThreeDigits(number);
  }
  std::string fileName = PuzzleFileName(chosen, MaxIndex);
  if (!platform::FileExists(fileName)) {
    chosen = "001";
    level = 0;
    fileName = PuzzleFileName(chosen, MaxIndex);
  }
  platform::TStringList lines;
  datafiles::LoadCodedStrings(fileName, datafiles::CodeDecode, datafiles::FileKey, lines);
  const TPuzzle puzzle = ParsePuzzle(lines);

  // The whole file is good: only now does the game in play change.
  PuzzleNumber = number;
  PuzzleName = chosen.substr(0, platform::NameFieldLength);
  Level = level;
  ClearBoard();
  MaxIndex = puzzle.MaxIndex;
  for (int y = 0; y <= MaxIndex; ++y) {
    for (int x = 0; x <= MaxIndex; ++x) {
      TCell& cell = CellAt(x, y);
      const std::int8_t v = puzzle.Solution[x][y];
      cell.Solution = v;
      cell.Given = v < 0 ? 1 : 0;
      cell.Value = static_cast<std::int8_t>(v < 0 ? -v : 0);
    }
  }
  bool mirrorX, mirrorY;
  std::uint8_t rotation;
  DrawDisguise(mirrorX, mirrorY, rotation);
  GameSeams.DrawLevel();
  ScrambleBoard(mirrorX, mirrorY, rotation);
  // At this point no entry is wrong and no cell has marks, so each free hint picks among all the
  // empty cells. It sets Given, which is why RestartBoard keeps the digit.
  for (int i = FreeClueCount(); i > 0; --i) GiveHint(true);
  RestartBoard();
}

void ScrambleBoard(bool mirrorX, bool mirrorY, std::uint8_t rotation) {
  const int m = MaxIndex;
  const int side = m + 1;
  // A copy is needed because the cells are overwritten below while their old contents are still
  // being read.
  std::int8_t t[9][9];
  for (int x = 0; x <= m; ++x) {
    for (int y = 0; y <= m; ++y) t[x][y] = CellAt(x, y).Solution;
  }

  // Each step takes one of the digits left and closes the gap with the last.
  const auto digits = static_cast<std::size_t>(side);
  std::array<int, 10> left{}, q{};
  for (std::size_t k = 1; k <= digits; ++k) left[k] = static_cast<int>(k);
  // Builds the permutation q. On 4x4, draws of 1, 2, 0, 0 take 2 (4 fills its gap), then 3, then 1
  // (4 moves up again), then 4: so 1 becomes 2, 2 becomes 3, 3 becomes 1 and 4 stays.
  for (std::size_t i = 0; i < digits; ++i) {
    const std::size_t r = std::size_t{platform::Random(static_cast<std::uint32_t>(digits - i))} + 1;
    q[i + 1] = left[r];
    left[r] = left[digits - i];
  }
  for (int x = 0; x <= m; ++x) {
    for (int y = 0; y <= m; ++y) {
      const int d = std::abs(t[x][y]);
      // Checked before d indexes q, since entry 0 and those above side hold no new digit.
      if (d < 1 || d > side) throw platform::ERangeError();
      const int relabelled = q[static_cast<std::size_t>(d)];
      // The sign goes over to the new digit, or the clue would be lost.
      t[x][y] = static_cast<std::int8_t>(t[x][y] < 0 ? -relabelled : relabelled);
    }
  }

  // One transformation only: a turn before the mirrors, MirrorY before MirrorX.
  for (int x = 0; x <= m; ++x) {
    for (int y = 0; y <= m; ++y) {
      std::int8_t v = t[x][y];
      if (rotation == 1) {
        // With m = 8, the new cell (8, 0) reads the old (0, 0): the top left corner moves to the
        // top right.
        v = t[y][m - x];
      } else if (rotation == 2) {
        v = t[m - x][m - y];
      } else if (rotation == 3) {
        v = t[m - y][x];
      } else if (rotation == 0 && mirrorY) {
        v = t[x][m - y];
      } else if (rotation == 0 && mirrorX) {
        v = t[m - x][y];
      }
      TCell& cell = CellAt(x, y);
      cell.Solution = v;
      cell.Given = v < 0 ? 1 : 0;
      cell.Value = static_cast<std::int8_t>(v < 0 ? -v : 0);
    }
  }
}

void RestartBoard() {
  for (int x = 0; x <= MaxIndex; ++x) {
    for (int y = 0; y <= MaxIndex; ++y) {
      TCell& cell = CellAt(x, y);
      for (int k = 1; k <= MaxIndex + 1; ++k) cell.Marks[static_cast<std::size_t>(k)] = 0;
      if (cell.Given == 0) cell.Value = 0;
    }
  }
  // Follows the clearing, so that flags and drawing reflect the clues alone.
  RecalcBoard();
  // PayForHint does not lower a count of 4; HelpOn is untouched and still decides whether hints
  // are granted.
  HintCounter = 4;
  PlayTimeMs = 0;
  GameState = GamePlaying;
  PuzzleSolved = false;
  NewRecord = false;
  SolvedAnim = false;
}

void ResetPuzzlesState() { PuzzlesVars = {}; }

}  // namespace game
