// The board rules: shading, duplicate flags and the solved test.
#include "game/board.h"

#include <gtest/gtest.h>

#include "datafiles/globals.h"
#include "game/hiscores.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/errors.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/test_seams.h"

using namespace game;

namespace {

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBoardState();
    testing_support::WireQuietly(GameSeams);
    // Set after WireQuietly, which would otherwise replace it. Each call must name a single cell,
    // so drawn counts redrawn cells.
    GameSeams.DrawCells = [this](int x1, int y1, int x2, int y2) {
      EXPECT_EQ(x1, x2);
      EXPECT_EQ(y1, y2);
      ++drawn;
    };
    InitBoard();
    ClearBoard();
    // Drops whatever InitBoard and ClearBoard drew, so a test counts its own redraws alone.
    drawn = 0;
  }
  // The DrawCells lambda holds this, so it must be gone before the fixture is destroyed.
  void TearDown() override { testing_support::Unwire(GameSeams); }

  // Gives all 81 cells matching Solution and Value, whatever MaxIndex is. Tests then spoil single
  // cells.
  void FillSolved() {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        Board.Cells[x][y].Solution = static_cast<std::int8_t>(testing_support::FixtureSolutionDigit(x, y));
        Board.Cells[x][y].Value = static_cast<std::int8_t>(testing_support::FixtureSolutionDigit(x, y));
      }
    }
  }

  int drawn = 0;
};

TEST_F(BoardTest, InitSetsDefaultsAndKeepsInputMode) {
  ResetBoardState();
  Board.PickerInput = true;
  InitBoard();
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(HintCounter, 4);
  EXPECT_EQ(MaxIndex, 8);
  EXPECT_TRUE(HelpOn);
  EXPECT_TRUE(Board.PickerInput);
}

// The two sizes shade in opposite order. On 9x9 the top left box has shade 1 and cell (4,1) has 0,
// as 4 / 3 + 1 / 3 is 1; on 4x4 the top left box has 0 and cell (2,0) has 1. ClearBoard works
// within the current size and keeps solutions.
TEST_F(BoardTest, ShadesTheBoxesOfBothSizes) {
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      EXPECT_EQ(Board.Cells[x][y].Shade, ((x / 3 + y / 3) % 2 == 0) ? 1 : 0) << x << "," << y;
    }
  }
  MaxIndex = 3;
  Board.Cells[5][5].Value = 7;  // outside the 4x4 board: left alone
  Board.Cells[0][0].Solution = 3;
  ClearBoard();
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Board.Cells[x][y].Shade, (x / 2 + y / 2) % 2) << x << "," << y;
  }
  EXPECT_EQ(Board.Cells[5][5].Value, 7);
  EXPECT_EQ(Board.Cells[0][0].Solution, 3);
}

TEST_F(BoardTest, RecalcRedrawsEveryCellOneByOne) {
  RecalcBoard();
  EXPECT_EQ(drawn, 81);
  MaxIndex = 3;
  drawn = 0;
  RecalcBoard();
  EXPECT_EQ(drawn, 16);
}

// One pair of equal digits and the values expected after RecalcBoard. A flagged duplicate is
// stored as the negative digit, so -5 is a flagged 5.
struct DuplicateCase {
  const char* what;
  int level;
  int ax, ay, bx, by;  // two cells holding the same digit
  bool bIsClue;
  int expectA, expectB;
};

