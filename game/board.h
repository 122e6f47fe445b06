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
  std::uint8_t Shade = 0;  // which of the two cell tiles

  bool operator==(const TCell&) const = default;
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

  bool operator==(const TBoard&) const = default;
};

// The board module's variables at their program-start values.
struct TBoardVars {
  TBoard Board;
  std::uint8_t MaxIndex = 0;    // 8 for 9x9, 3 for 4x4
  std::uint8_t Level = 0;       // 0..5, shown as 1..6
  std::uint8_t ShownLevel = 0;  // the level the main and high-score pages show

  bool PuzzleSolved = false;
  bool NewRecord = false;
  bool SolvedAnim = false;
  std::uint32_t SolvedTimer = 0;

  std::uint8_t HintCounter = 0;  // the hint allowance
  bool HelpOn = false;           // hints allowed in this game

  bool operator==(const TBoardVars&) const = default;
};

extern TBoardVars BoardVars;

inline TBoard& Board = BoardVars.Board;
inline std::uint8_t& MaxIndex = BoardVars.MaxIndex;
inline std::uint8_t& Level = BoardVars.Level;
inline std::uint8_t& ShownLevel = BoardVars.ShownLevel;
inline bool& PuzzleSolved = BoardVars.PuzzleSolved;
inline bool& NewRecord = BoardVars.NewRecord;
inline bool& SolvedAnim = BoardVars.SolvedAnim;
inline std::uint32_t& SolvedTimer = BoardVars.SolvedTimer;
inline std::uint8_t& HintCounter = BoardVars.HintCounter;
inline bool& HelpOn = BoardVars.HelpOn;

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
