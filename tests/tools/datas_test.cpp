// The built DATAS folder read through the game's own readers: the data-file
// check passes, every language file has every line the game reads, and every
// puzzle loads as a new game. An independent solver then re-checks each
// puzzle's one solution, and the grader its level.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/filelist.h"
#include "datafiles/globals.h"
#include "exact_cover.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "platform/files.h"
#include "shell/programstate.h"
#include "tests/support/test_seams.h"
#include "tools/sudokugen/generator.h"

namespace fs = std::filesystem;

namespace {

// One puzzle the build is expected to contain: its file name without folder or extension, and its
// zero-based level.
struct ShippedPuzzle {
  std::string name;
  int level;
};

// The game's level ranges, and "Default" on the level shown as 2.
std::vector<ShippedPuzzle> ShippedPuzzles() {
  // Level n runs from firsts[n] up to, but not including, firsts[n + 1], so the seventh entry only
  // closes level 5. That gives puzzles 1 to 240: level 0 has 1 to 20, level 5 has 221 to 240.
  const int firsts[] = {1, 21, 51, 81, 181, 221, 241};
  std::vector<ShippedPuzzle> all;
  for (int level = 0; level < 6; ++level) {
    for (int n = firsts[level]; n < firsts[level + 1]; ++n) {
      // Pads to three digits by keeping the last three characters: 7 becomes "007", and 120
      // becomes "00120", then "120".
      std::string digits = "00" + std::to_string(n);
      all.push_back({digits.substr(digits.size() - 3), level});
    }
  }
  all.push_back({"Default", 1});
  return all;
}

// Runs each test with the built folder as the current one, because the tests name their files
// relative to it.
class BuiltDatas : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WireQuietly(game::GameSeams);
    // The current folder belongs to the whole process, so TearDown must put it back for later
    // tests.
    previous_ = fs::current_path();
    fs::current_path(KELVANE_DATAS_DIR);
    shell::ResetProgramState();
  }
  void TearDown() override {
    fs::current_path(previous_);
    datafiles::ResetGlobals();
  }

  static std::vector<std::string> Lines(const std::string& logicalName) {
    platform::TStringList list;
    datafiles::LoadCodedStrings(logicalName, datafiles::CodeDecode, datafiles::FileKey, list);
    return list.Lines();
  }

  fs::path previous_;
};

TEST_F(BuiltDatas, FileListNamesWhatIsShippedAndNothingTheGameWrites) {
  EXPECT_TRUE(datafiles::CheckFileList());
  std::vector<std::string> list = Lines("FILELIST.TXT");
  ASSERT_FALSE(list.empty());
  // The first line is left out of the set of names; the assertion above keeps begin() + 1 valid.
  std::set<std::string> listed(list.begin() + 1, list.end());
  for (const char* written : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT", "SAVED\\Temp.G8"}) {
    EXPECT_EQ(listed.count(written), 0u) << written;
  }
  for (const ShippedPuzzle& p : ShippedPuzzles()) {
    // The lookup compares exact text, so the listed name must match in case and use the backslash.
    EXPECT_EQ(listed.count("SUDOKUS\\" + p.name + ".G8"), 1u) << p.name;
  }
  for (const char* text : {"Langs\\SPLASH.txt", "Langs\\SPLASH1.txt", "Langs\\GAME.txt", "Langs\\GAME-L1.txt"}) {
    EXPECT_EQ(listed.count(text), 1u) << text;
  }
  EXPECT_TRUE(platform::DirectoryExists("SAVED"));
}

