// Saved games: the file's layout, save then load, and files that must be
// refused with the game in play untouched.
#include "game/savedgame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/hints.h"
#include "game/soundslots.h"
#include "platform/errors.h"
#include "tests/game/game_fixture.h"

using namespace game;
using namespace gamecore_test;

namespace {

// Everything a saved game holds or a load may change.
struct Snapshot {
  // Take fills these fields by position, so their order must match its initialiser list. A field
  // added in the middle needs its value at the same place there.
  int level, maxIndex;
  std::uint32_t playTime;
  int hintCounter;
  bool helpOn, spare, solved, newRecord;
  std::string player, puzzleName;
  int puzzleNumber;
  std::vector<int> cells;  // per cell: solution, value, given, marks 1..9

  static Snapshot Take() {
    Snapshot s{Level,        MaxIndex,     PlayTimeMs,
               HintCounter,  HelpOn,       datafiles::SpareOption,
               PuzzleSolved, NewRecord,    datafiles::PlayerName,
               PuzzleName,   PuzzleNumber, {}};
    // Reads the full 9 by 9 array whatever MaxIndex is, so a change outside a smaller board shows
    // up too.
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        const TCell& c = Board.Cells[x][y];
        s.cells.insert(s.cells.end(), {c.Solution, c.Value, c.Given});
        // Marks is indexed by digit, so element 0 is skipped.
        s.cells.insert(s.cells.end(), c.Marks.begin() + 1, c.Marks.end());
      }
    }
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

class SavedGameTest : public GameCoreTest {
 protected:
  // A game in play on the fixture puzzle, with entries, marks and odd settings.
  void StartGame() {
    WritePuzzle("123", FixturePuzzleLines());
    Level = 4;
    NewGame("123");
    PuzzleNumber = 123;
    for (int x = 0; x < 9; ++x) {
      TCell& cell = Board.Cells[x][x];
      // Clues keep their value and the other diagonal cells get the right digit. A solution may be
      // stored negative, hence abs.
      if (!cell.Given) cell.Value = static_cast<std::int8_t>(std::abs(cell.Solution));
    }
    Board.Cells[1][0].Marks[1] = Board.Cells[1][0].Marks[9] = 1;
    Board.Cells[8][8].Marks[5] = 1;
    RecalcBoard();
    PlayTimeMs = 3000000000u;  // beyond the signed range
    HintCounter = 6;
    HelpOn = false;
    // A name with a one-byte umlaut, which must reach the file and come back as that same byte.
    datafiles::PlayerName = "J\xF6rg";
    datafiles::SpareOption = true;
  }
  // Puts the program-start game back, as the start-up has it before a load.
  static void FreshStart() {
    ResetBoardState();
    ResetGameState();
    ResetPuzzlesState();
    datafiles::PlayerName.clear();
    datafiles::SpareOption = false;
    InitBoard();
    ClearBoard();
  }
  // The digit in the extension is MaxIndex: 8 for the 9 by 9 board, 3 for the 4 by 4 one.
  static std::vector<std::string> SavedLines() { return testing_support::ReadCodedLines("SAVED\\Temp.G8"); }
};

TEST_F(SavedGameTest, ANineByNineSaveHasTheDocumentedLines) {
  StartGame();
  std::filesystem::remove_all("SAVED");
  SaveGame("Temp");  // creates the missing folder
  const auto lines = SavedLines();
  ASSERT_EQ(lines.size(), 991u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
            (std::vector<std::string>{"4", "8", "3000000000", "6", "0", "J\xF6rg", "123", "-1", "123"}));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.begin() + 19), std::vector<std::string>(10, "-"));
  EXPECT_EQ(lines[19], platform::IntToStr(Board.Cells[0][0].Solution));
  EXPECT_EQ(lines[27], platform::IntToStr(Board.Cells[8][0].Solution));
  EXPECT_EQ(lines[28], platform::IntToStr(Board.Cells[0][1].Solution));
  EXPECT_EQ(lines[100], platform::IntToStr(Board.Cells[0][0].Value));
  EXPECT_EQ(lines[101], Board.Cells[0][0].Given ? "-1" : "0");
  const int top = 100 + 11;  // the block of cell (1, 0)
  EXPECT_EQ(lines[top + 2], "-1");
  EXPECT_EQ(lines[top + 3], "0");
  EXPECT_EQ(lines[top + 10], "-1");
  EXPECT_EQ(lines[990], "0");  // the ninth mark of the last cell
}

