#include "game/hittest.h"

#include "game/board.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/errors.h"

namespace game {

THitTestVars HitTestVars;

namespace {

// The picker's hit square is a fixed 120 x 120 pixels from its corner.
constexpr int kPickerHitSize = 120;

int DivChecked(int value, int divisor) {
  // A background set with too small a cell would divide by zero here.
  if (divisor == 0) throw platform::Error("Division durch Null");
  return value / divisor;
}

void ClearDigit() {
  Board.CursorOffX = 0;
  Board.CursorOffY = 0;
  Board.CursorDigit = 0;
}

// Finds the hovered cell; false when the pointer is off the board.
bool FindCell(int dx, int dy) {
  if (dx < 0 || dx >= Board.BoardPixels || dy < 0 || dy >= Board.BoardPixels) {
    Board.CursorX = -1;
    Board.CursorY = -1;
    ClearDigit();
    LastCursorMove = PlayTimeMs;
    return false;
  }
  const auto x = platform::RangeChecked<std::int8_t>(DivChecked(dx, Board.CellSize));
  const auto y = platform::RangeChecked<std::int8_t>(DivChecked(dy, Board.CellSize));
  if (x != Board.CursorX || y != Board.CursorY) {
    LastCursorMove = PlayTimeMs;
    Board.CursorMoved = 1;
  } else {
    Board.CursorMoved = 0;
  }
  Board.CursorX = x;
  Board.CursorY = y;
  return true;
}

// A square in column i, row j of the G x G grid; strips left over where the
// set's sizes do not cover the area exactly count as no square.
std::int8_t DigitOf(int i, int j, int g) {
  if (i < 0 || j < 0 || i >= g || j >= g) return 0;
  return platform::RangeChecked<std::int8_t>(j * g + i + 1);
}

void FindCandidate(int dx, int dy, int g) {
  const int offX = DivChecked(dx - Board.CursorX * Board.CellSize, Board.CandidateSize);
  const int offY = DivChecked(dy - Board.CursorY * Board.CellSize, Board.CandidateSize);
  Board.CursorOffX = platform::RangeChecked<std::int16_t>(offX);
  Board.CursorOffY = platform::RangeChecked<std::int16_t>(offY);
  Board.CursorDigit = DigitOf(offX, offY, g);
}

void FindPickerTile(int dx, int dy, int g) {
  const int offX = dx - Board.CursorX * Board.CellSize + Board.CellSize / 2;
  const int offY = dy - Board.CursorY * Board.CellSize + Board.CellSize / 2;
  if (offX < 0 || offX >= kPickerHitSize || offY < 0 || offY >= kPickerHitSize) {
    ClearDigit();
    return;
  }
  Board.CursorOffX = platform::RangeChecked<std::int16_t>(offX);
  Board.CursorOffY = platform::RangeChecked<std::int16_t>(offY);
  Board.CursorDigit = DigitOf(DivChecked(offX, Board.PickerTileSize), DivChecked(offY, Board.PickerTileSize), g);
}

}  // namespace

void UpdateCursor() {
  Board.PrevCursorX = Board.CursorX;
  Board.PrevCursorY = Board.CursorY;
  const int dx = MousePos.X - Board.OriginX;
  const int dy = MousePos.Y - Board.OriginY;
  // An open picker holds the cursor on its cell. In direct input (the mode was
  // switched while it was open) the cursor follows the pointer again.
  const bool pickerShown = Board.PickerOpen && Board.PickerInput;
  if (!pickerShown && !FindCell(dx, dy)) return;
  const std::int8_t oldDigit = Board.CursorDigit;
  const int g = BoxSize();
  if (!Board.PickerInput) {
    FindCandidate(dx, dy, g);
  } else if (Board.PickerOpen) {
    FindPickerTile(dx, dy, g);
  } else {
    ClearDigit();
  }
  Board.DigitMoved = Board.CursorDigit != oldDigit ? 1 : 0;
}

void ResetHitTestState() { HitTestVars = {}; }

}  // namespace game
