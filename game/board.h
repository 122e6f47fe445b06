#pragma once
// The board record and its rules: the one Board with its geometry, input mode,
// hit-test results and 9x9 cells; the board size MaxIndex; the levels; the
// solved-state flags; and the operations every other part of the game uses.
#include <array>
#include <cstdint>

namespace game {

struct TCell {
  std::array<std::uint8_t, 10> Marks{};  // [1..9]: digit k pencil-marked; [0] unused
  std::uint8_t Covered = 0;
  std::uint8_t Given = 0;    // 1 for a clue
  std::int8_t Value = 0;     // 0 empty, +d digit d, -d digit d flagged as a duplicate
  std::int8_t Solution = 0;  // the solution digit, negative for a clue
  std::uint8_t Spare = 0;
  std::uint8_t Shade = 0;    // which of the two cell tiles
};

struct TBoard {
  std::uint8_t CursorMoved = 0;
  std::uint8_t DigitMoved = 0;
  bool PickerInput = false;  // digits chosen with the popup picker
  bool PickerOpen = false;
  std::uint16_t BoardPixels = 0;
  std::uint8_t OriginX = 0, OriginY = 0;
  std::uint8_t PickerOffsetX = 0, PickerOffsetY = 0;
  std::uint8_t CellSize = 0;
  std::uint8_t CandidateSize = 0;
  std::uint8_t PickerTileSize = 0;
  std::uint16_t PickerWidth = 0, PickerHeight = 0;
  std::int8_t CursorX = 0, CursorY = 0;
  std::int8_t PrevCursorX = 0, PrevCursorY = 0;
  std::int8_t CursorDigit = 0;
  std::int16_t CursorOffX = 0, CursorOffY = 0;
  TCell Cells[9][9]{};  // [column x][row y]
};

extern TBoard Board;
extern std::uint8_t MaxIndex;    // 8 for 9x9, 3 for 4x4
extern std::uint8_t Level;       // 0..5, shown as 1..6
extern std::uint8_t ShownLevel;  // the level the main and high-score pages show

extern bool PuzzleSolved;
extern bool NewRecord;
extern bool SolvedAnim;
extern std::uint32_t SolvedTimer;

extern std::uint8_t HintCounter;  // the hint allowance
extern bool HelpOn;               // hints allowed in this game

// The box size: 2 on a 4x4 board, else 3.
inline int BoxSize() { return MaxIndex == 3 ? 2 : 3; }

// The cell (x, y), raising ERangeError for an index outside the 9x9 array.
TCell& CellAt(int x, int y);

void InitBoard();
void ClearBoard();
void RecalcBoard();
bool CheckSolved(bool recordScore);

// Puts the board module back to its program-start state (tests).
void ResetBoardState();

}  // namespace game
