#pragma once
// What the game-core tests share: a scratch data folder, every module back at
// its program-start state, recorders in the seams, and puzzle fixtures coded
// with the game's own coder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/badfiles.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "shell/programstate.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"

namespace gamecore_test {

// A valid 9x9 solution: the shared fixture grid.
inline int FixtureDigit(int x, int y) { return testing_support::FixtureSolutionDigit(x, y); }
// An irregular clue pattern, so that every turn and mirror moves it visibly.
inline bool FixtureClue(int x, int y) { return (x * x + 3 * y) % 4 == 0; }
constexpr int FixtureClueCount = 23;

// The lines of the fixture puzzle file: size, then rows from the top.
inline std::vector<std::string> FixturePuzzleLines() {
  std::vector<std::string> lines{"8"};
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x)
      lines.push_back(platform::IntToStr(FixtureClue(x, y) ? -FixtureDigit(x, y) : FixtureDigit(x, y)));
  }
  return lines;
}

class GameCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    testing_support::WireQuietly(game::GameSeams);
    game::GameSeams.DrawLevel = [this] { levelsDrawn.push_back(game::Level); };
    game::GameSeams.PlaySample = [this](int slot) { sounds.push_back(slot); };
    game::GameSeams.SetLabelCaption = [this](int label, const std::string& text) { captions.push_back({label, text}); };
    game::InitBoard();
    game::ClearBoard();
  }
  void TearDown() override {
    testing_support::Unwire(game::GameSeams);
    shell::ResetProgramState();
  }

  void WritePuzzle(const std::string& name, const std::vector<std::string>& lines) {
    testing_support::WriteCodedLines(game::PuzzleFileName(name, 8), lines);
  }

  // Cells as signed solutions, row by row from the top.
  static std::vector<int> SolutionsByRow() {
    std::vector<int> out;
    for (int y = 0; y <= game::MaxIndex; ++y) {
      for (int x = 0; x <= game::MaxIndex; ++x) out.push_back(game::Board.Cells[x][y].Solution);
    }
    return out;
  }

  struct Caption {
    int label;
    std::string text;
  };

  testing_support::ScratchDir dir;
  std::vector<int> levelsDrawn;
  std::vector<int> sounds;
  std::vector<Caption> captions;
};

}  // namespace gamecore_test