// The header is the same, but the later parts shrink with the board: 19 + 16 solutions = 35, then
// 16 blocks of 2 + 4 lines, 131 in all.
TEST_F(SavedGameTest, AFourByFourSaveHasFourMarksPerCell) {
  MaxIndex = 3;
  ClearBoard();
  Board.Cells[3][3].Solution = -4;
  Board.Cells[3][3].Value = 4;
  Board.Cells[3][3].Given = 1;
  Board.Cells[0][0].Marks[4] = 1;
  SaveGame("Small");
  const auto lines = testing_support::ReadCodedLines("SAVED\\Small.G3");
  ASSERT_EQ(lines.size(), 131u);
  EXPECT_EQ(lines[1], "3");
  EXPECT_EQ(lines[34], "-4");          // the last solution
  EXPECT_EQ(lines[35 + 4 + 1], "-1");  // cell (0, 0): value, clue, marks 1..4
  EXPECT_EQ(lines[35 + 15 * 6], "4");  // the last cell's value
  EXPECT_EQ(lines[35 + 15 * 6 + 1], "-1");
}

TEST_F(SavedGameTest, SaveThenLoadRestoresTheWholeGame) {
  StartGame();
  const Snapshot saved = Snapshot::Take();
  SaveGame("Temp");
  FreshStart();
  sounds.clear();
  datafiles::SoundOn = true;
  LoadGame("Temp");
  EXPECT_EQ(Snapshot::Take(), saved);
  EXPECT_TRUE(sounds.empty());  // not solved
}

TEST_F(SavedGameTest, LoadingRecalculatesAndTestsTheBoard) {
  StartGame();
  SaveGame("Temp");
  auto lines = SavedLines();
  // Cell (0, 0) stored as a flagged -d although nothing duplicates it.
  ASSERT_EQ(lines[100], platform::IntToStr(std::abs(Board.Cells[0][0].Solution)));
  // The minus sign marks a duplicate. Since the digit is unique in its row, column and box, the
  // recalculation during the load has to turn the value positive again.
  lines[100] = "-" + lines[100];
  lines[0] = "-1";  // keeps the level in force
  lines[5] = "";
  testing_support::WriteCodedLines("SAVED\\Temp.G8", lines);
  FreshStart();
  LoadGame("Temp");
  EXPECT_EQ(Board.Cells[0][0].Value, std::abs(Board.Cells[0][0].Solution));
  EXPECT_EQ(Level, 1);
  EXPECT_EQ(datafiles::PlayerName, "");
}

// The file has no line for the solved state, so LoadGame must find it out from the cells. A
// finished game that is loaded again must not count as a new record, start the solved timer or
// alter the high scores.
TEST_F(SavedGameTest, ASolvedGameLoadsSolvedAndPlaysSolvedOnce) {
  StartGame();
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y)
      Board.Cells[x][y].Value = static_cast<std::int8_t>(std::abs(Board.Cells[x][y].Solution));
  }
  SaveGame("Temp");
  FreshStart();
  const auto scores = HiScores.Lines();
  datafiles::SoundOn = true;
  sounds.clear();
  LoadGame("Temp");
  EXPECT_TRUE(PuzzleSolved);
  EXPECT_FALSE(NewRecord);
  EXPECT_EQ(SolvedTimer, 0u);
  EXPECT_EQ(sounds, std::vector<int>{SoundSolved});
  EXPECT_EQ(HiScores.Lines(), scores);
}

