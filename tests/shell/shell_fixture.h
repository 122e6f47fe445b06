#pragma once
// A recording fixture for the shell's tests: every call into drawing, sound,
// the game core and the menu is logged as a short word, and every module's
// state starts as at program start, on a 9x9 board with the "Green" geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hittest.h"
#include "game/seams.h"
#include "game/state.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/menustate.h"
#include "shell/scenebuttons.h"
#include "tests/support/test_support.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> log;
  std::string label1;
  int button1Tag = 0;

  // The log since the last call, then cleared.
  std::vector<std::string> Take();

  // A puzzle in play with every cell empty: a hint fills one cell of its
  // solution and sounds the hint's sound.
  static void EmptyPuzzleInPlay();
  // Whether `words` hold the sound of a paid hint.
  static bool HintGiven(const std::vector<std::string>& words);
  // A data folder holding only the puzzle "001", the one a new game falls back to.
  void UsePuzzleFolder();

  std::unique_ptr<testing_support::ScratchDir> folder;
};

}  // namespace shelltest
