#pragma once
// A fixture for the menu's tests: every module's state as at program start,
// the menu's controls made anew with their handlers, and the pages' actions
// recorded instead of performed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap32.h"
#include "shell/menucontrols.h"

namespace menutest {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the built data folder the current folder, as the game runs in it.
  void UseShippedData();

  // A left click at the centre of a control, through the panel's input.
  void ClickOn(const toolkit::TSkinControl& control);
  void MoveOnto(const toolkit::TSkinControl& control, std::uint32_t timeMs = 0);

  // Draws the shown menu over a neutral scene.
  platform::TBitmap32 Snapshot() const;

  shell::TMenuControls& Form() const { return shell::MenuForm(); }

  std::vector<std::string> log;

 private:
  std::filesystem::path previous_;
};

}  // namespace menutest