TEST_F(BuiltDatas, LanguageFilesHoldEveryLineTheGameReads) {
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    datafiles::LoadLanguageTexts(true);
    // Stops here if the list is short, since the checks below index into it.
    ASSERT_GE(datafiles::LangTexts.Count(), 2u) << "start-up texts, language " << language;
    for (int line : {0, 1}) EXPECT_FALSE(datafiles::LangTexts[line].empty());

    datafiles::LoadLanguageTexts(false);
    ASSERT_GE(datafiles::LangTexts.Count(), 19u) << "game texts, language " << language;
    for (int line : {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
      EXPECT_FALSE(datafiles::LangTexts[line].empty()) << line;
    // Labels the game follows directly with a number.
    for (int line : {0, 6, 8, 10}) EXPECT_EQ(datafiles::LangTexts[line].back(), ' ') << line;
  }
  // Relies on the loop ending with language 1 and the game texts, which are still loaded here.
  EXPECT_EQ(datafiles::LangTexts[7], "L\xF6sung");          // German, in Windows-1252
  EXPECT_EQ(datafiles::LangTexts[12], "Druckeinrichtung");  // the print dialog's title
}

// Rows, columns and boxes each hold every digit once.
bool BoardSolutionValid() {
  // The same a numbers a row, a column and a box. For box 5, a % 3 = 2 and a / 3 = 1, so b walks
  // columns 6 to 8 of rows 3 to 5.
  for (int a = 0; a < 9; ++a) {
    std::set<int> row, column, box;
    for (int b = 0; b < 9; ++b) {
      row.insert(std::abs(game::Board.Cells[b][a].Solution));
      column.insert(std::abs(game::Board.Cells[a][b].Solution));
      box.insert(std::abs(game::Board.Cells[(a % 3) * 3 + b % 3][(a / 3) * 3 + b / 3].Solution));
    }
    if (row.size() != 9 || column.size() != 9 || box.size() != 9 || *row.begin() != 1) return false;
  }
  return true;
}

TEST_F(BuiltDatas, EveryPuzzleStartsAsANewGame) {
  game::InitBoard();
  for (const ShippedPuzzle& p : ShippedPuzzles()) {
    // Set before NewGame and compared again afterwards, so a load that changes the level is
    // noticed.
    game::Level = static_cast<std::uint8_t>(p.level);
    ASSERT_NO_THROW(game::NewGame(p.name)) << p.name;
    EXPECT_EQ(game::PuzzleName, p.name);  // not the fallback
    EXPECT_EQ(game::Level, p.level);
    EXPECT_EQ(game::MaxIndex, 8);
    EXPECT_TRUE(BoardSolutionValid()) << p.name;
  }
}

// Parses each file directly instead of starting a game, then solves from the clues alone and
// compares the result with the stored solution.
TEST_F(BuiltDatas, EveryPuzzleHasOneSolutionItsLevelAndNoTwin) {
  std::set<std::string> forms;
  for (const ShippedPuzzle& p : ShippedPuzzles()) {
    game::TPuzzle file;
    platform::TStringList lines;
    datafiles::LoadCodedStrings(game::PuzzleFileName(p.name, 8), datafiles::CodeDecode, datafiles::FileKey, lines);
    ASSERT_NO_THROW(file = game::ParsePuzzle(lines)) << p.name;
    ASSERT_EQ(file.MaxIndex, 8);
    sudokugen::Grid clues{}, solution{};
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        // The parsed puzzle is indexed column first, the grid row by row: x = 4, y = 2 goes to
        // index 22.
        int v = file.Solution[x][y];
        solution[y * 9 + x] = static_cast<std::uint8_t>(std::abs(v));
        // A negative value marks a clue. -7 puts 7 in both grids, while 7 reaches only the
        // solution and leaves the clue cell 0, meaning empty.
        if (v < 0) clues[y * 9 + x] = static_cast<std::uint8_t>(-v);
      }
    }
    sudokugen::Grid found{};
    // A limit of 2 is enough to tell one solution from several without counting the rest.
    EXPECT_EQ(exact_cover::CountSolutions(clues, 2, &found), 1) << p.name;
    EXPECT_EQ(found, solution) << p.name;
    EXPECT_EQ(sudokugen::LevelOfGrade(sudokugen::GradePuzzle(clues)), p.level) << p.name;
    // insert reports false when the canonical form is already in the set, which exposes a twin
    // under another name.
    EXPECT_TRUE(forms.insert(sudokugen::CanonicalForm(clues)).second) << p.name << " repeats a puzzle";
  }
  EXPECT_EQ(forms.size(), 241u);
}

}  // namespace
