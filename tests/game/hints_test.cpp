// Hints: which cell a hint repairs, what it costs, when it is refused, and the
// free clues of a new game.
#include "game/hints.h"

#include <gtest/gtest.h>

#include "game/soundslots.h"
#include "tests/game/game_fixture.h"

using namespace game;
using namespace gamecore_test;

namespace {

// A seed whose first Random(n) draw is r.
std::uint32_t SeedGiving(std::uint32_t n, std::uint32_t r) {
  for (std::uint32_t seed = 1;; ++seed) {
    if ((std::uint64_t{n} * platform::NextRandState(seed)) >> 32 == r) return seed;
  }
}

class HintsTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    datafiles::SoundOn = true;
    datafiles::PlayerName = "Eve";
    Level = 2;
    // Every cell filled with its solution: tests empty or spoil the cells they need.
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        Board.Cells[x][y].Solution = static_cast<std::int8_t>(FixtureDigit(x, y));
        Board.Cells[x][y].Value = static_cast<std::int8_t>(FixtureDigit(x, y));
      }
    }
  }
  static TCell& At(int x, int y) { return Board.Cells[x][y]; }
  static void Spoil(int x, int y) { At(x, y).Value = static_cast<std::int8_t>(FixtureDigit(x, y) % 9 + 1); }
  static bool Right(int x, int y) { return At(x, y).Value == FixtureDigit(x, y); }
};

TEST_F(HintsTest, RefusedHintsChangeNothing) {
  struct Case {
    const char* what;
    bool helpOn, solved;
    std::uint8_t counter;
  };
  const Case cases[] = {
      {"hints off", false, false, 4},
      {"puzzle solved", true, true, 4},
      {"no hints left", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    At(3, 3).Value = 0;
    HelpOn = c.helpOn;
    PuzzleSolved = c.solved;
    HintCounter = c.counter;
    PlayTimeMs = 1000;
    GiveHint(false);
    EXPECT_EQ(At(3, 3).Value, 0);
    EXPECT_EQ(PlayTimeMs, 1000u);
    EXPECT_EQ(HintCounter, c.counter);
    EXPECT_TRUE(sounds.empty());
  }
}

TEST_F(HintsTest, ThePenaltyGrowsWithTheLevel) {
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Level = static_cast<std::uint8_t>(level);
    At(0, 0).Value = 0;
    At(8, 8).Value = 0;
    PlayTimeMs = 7;
    sounds.clear();
    GiveHint(false);
    EXPECT_EQ(PlayTimeMs, 7u + 120000u * (level + 1));
    EXPECT_EQ(HintCounter, 4);  // never lowered from 4
    EXPECT_EQ(sounds, std::vector<int>{SoundHelp});
    EXPECT_FALSE(PuzzleSolved);
  }
  EXPECT_EQ(HintPenaltyMs(3), 480000u);
}

TEST_F(HintsTest, AWrongEntryIsCorrectedBeforeAnyEmptyCellIsFilled) {
  for (int x = 0; x < 9; ++x) At(x, 6).Value = 0;
  Spoil(4, 2);
  At(4, 2).Marks[7] = 1;
  GiveHint(false);
  EXPECT_TRUE(Right(4, 2));
  EXPECT_EQ(At(4, 2).Marks[7], 1);  // a corrected cell keeps its marks
  for (int x = 0; x < 9; ++x) EXPECT_EQ(At(x, 6).Value, 0);
}

TEST_F(HintsTest, TheDrawCountsWrongEntriesRowByRow) {
  // Wrong entries in the first, fifth and ninth row; the ninth-row one stands
  // leftmost, so a column-first scan would pick another.
  struct Case {
    std::uint32_t draw;
    int x, y;
  };
  for (const Case& c : {Case{0, 5, 0}, Case{1, 3, 4}, Case{2, 0, 8}}) {
    SCOPED_TRACE(c.draw);
    Spoil(5, 0);
    Spoil(3, 4);
    Spoil(0, 8);
    platform::RandSeed = SeedGiving(3, c.draw);
    GiveHint(false);
    EXPECT_TRUE(Right(c.x, c.y));
    int stillWrong = 0;
    for (auto [x, y] : {std::pair{5, 0}, std::pair{3, 4}, std::pair{0, 8}}) stillWrong += Right(x, y) ? 0 : 1;
    EXPECT_EQ(stillWrong, 2);
  }
}

TEST_F(HintsTest, AFlaggedDuplicateIsWrongOnlyWhenItIsNotItsSolution) {
  Level = 0;
  // (1, 0) gets the digit of (0, 0): the two are flagged against each other.
  At(1, 0).Value = static_cast<std::int8_t>(FixtureDigit(0, 0));
  RecalcBoard();
  ASSERT_LT(At(0, 0).Value, 0);
  ASSERT_LT(At(1, 0).Value, 0);
  GiveHint(false);
  EXPECT_EQ(At(1, 0).Value, FixtureDigit(1, 0));
  EXPECT_EQ(At(0, 0).Value, FixtureDigit(0, 0));
}

