// New games: the choice of puzzle, the disguise and its random draws, free
// clues, restarts, and puzzle files that must be refused.
#include "game/puzzles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "platform/errors.h"
#include "tests/game/game_fixture.h"

using namespace game;
using namespace gamecore_test;

namespace {

// The generator state after `draws` steps from `seed`.
std::uint32_t Advanced(std::uint32_t seed, int draws) {
  // Each draw moves the generator on by one step, so comparing RandSeed with this result counts
  // the draws exactly: one too many or too few ends in another state.
  for (int i = 0; i < draws; ++i) seed = platform::NextRandState(seed);
  return seed;
}

// Where cell (x, y) of the board came from in the fixture, for each way the
// grid can be turned or mirrored (y grows downwards).
using SourceOf = std::function<std::pair<int, int>(int x, int y)>;
// These are all eight symmetries of a square. No test expects the two transpositions; they are
// listed so that a turn wrongly combined with a mirror is reported by name.
const std::map<std::string, SourceOf>& Transforms() {
  static const std::map<std::string, SourceOf> all{
      {"identity",
       [](int x, int y) {
         return std::pair{x, y};
       }},
      {"quarter clockwise",
       [](int x, int y) {
         // The top-left corner goes to the top right: board cell (8, 0) comes from (0, 0).
         return std::pair{y, 8 - x};
       }},
      {"half turn",
       [](int x, int y) {
         return std::pair{8 - x, 8 - y};
       }},
      {"quarter counter-clockwise",
       [](int x, int y) {
         // The top-left corner goes to the bottom left: board cell (0, 8) comes from (0, 0).
         return std::pair{8 - y, x};
       }},
      {"rows reversed",
       [](int x, int y) {
         return std::pair{x, 8 - y};
       }},
      {"columns reversed",
       [](int x, int y) {
         return std::pair{8 - x, y};
       }},
      {"transposed",
       [](int x, int y) {
         return std::pair{y, x};
       }},
      {"anti-transposed",
       [](int x, int y) {
         return std::pair{8 - y, 8 - x};
       }},
  };
  return all;
}

// True when the board is the fixture moved by `source`, with its digits
// relabelled by one permutation and its clues (file clues only) kept.
bool IsFixtureMovedBy(const SourceOf& source) {
  // relabel maps each fixture digit to its digit on the board; used holds the board digits already
  // taken, so that no two fixture digits share one.
  std::map<int, int> relabel;
  std::set<int> used;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      auto [sx, sy] = source(x, y);
      const TCell& cell = Board.Cells[x][y];
      // The sign of a solution marks a clue. A free clue would fail here, so this check suits only
      // boards that were given none.
      if ((cell.Solution < 0) != FixtureClue(sx, sy)) return false;
      const int from = FixtureDigit(sx, sy);
      const int to = std::abs(cell.Solution);
      // emplace keeps the pair from the first cell with this digit, and every later cell has to
      // agree with it.
      auto [it, added] = relabel.emplace(from, to);
      if (it->second != to) return false;
      if (added && !used.insert(to).second) return false;
    }
  }
  return true;
}

// The names of the transforms that explain the board; exactly one for a fixture disguise.
std::vector<std::string> DisguiseSeen() {
  // Returning every match, not just the first, makes a failure show whether no transform fits or
  // more than one does.
  std::vector<std::string> seen;
  for (const auto& [name, source] : Transforms()) {
    if (IsFixtureMovedBy(source)) seen.push_back(name);
  }
  return seen;
}

