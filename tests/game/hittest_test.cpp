// The pointer hit test on the geometry of the "Green" set: origin (30, 30),
// 60-pixel cells, 20-pixel candidate squares, 40-pixel picker tiles.
#include "game/hittest.h"

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/errors.h"
#include "tests/support/green_board.h"
#include "tests/support/test_seams.h"

using namespace game;

namespace {

// The board starts at pixel 30 and its 9 cells of 60 end at 569; the plain coordinates in the
// tests below rely on these numbers.
constexpr int kOrigin = testing_support::kBoardOrigin;
constexpr int kCell = testing_support::kBoardCell;

// Tests place the pointer through MousePos, call UpdateCursor and read the outcome from the cursor
// fields of Board and from LastCursorMove.
class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is global and tests change it, for example MaxIndex in the 4x4 test, so every test
    // begins with the resets and then sets its own geometry.
    ResetBoardState();
    ResetHitTestState();
    ResetGameState();
    testing_support::WireQuietly(GameSeams);
    InitBoard();
    Board.OriginX = kOrigin;
    Board.OriginY = kOrigin;
    Board.CellSize = kCell;
    Board.CandidateSize = testing_support::kCandidateSquare;
    Board.PickerTileSize = 40;
    Board.BoardPixels = kCell * 9;
  }
  static void PointAt(int x, int y) { MousePos = TPoint{x, y}; }
  // The pointer at (ox, oy) inside cell (cx, cy).
  static void PointInCell(int cx, int cy, int ox, int oy) {
    // Offsets may be negative or reach past the cell, which the picker test uses. Cell (4, 7) with
    // offset (5, 55) is pixel (275, 505).
    PointAt(kOrigin + cx * kCell + ox, kOrigin + cy * kCell + oy);
  }
};

struct DirectCase {
  const char* where;
  int ox, oy;
  int digit;
};

TEST_F(HitTest, DirectInputGivesTheCandidateSquareUnderThePointer) {
  // The digit is column + 3 * row + 1 of the 20-pixel square: offset (45, 25) is column 2, row 1,
  // so 6.
  const DirectCase cases[] = {
      {"top-left", 5, 5, 1}, {"top-right", 55, 5, 3},   {"bottom-left", 5, 55, 7},
      {"centre", 30, 30, 5}, {"last pixel", 59, 59, 9}, {"middle row, right", 45, 25, 6},
  };
  for (const auto& c : cases) {
    PointInCell(4, 7, c.ox, c.oy);
    UpdateCursor();
    EXPECT_EQ(Board.CursorX, 4) << c.where;
    EXPECT_EQ(Board.CursorY, 7) << c.where;
    EXPECT_EQ(Board.CursorDigit, c.digit) << c.where;
    EXPECT_EQ(Board.CursorOffX, c.ox / 20) << c.where;
    EXPECT_EQ(Board.CursorOffY, c.oy / 20) << c.where;
  }
}

TEST_F(HitTest, BoardEdgesAndOffBoard) {
  PointAt(kOrigin + 9 * kCell - 1, kOrigin + 9 * kCell - 1);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, 8);
  EXPECT_EQ(Board.CursorY, 8);
  EXPECT_EQ(Board.CursorDigit, 9);

  // Pixel 570 is the first one past the right and lower edges, and 29 the last one before the left
  // edge.
  const TPoint off[] = {{kOrigin + 9 * kCell, 100}, {100, kOrigin + 9 * kCell}, {kOrigin - 1, 100}, {100, 0}, {-5, -5}};
  for (const auto& p : off) {
    // The clock moves on in each round, so the comparison with LastCursorMove fails if a single
    // round does not restart the rest time.
    PlayTimeMs += 16;
    MousePos = p;
    UpdateCursor();
    EXPECT_EQ(Board.CursorX, -1);
    EXPECT_EQ(Board.CursorY, -1);
    EXPECT_EQ(Board.CursorDigit, 0);
    EXPECT_EQ(Board.CursorOffX, 0);
    // Every frame off the board restarts the rest time.
    EXPECT_EQ(LastCursorMove, PlayTimeMs);
  }
}

TEST_F(HitTest, RestTimeRestartsOnlyWhenTheCellChanges) {
  PlayTimeMs = 1000;
  PointInCell(2, 2, 10, 10);
  UpdateCursor();
  EXPECT_EQ(LastCursorMove, 1000u);
  EXPECT_EQ(Board.CursorMoved, 1);

  PlayTimeMs = 1200;
  PointInCell(2, 2, 50, 50);  // another square, same cell
  UpdateCursor();
  EXPECT_EQ(LastCursorMove, 1000u);
  EXPECT_EQ(Board.CursorMoved, 0);
  EXPECT_EQ(Board.DigitMoved, 1);
  // PrevCursorX is the cell of the update before, so it equals CursorX while the pointer stays in
  // one cell and lags behind by one update after a change.
  EXPECT_EQ(Board.PrevCursorX, 2);

  PlayTimeMs = 1300;
  PointInCell(3, 2, 10, 10);
  UpdateCursor();
  EXPECT_EQ(LastCursorMove, 1300u);
  EXPECT_EQ(Board.PrevCursorX, 2);
  EXPECT_EQ(Board.CursorX, 3);
}

