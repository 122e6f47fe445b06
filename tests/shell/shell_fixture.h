#pragma once
// A recording fixture for the shell's tests: every call into drawing, sound,
// the game core and the menu is logged as a short word, and every module's
// state starts as at program start, on a 9x9 board with the "Green" geometry.
#include <gtest/gtest.h>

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
};

}  // namespace shelltest