// Each digit once in every row, column and box; clues shown, other cells empty.
void ExpectValidStartingBoard() {
  for (int i = 0; i < 9; ++i) {
    std::set<int> row, column, box;
    for (int j = 0; j < 9; ++j) {
      row.insert(std::abs(Board.Cells[j][i].Solution));
      column.insert(std::abs(Board.Cells[i][j].Solution));
      // i picks the box and j the cell in it, both counted by rows: i = 5, j = 7 is cell (7, 5).
      // The sign is dropped because it only marks clues.
      box.insert(std::abs(Board.Cells[(i % 3) * 3 + j % 3][(i / 3) * 3 + j / 3].Solution));
    }
    EXPECT_EQ(row.size(), 9u) << "row " << i;
    EXPECT_EQ(column.size(), 9u) << "column " << i;
    EXPECT_EQ(box.size(), 9u) << "box " << i;
  }
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const TCell& cell = Board.Cells[x][y];
      // Given and Value must both follow from the signed solution: -5 is a clue that shows 5,
      // while 5 is an open cell showing 0.
      EXPECT_EQ(cell.Given, cell.Solution < 0 ? 1 : 0);
      EXPECT_EQ(cell.Value, cell.Solution < 0 ? -cell.Solution : 0);
    }
  }
}

// Given is 1 or 0, so the sum is the number of clues. Going by MaxIndex makes it work for the 4x4
// board too.
int GivenCount() {
  int n = 0;
  for (int x = 0; x <= MaxIndex; ++x) {
    for (int y = 0; y <= MaxIndex; ++y) n += Board.Cells[x][y].Given;
  }
  return n;
}

class PuzzlesTest : public GameCoreTest {
 protected:
  void LoadFixtureIntoBoard() {
    auto lines = FixturePuzzleLines();
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x)
        Board.Cells[x][y].Solution = static_cast<std::int8_t>(platform::StrToInt(lines[1 + y * 9 + x]));
    }
  }
};

// Seed 1, level 0, no puzzle before: puzzle 001, a quarter turn counter-clockwise
// with the digits relabelled 1..9 -> 7 3 2 8 6 1 9 4 5, then ten free clues.
TEST_F(PuzzlesTest, ASeededNewGameGivesOneExactBoard) {
  WritePuzzle("001", FixturePuzzleLines());
  Level = 0;
  // The running clock, the menu state and the mark are leftovers that NewGame must clear away.
  PlayTimeMs = 5000;
  GameState = GameInMenu;
  Board.Cells[2][2].Marks[4] = 1;
  platform::RandSeed = 1;
  NewGame("");

  // Rows from the top, with clues negative. A change in the order or number of the random draws
  // breaks this board even when the new one is just as valid.
  const std::vector<int> golden{
      -5, 2,  1,  7, -8, -9, 3,  6,  -4,  //
      4,  -3, 6,  5, 2,  -1, 7,  8,  9,   //
      -9, 7,  8,  4, -3, -6, -5, 2,  -1,  //
      -1, -5, 2,  9, -7, -8, 4,  3,  6,   //
      -6, 4,  3,  1, -5, 2,  9,  7,  -8,  //
      8,  -9, 7,  6, 4,  -3, 1,  5,  2,   //
      -2, -1, -5, 8, -9, 7,  6,  -4, -3,  //
      3,  -6, 4,  2, 1,  -5, -8, 9,  7,   //
      -7, 8,  -9, 3, -6, 4,  2,  1,  -5,  //
  };
  EXPECT_EQ(SolutionsByRow(), golden);
  EXPECT_EQ(GivenCount(), FixtureClueCount + 10);
  ExpectValidStartingBoard();
  EXPECT_EQ(PuzzleName, "001");
  // The number drawn becomes the file name, filled up with zeros to three digits.
  EXPECT_EQ(PuzzleNumber, 1);
  EXPECT_EQ(levelsDrawn, std::vector<int>{0});
  EXPECT_EQ(Board.Cells[2][2].Marks[4], 0);
  EXPECT_EQ(PlayTimeMs, 0u);
  EXPECT_EQ(GameState, GamePlaying);
  EXPECT_EQ(HintCounter, 4);
  // 1 number + 3 disguise + 9 permutation + 10 free-clue draws.
  EXPECT_EQ(platform::RandSeed, Advanced(1, 23));
}