TEST_F(HitTest, PickerClosedFollowsTheCellWithNoDigit) {
  Board.PickerInput = true;
  // In direct input this point would give digit 5; a closed picker has no tile to point at.
  PointInCell(6, 1, 30, 30);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, 6);
  EXPECT_EQ(Board.CursorY, 1);
  EXPECT_EQ(Board.CursorDigit, 0);
}

struct PickerCase {
  const char* where;
  int ox, oy;  // from the cell's top-left corner
  int digit;
};

TEST_F(HitTest, OpenPickerGivesTheTileAndHoldsTheCell) {
  Board.PickerInput = true;
  // This update, made while the picker is still closed, puts the cursor on the cell that the open
  // picker then holds.
  PointInCell(4, 4, 10, 10);
  UpdateCursor();
  Board.PickerOpen = true;
  // Nine 40-pixel tiles form a 120-pixel square centred on the cell, from offset -30 to 89. Offset
  // (89, -30) is column 119 / 40 = 2, row 0, so digit 3.
  const PickerCase cases[] = {
      {"hit square corner", -30, -30, 1},
      {"last pixel of the first tile", 9, 9, 1},
      {"centre", 30, 30, 5},
      {"top-right tile", 89, -30, 3},
      {"bottom-right tile", 89, 89, 9},
      {"one past the square right", 90, 0, 0},
      {"one past the square below", 0, 90, 0},
      {"left of the square", -31, 0, 0},
      {"above the square", 0, -31, 0},
  };
  for (const auto& c : cases) {
    PointInCell(4, 4, c.ox, c.oy);
    UpdateCursor();
    EXPECT_EQ(Board.CursorDigit, c.digit) << c.where;
    // Offset (89, 89) lies over cell (5, 5), yet the cursor must stay on the cell whose picker is
    // open.
    EXPECT_EQ(Board.CursorX, 4) << c.where;
    EXPECT_EQ(Board.PrevCursorX, 4) << c.where;
  }
  // Off the board the picker keeps the cursor on its cell and the rest time.
  PlayTimeMs = 5000;
  PointAt(790, 590);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, 4);
  EXPECT_EQ(Board.CursorY, 4);
  EXPECT_EQ(Board.CursorDigit, 0);
  // The clock stood at 0 when the cell was entered; a restart would have stored 5000.
  EXPECT_EQ(LastCursorMove, 0u);
}

TEST_F(HitTest, FourByFourBoardUsesATwoByTwoGrid) {
  MaxIndex = 3;
  Board.CandidateSize = 30;
  Board.PickerTileSize = 60;
  Board.BoardPixels = kCell * 4;
  // With two squares to a row the digit is column + 2 * row + 1: 45 / 30 = 1 both ways gives 4.
  // The picker square again starts at offset -30, so (35, -25) falls on column 1, row 0, digit 2.
  PointInCell(1, 1, 45, 45);
  UpdateCursor();
  EXPECT_EQ(Board.CursorDigit, 4);
  Board.PickerInput = true;
  Board.PickerOpen = true;
  PointInCell(1, 1, 35, -25);
  UpdateCursor();
  EXPECT_EQ(Board.CursorDigit, 2);
}

TEST_F(HitTest, StripsOutsideTheGridGiveNoDigit) {
  // A 64-pixel cell leaves a 4-pixel strip after three 20-pixel squares.
  Board.CellSize = 64;
  Board.BoardPixels = 64 * 9;
  // Offset 62 / 20 gives column 3, which does not exist. Without a check it would pass for digit
  // 4, the first square of the next row.
  PointAt(kOrigin + 62, kOrigin + 10);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, 0);
  EXPECT_EQ(Board.CursorDigit, 0);
}

TEST_F(HitTest, DirectInputWithAPickerLeftOpenFollowsThePointer) {
  Board.PickerOpen = true;  // opened in picker input, then the mode was switched
  PointInCell(7, 3, 30, 30);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, 7);
  EXPECT_EQ(Board.CursorY, 3);
  EXPECT_EQ(Board.CursorDigit, 5);
}

TEST_F(HitTest, NoSetLoadedMeansNothingIsHovered) {
  // The default board drops the geometry from SetUp, under which (100, 100) was in cell (1, 1).
  Board = TBoard{};
  PointAt(100, 100);
  UpdateCursor();
  EXPECT_EQ(Board.CursorX, -1);
  EXPECT_EQ(Board.CursorDigit, 0);
}

TEST_F(HitTest, ZeroCandidateSizeIsAnErrorNotACrash) {
  // The pointer is on a valid cell, so finding the square would divide by zero, which is undefined
  // in C++; it has to surface as a platform::Error instead.
  Board.CandidateSize = 0;
  PointInCell(0, 0, 5, 5);
  EXPECT_THROW(UpdateCursor(), platform::Error);
}

}  // namespace