TEST_F(HintsTest, EmptyCellsWithTheFewestMarksAreTheCandidates) {
  auto empty = [](int x, int y, int marks) {
    At(x, y).Value = 0;
    for (int k = 1; k <= marks; ++k) At(x, y).Marks[k] = 1;
  };
  // Unmarked cells win: (6, 1) and (2, 5); the second is drawn.
  empty(6, 1, 0);
  empty(1, 3, 2);
  empty(2, 5, 0);
  empty(8, 7, 3);
  platform::RandSeed = SeedGiving(2, 1);
  GiveHint(false);
  EXPECT_TRUE(Right(2, 5));
  EXPECT_EQ(At(6, 1).Value, 0);

  // All marked: the two-mark cells (1, 3) and (4, 8); the first is drawn and
  // loses every mark.
  At(6, 1).Marks[9] = At(6, 1).Marks[8] = At(6, 1).Marks[7] = 1;
  empty(4, 8, 2);
  platform::RandSeed = SeedGiving(2, 0);
  GiveHint(false);
  EXPECT_TRUE(Right(1, 3));
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(At(1, 3).Marks[k], 0);
  EXPECT_EQ(At(4, 8).Value, 0);
  EXPECT_EQ(At(8, 7).Value, 0);
}

TEST_F(HintsTest, TheHintThatFillsTheLastCellSolvesAndFilesTheTimeWithItsPenalty) {
  At(7, 7).Value = 0;
  PlayTimeMs = 61000;
  GiveHint(false);
  EXPECT_TRUE(PuzzleSolved);
  EXPECT_TRUE(SolvedAnim);
  EXPECT_TRUE(NewRecord);
  EXPECT_EQ(sounds, std::vector<int>{SoundHiScore});
  EXPECT_EQ(HiScores[20], "00:07:01 - Eve");  // 61 s + 6 minutes on level 2

  // A solve that is not the best time of its level plays "Solved".
  RestartBoard();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) At(x, y).Value = static_cast<std::int8_t>(FixtureDigit(x, y));
  }
  At(0, 4).Value = 0;
  PlayTimeMs = 600000;
  sounds.clear();
  GiveHint(false);
  EXPECT_TRUE(PuzzleSolved);
  EXPECT_FALSE(NewRecord);
  EXPECT_EQ(sounds, std::vector<int>{SoundSolved});
  EXPECT_EQ(HiScores[21], "00:16:00 - Eve");
}

TEST_F(HintsTest, ACompleteBoardNotYetFoundSolvedStillPaysThenSolves) {
  PlayTimeMs = 0;
  datafiles::SoundOn = false;
  GiveHint(false);
  EXPECT_EQ(PlayTimeMs, 360000u);
  EXPECT_TRUE(PuzzleSolved);
  EXPECT_TRUE(SolvedAnim);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(HintsTest, ARestoredCounterCountsDownToFourOrRefusesAtZero) {
  for (int x = 0; x < 9; ++x) At(x, 0).Value = 0;
  HintCounter = 6;
  GiveHint(false);
  EXPECT_EQ(HintCounter, 5);
  GiveHint(false);
  EXPECT_EQ(HintCounter, 4);
  GiveHint(false);
  EXPECT_EQ(HintCounter, 4);

  HintCounter = 0;
  const std::uint32_t before = PlayTimeMs;
  GiveHint(false);
  EXPECT_EQ(PlayTimeMs, before);
  RestartBoard();
  EXPECT_EQ(HintCounter, 4);
}

TEST_F(HintsTest, AFreeClueCostsNothingAndStaysAClue) {
  At(2, 3).Value = 0;
  At(2, 3).Marks[1] = 1;
  PlayTimeMs = 500;
  GiveHint(true);
  EXPECT_EQ(At(2, 3).Value, FixtureDigit(2, 3));
  EXPECT_EQ(At(2, 3).Solution, -FixtureDigit(2, 3));
  EXPECT_EQ(At(2, 3).Given, 1);
  EXPECT_EQ(At(2, 3).Marks[1], 0);
  EXPECT_EQ(PlayTimeMs, 500u);
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(PuzzleSolved);  // no solved test, even on the last empty cell
  RestartBoard();
  EXPECT_EQ(At(2, 3).Value, FixtureDigit(2, 3));
  EXPECT_EQ(At(2, 4).Value, 0);
}

TEST_F(HintsTest, APenaltyBeyondTheClockIsARangeErrorWithNothingPaid) {
  At(0, 0).Value = 0;
  HintCounter = 9;
  PlayTimeMs = 0xFFFFFFF0u;
  EXPECT_THROW(GiveHint(false), platform::ERangeError);
  EXPECT_EQ(HintCounter, 9);
  EXPECT_EQ(PlayTimeMs, 0xFFFFFFF0u);
  EXPECT_EQ(At(0, 0).Value, 0);
}

}  // namespace