TEST_F(PuzzlesTest, EveryTransformKeepsTheSolutionValidAndTheCluesClues) {
  struct Case {
    std::uint8_t rotation;
    bool mirrorX, mirrorY;
    const char* expected;
  };
  // rotation counts quarter turns clockwise, so 3 is one quarter counter-clockwise.
  const Case cases[] = {
      {1, false, false, "quarter clockwise"},
      {2, false, false, "half turn"},
      {3, false, false, "quarter counter-clockwise"},
      {0, false, true, "rows reversed"},
      {0, true, false, "columns reversed"},
      // Requests never combine: a turn wins over both mirrors, MirrorY over MirrorX.
      {2, true, true, "half turn"},
      {1, true, false, "quarter clockwise"},
      {3, false, true, "quarter counter-clockwise"},
      {0, true, true, "rows reversed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // ScrambleBoard changes the board in place, so every case needs the untouched fixture again.
    LoadFixtureIntoBoard();
    platform::RandSeed = 99;
    ScrambleBoard(c.mirrorX, c.mirrorY, c.rotation);
    EXPECT_EQ(DisguiseSeen(), std::vector<std::string>{c.expected});
    EXPECT_EQ(GivenCount(), FixtureClueCount);
    ExpectValidStartingBoard();
    // The disguise is passed in here, which leaves the nine draws of the digit permutation.
    EXPECT_EQ(platform::RandSeed, Advanced(99, 9));  // Random(9), Random(8) .. Random(1)
  }
}

TEST_F(PuzzlesTest, TheDisguiseIsDrawnUntilItAsksForSomething) {
  struct Case {
    std::uint32_t seed;
    int draws;  // disguise and permutation draws
    const char* expected;
    const char* why;
  };
  // An attempt takes three draws: the turn, MirrorX and MirrorY. A mirror is asked for below 50,
  // which the first two seeds pin down: 50 asks for nothing and 49 does. Seed 97 needs two
  // attempts, hence 6 draws, and the 9 of the permutation follow.
  const Case cases[] = {
      {97, 6 + 9, "rows reversed", "first attempt 0, 50, 98 asks nothing and is repeated: 0, 95, 43"},
      {737, 3 + 9, "columns reversed", "0, 49, 57: only MirrorX"},
      {4, 3 + 9, "rows reversed", "0, 35, 22: both mirrors, MirrorY wins"},
  };
  // A named puzzle draws no number, so the first draw after the seed already belongs to the
  // disguise.
  WritePuzzle("Named", FixturePuzzleLines());
  Level = 2;  // no free clues
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    platform::RandSeed = c.seed;
    NewGame("Named");
    EXPECT_EQ(DisguiseSeen(), std::vector<std::string>{c.expected});
    EXPECT_EQ(platform::RandSeed, Advanced(c.seed, c.draws));
  }
}

TEST_F(PuzzlesTest, ARandomChoiceAvoidsTheLastRandomPuzzleOnly) {
  // 007 exists as well, so taking the last puzzle again would load it and show up as number 7
  // instead of ending in the fallback.
  for (const char* name : {"004", "007", "011"}) WritePuzzle(name, FixturePuzzleLines());
  Level = 0;
  PuzzleNumber = 7;
  platform::RandSeed = 11;  // Random(20) gives 6 (puzzle 7), then 3
  NewGame("");
  EXPECT_EQ(PuzzleNumber, 4);
  EXPECT_EQ(PuzzleName, "004");

  PuzzleNumber = 120;  // a level-3 puzzle: the first level-0 draw is taken
  platform::RandSeed = 2024;
  NewGame("");
  EXPECT_EQ(PuzzleNumber, 11);
  EXPECT_EQ(PuzzleName, "011");
}