// A load that finds no file for the board size in force returns without an exception and changes
// nothing.
TEST_F(SavedGameTest, OnlyTheFileOfTheCurrentBoardSizeIsRead) {
  MaxIndex = 3;
  ClearBoard();
  SaveGame("Temp");  // SAVED\Temp.G3
  FreshStart();
  const Snapshot before = Snapshot::Take();
  LoadGame("Temp");  // looks for SAVED\Temp.G8 only
  EXPECT_EQ(Snapshot::Take(), before);
}

TEST_F(SavedGameTest, AMalformedSavedGameIsRefusedWithTheGameInPlayUntouched) {
  struct Case {
    const char* what;
    int line;  // -1: cut the file to 990 lines
    const char* text;
    std::string message;
  };
  // The literal is split because a hex escape takes in every hex digit that follows: the "f" of
  // "fung" would otherwise become part of \xFC. The same goes for the "b" of "berschreitet" below.
  const std::string range =
      "Fehler bei Bereichspr\xFC"
      "fung";
  const Case cases[] = {
      {"truncated", -1, "",
       "Listenindex \xFC"
       "berschreitet das Maximum (990)"},
      {"a word for a number", 3, "abc", "'abc' ist kein g\xFCltiger Integerwert"},
      {"a word for a Boolean", 4, "maybe", "'maybe' ist kein g\xFCltiger boolescher Wert"},
      {"a word for a mark", 500, "yes", "'yes' ist kein g\xFCltiger boolescher Wert"},
      {"level 6", 0, "6", range},
      {"level 300", 0, "300", range},
      {"board size 5", 1, "5", range},
      {"board size 3 in a 9x9 file", 1, "3", range},
      {"a negative play time", 2, "-1", range},
      {"a play time beyond 32 bits", 2, "4294967296", range},
      {"hint counter 256", 3, "256", range},
      {"puzzle number 65536", 6, "65536", range},
      {"solution 0", 30, "0", range},
      {"solution 10", 99, "10", range},
      {"value -10", 100 + 11 * 40, "-10", range},
      {"value 200", 100, "200", range},
  };
  StartGame();
  SaveGame("Temp");
  const auto good = SavedLines();
  FreshStart();
  // The game in play differs from the saved one in puzzle, level and play time, so a load that
  // assigns the header before it has checked the cells is noticed.
  WritePuzzle("001", FixturePuzzleLines());
  NewGame("001");
  const Snapshot before = Snapshot::Take();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = good;
    if (c.line < 0) {
      lines.resize(990);
    } else {
      lines[static_cast<std::size_t>(c.line)] = c.text;
    }
    testing_support::WriteCodedLines("SAVED\\Temp.G8", lines);
    try {
      LoadGame("Temp");
      ADD_FAILURE() << "accepted";
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(Snapshot::Take(), before);
  }
}

// The third line, the play time, fails to convert. The save that follows must move the unreadable
// file to the .bad name byte for byte, hence the raw comparison, and still write a new file that
// loads.
TEST_F(SavedGameTest, ASavedGameThatFailedToLoadIsKeptAsideByTheNextSave) {
  testing_support::WriteCodedLines("SAVED\\Temp.G8", {"1", "8", "damaged"});
  const auto damaged = testing_support::ReadRaw("SAVED\\Temp.G8");
  EXPECT_THROW(LoadGame("Temp"), platform::EConvertError);
  WritePuzzle("001", FixturePuzzleLines());
  NewGame("001");
  SaveGame("Temp");
  EXPECT_EQ(testing_support::ReadRaw("SAVED\\Temp.G8.bad"), damaged);
  FreshStart();
  LoadGame("Temp");
  EXPECT_EQ(PuzzleName, "001");
}

}  // namespace