// Cells (3,3) and (5,5) share a box because 3 / 3 and 5 / 3 are both 1. A clue makes the player's
// cell a duplicate but is not flagged itself, hence -5 against 5. From level 2 on the digits stay
// positive.
TEST_F(BoardTest, FlagsDuplicatesOnTheTwoEasiestLevelsOnly) {
  const DuplicateCase cases[] = {
      {"row, level 0", 0, 0, 4, 7, 4, false, -5, -5},
      {"column, level 1", 1, 2, 0, 2, 8, false, -5, -5},
      {"box, level 1", 1, 3, 3, 5, 5, false, -5, -5},
      {"clue in the box, level 0", 0, 0, 0, 1, 1, true, -5, 5},
      {"row, level 2", 2, 0, 4, 7, 4, false, 5, 5},
      {"row, level 5", 5, 0, 4, 7, 4, false, 5, 5},
      {"no shared unit, level 0", 0, 0, 0, 4, 4, false, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearBoard();
    Level = static_cast<std::uint8_t>(c.level);
    Board.Cells[c.ax][c.ay].Value = 5;
    Board.Cells[c.bx][c.by].Value = 5;
    Board.Cells[c.bx][c.by].Given = c.bIsClue ? 1 : 0;
    RecalcBoard();
    EXPECT_EQ(Board.Cells[c.ax][c.ay].Value, c.expectA);
    EXPECT_EQ(Board.Cells[c.bx][c.by].Value, c.expectB);
  }
}

TEST_F(BoardTest, ClearingOneDuplicateUnflagsTheOther) {
  Level = 0;
  Board.Cells[0][0].Value = 3;
  Board.Cells[8][0].Value = 3;
  RecalcBoard();
  // Without a flag here, the check for 3 after the recalculation would pass without proving
  // anything.
  ASSERT_EQ(Board.Cells[8][0].Value, -3);
  Board.Cells[0][0].Value = 0;
  RecalcBoard();
  EXPECT_EQ(Board.Cells[8][0].Value, 3);
  // Flags vanish when the same board is recalculated on a harder level.
  Board.Cells[0][0].Value = 3;
  // Still on level 0, this flags both cells again, so that the recalculation on level 2 has flags
  // to remove.
  RecalcBoard();
  Level = 2;
  RecalcBoard();
  EXPECT_EQ(Board.Cells[0][0].Value, 3);
  EXPECT_EQ(Board.Cells[8][0].Value, 3);
}

// Cells (2,2) and (3,3) share a box, as 2 / 2 and 3 / 2 are both 1. The two fives also share one,
// so they would turn negative if 5 were counted.
TEST_F(BoardTest, FourByFourUsesTwoByTwoBoxesAndDigitsToFour) {
  MaxIndex = 3;
  Level = 0;
  ClearBoard();
  Board.Cells[0][0].Value = 4;
  Board.Cells[1][1].Value = 4;  // same 2x2 box
  Board.Cells[2][2].Value = 2;
  Board.Cells[3][3].Value = 2;  // same box
  Board.Cells[0][3].Value = 5;
  Board.Cells[1][2].Value = 5;  // digit 5 is not on a 4x4 board: never counted
  Board.Cells[1][3].Value = 3;
  Board.Cells[2][1].Value = 3;  // different rows, columns and boxes
  RecalcBoard();
  EXPECT_EQ(Board.Cells[0][0].Value, -4);
  EXPECT_EQ(Board.Cells[1][1].Value, -4);
  EXPECT_EQ(Board.Cells[3][3].Value, -2);
  EXPECT_EQ(Board.Cells[0][3].Value, 5);
  EXPECT_EQ(Board.Cells[1][2].Value, 5);
  EXPECT_EQ(Board.Cells[1][3].Value, 3);
}

TEST_F(BoardTest, CheckSolvedNeedsEveryCellAndFilesOnlyWhenAsked) {
  ResetHiScoresState();
  ResetGameState();
  datafiles::PlayerName = "Ann";
  PlayTimeMs = 65000;
  const platform::TStringList untouched = HiScores;
  FillSolved();
  Board.Cells[4][4].Value = 0;
  // A value other than 0 shows that a failed check leaves the timer alone, while a solved board
  // sets it to 0.
  SolvedTimer = 55;
  EXPECT_FALSE(CheckSolved(true));
  EXPECT_FALSE(PuzzleSolved);
  EXPECT_EQ(SolvedTimer, 55u);
  EXPECT_EQ(HiScores, untouched);

  FillSolved();
  // Signs carry the clue and flag marks, so the solved test has to compare digits without them:
  // both negated cells still count as right.
  Board.Cells[0][0].Solution = static_cast<std::int8_t>(-Board.Cells[0][0].Solution);  // a clue
  Board.Cells[1][0].Value = static_cast<std::int8_t>(-Board.Cells[1][0].Value);        // a flag
  EXPECT_TRUE(CheckSolved(false));
  EXPECT_TRUE(PuzzleSolved);
  EXPECT_EQ(SolvedTimer, 0u);
  EXPECT_FALSE(NewRecord);
  EXPECT_EQ(HiScores, untouched);

  // The time goes into the list of the level in play.
  EXPECT_TRUE(CheckSolved(true));
  // 65000 ms is 65 seconds, or 00:01:05. Level is 1 after SetUp, and its first place is index 10;
  // the slower 70000 ms lands behind it at index 11.
  EXPECT_TRUE(NewRecord);
  EXPECT_EQ(HiScores[10], "00:01:05 - Ann");
  // A slower solve on the same level takes place 2: no record.
  PlayTimeMs = 70000;
  EXPECT_TRUE(CheckSolved(true));
  EXPECT_FALSE(NewRecord);
  EXPECT_EQ(HiScores[11], "00:01:10 - Ann");
  // The player name and the score list are global, so they are reset to keep them out of later
  // tests.
  datafiles::ResetGlobals();
  ResetHiScoresState();
}

TEST_F(BoardTest, ABoardSizeWithoutCellsIsARangeError) {
  // An index limit of 9 would mean ten cells a side; RecalcBoard must raise the game's own range
  // error instead of working on such a board.
  MaxIndex = 9;
  EXPECT_THROW(RecalcBoard(), platform::ERangeError);
}

}  // namespace