TEST_F(PuzzlesTest, ANamedPuzzleKeepsTheNumberAndPlaysOnTheLevelInForce) {
  WritePuzzle("Default", FixturePuzzleLines());
  PuzzleNumber = 42;
  // The free clues depend on the level: level 0 gives ten, level 1 five and level 2 none. This
  // test needs the five of the start level.
  ASSERT_EQ(Level, 1);
  NewGame("Default");
  EXPECT_EQ(PuzzleNumber, 42);
  EXPECT_EQ(PuzzleName, "Default");
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(GivenCount(), FixtureClueCount + 5);
}

TEST_F(PuzzlesTest, AMissingPuzzleFallsBackToTheFirstOnLevelZero) {
  WritePuzzle("001", FixturePuzzleLines());
  // No file exists for a level 4 puzzle. The fallback changes the level along with the puzzle, so
  // level 0 is what gets drawn and what sets the ten free clues.
  Level = 4;
  NewGame("");
  EXPECT_EQ(PuzzleName, "001");
  EXPECT_EQ(Level, 0);
  EXPECT_EQ(levelsDrawn, std::vector<int>{0});
  EXPECT_EQ(GivenCount(), FixtureClueCount + 10);
}

TEST_F(PuzzlesTest, FreeCluesStopWhenTheBoardIsFull) {
  auto lines = FixturePuzzleLines();
  for (int i = 1; i <= 81; ++i) {
    if (i != 5 && i != 40 && i != 81 && lines[i][0] != '-') lines[i] = "-" + lines[i];
  }
  WritePuzzle("Full", lines);
  Level = 0;
  NewGame("Full");
  EXPECT_EQ(GivenCount(), 81);
  ExpectValidStartingBoard();
}

TEST_F(PuzzlesTest, AFourByFourPuzzleSetsTheBoardSize) {
  // Rows 1 2 3 4 / 3 4 1 2 / 2 1 4 3 / 4 3 2 1, the first row given.
  testing_support::WriteCodedLines(PuzzleFileName("Small", 8), {"3", "-1", "-2", "-3", "-4", "3", "4", "1", "2", "2",
                                                                "1", "4", "3", "4", "3", "2", "1"});
  // Level 3 adds no free clues, so the four of the file are all there are.
  Level = 3;
  NewGame("Small");
  EXPECT_EQ(MaxIndex, 3);
  EXPECT_EQ(GivenCount(), 4);
  for (int i = 0; i < 4; ++i) {
    std::set<int> row, column;
    for (int j = 0; j < 4; ++j) {
      row.insert(std::abs(Board.Cells[j][i].Solution));
      column.insert(std::abs(Board.Cells[i][j].Solution));
    }
    // Comparing with 1 to 4, not just counting, catches a relabelling that uses digits too large
    // for this board.
    EXPECT_EQ(row, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(column, (std::set<int>{1, 2, 3, 4}));
  }
}

TEST_F(PuzzlesTest, RestartKeepsThePuzzleAndStartsAfresh) {
  WritePuzzle("001", FixturePuzzleLines());
  Level = 0;
  NewGame("001");
  const auto solutions = SolutionsByRow();
  const int givens = GivenCount();
  // Makes the board look finished: every cell carries a mark and every open cell holds its
  // solution, which the restart has to remove without touching the clues.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      TCell& cell = Board.Cells[x][y];
      cell.Marks[1] = 1;
      if (!cell.Given) cell.Value = static_cast<std::int8_t>(std::abs(cell.Solution));
    }
  }
  PuzzleSolved = NewRecord = SolvedAnim = true;
  PlayTimeMs = 123456;
  HintCounter = 0;
  GameState = GameInMenu;

  RestartBoard();
  // Equal solutions mean the restart neither loads nor disguises the puzzle anew.
  EXPECT_EQ(SolutionsByRow(), solutions);
  EXPECT_EQ(GivenCount(), givens);  // the free clues stay
  ExpectValidStartingBoard();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) EXPECT_EQ(Board.Cells[x][y].Marks[1], 0);
  }
  EXPECT_FALSE(PuzzleSolved || NewRecord || SolvedAnim);
  EXPECT_EQ(PlayTimeMs, 0u);
  EXPECT_EQ(HintCounter, 4);
  EXPECT_EQ(GameState, GamePlaying);
}

TEST_F(PuzzlesTest, AMalformedPuzzleIsRefusedWithTheGameInPlayUnchanged) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::string message;
  };
  const std::string range =
      "Fehler bei Bereichspr\xFC"
      "fung";
  const Case cases[] = {
      {"not a number", [](auto& l) { l[5] = "abc"; }, "'abc' ist kein g\xFCltiger Integerwert"},
      {"a trailing blank", [](auto& l) { l[0] = "8 "; }, "'8 ' ist kein g\xFCltiger Integerwert"},
      {"too few lines", [](auto& l) { l.resize(50); },
       "Listenindex \xFC"
       "berschreitet das Maximum (50)"},
      {"an empty file", [](auto& l) { l.clear(); },
       "Listenindex \xFC"
       "berschreitet das Maximum (0)"},
      {"size above 255", [](auto& l) { l[0] = "300"; }, range},
      {"size 9", [](auto& l) { l[0] = "9"; }, range},
      {"size 5", [](auto& l) { l[0] = "5"; }, range},
      {"digit 0", [](auto& l) { l[81] = "0"; }, range},
      {"digit 10", [](auto& l) { l[30] = "-10"; }, range},
      {"cell above 127", [](auto& l) { l[2] = "200"; }, range},
      {"digit 5 on a 4x4 board",
       [](auto& l) {
         // 17 lines are a complete 4x4 file, so the digit 5 is the one thing out of range.
         l.assign(17, "1");
         l[0] = "3";
         l[16] = "5";
       },
       range},
  };
  WritePuzzle("Start", FixturePuzzleLines());
  Level = 3;
  PuzzleNumber = 99;
  NewGame("Start");
  // The mark shows whether a refused file disturbs the player's notes, which the solutions alone
  // would not reveal.
  Board.Cells[0][0].Marks[2] = 1;
  const auto solutions = SolutionsByRow();
  // Starting the good puzzle has already drawn the level once.
  levelsDrawn.clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = FixturePuzzleLines();
    c.damage(lines);
    WritePuzzle("Bad", lines);
    try {
      NewGame("Bad");
      ADD_FAILURE() << "accepted";
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    // Solutions, marks, size, level, name and number all belong to the game in play, so a file
    // must prove good before any of them is replaced.
    EXPECT_EQ(SolutionsByRow(), solutions);
    EXPECT_EQ(Board.Cells[0][0].Marks[2], 1);
    EXPECT_EQ(MaxIndex, 8);
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(PuzzleName, "Start");
    EXPECT_EQ(PuzzleNumber, 99);
    EXPECT_TRUE(levelsDrawn.empty());
  }
}

TEST_F(PuzzlesTest, NoFallbackPuzzleEitherIsAnOpenErrorWithNothingChanged) {
  Level = 4;
  PuzzleNumber = 190;
  PuzzleName = "190";
  try {
    NewGame("");
    ADD_FAILURE() << "no error";
  } catch (const platform::EFOpenError& e) {
    // The message names 001 although 190 was the last puzzle, so it comes from the fallback. The
    // level must still be 4 afterwards: it may drop to 0 only once the fallback has loaded.
    EXPECT_EQ(e.what(), std::string("Datei SUDOKUS\\001.G8 kann nicht ge\xF6"
                                    "ffnet werden"));
  }
  EXPECT_EQ(Level, 4);
  EXPECT_EQ(PuzzleName, "190");
  EXPECT_EQ(PuzzleNumber, 190);

  Level = 6;  // only a damaged saved game could bring it: no puzzles for it
  EXPECT_THROW(NewGame(""), platform::ERangeError);
}

}  // namespace
