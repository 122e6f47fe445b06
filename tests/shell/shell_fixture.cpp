/*
 * Puts recording routines into the call tables of the game and the shell, so a test can run real
 * shell code and read back what it asked for. The recorded calls append short words to one shared
 * log, which Take hands over and empties. SetUp resets the program, fills the tables and gives the
 * board its geometry, and TearDown takes the wiring out again. The puzzle helpers work on the
 * board SetUp leaves.
 */
#include "tests/shell/shell_fixture.h"

#include "game/hints.h"
#include "game/puzzles.h"
#include "shell/programstate.h"
#include "tests/support/fixture_solution.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_seams.h"

namespace shelltest {

using namespace shell;

void ShellTest::SetUp() {
  ResetProgramState();
  // Wired before the recorders below are assigned; the other way round, it could overwrite them.
  testing_support::WireQuietly(game::GameSeams);
  game::GameSeams.PlaySample = [this](int slot) { log.push_back("S" + std::to_string(slot)); };
  game::GameSeams.DrawCells = [this](int x, int y, int, int) {
    log.push_back("Cell" + std::to_string(x) + std::to_string(y));
  };
  testing_support::WireQuietly(Calls);
  Calls.DrawClock = [this](std::uint32_t s) { log.push_back("Clock" + std::to_string(s)); };
  Calls.DrawPicker = [this] { log.push_back("Picker"); };
  Calls.DrawCellCandidates = [this] { log.push_back("Candidates"); };
  Calls.DrawSolvedFade = [this] { log.push_back("Fade"); };
  Calls.DrawFPS = [this](bool show) { log.push_back(show ? "FPS" : "NoFPS"); };
  Calls.ClearPickerArea = [this] { log.push_back("ClearPicker"); };
  Calls.DrawSceneButtons = [this] { log.push_back("Buttons"); };
  // Button 1 gives y 400 and button 3 gives y 520, all right of the board, which ends at x 570.
  Calls.SceneButton = [](int i) { return TButtonRect{660, 340 + 60 * i, 80, 40}; };
  // The "+idle" ending shows whether the idle handler was installed at the moment of the call.
  Calls.SetScreenMode = [this](int, int, bool toggle) {
    log.push_back(std::string(toggle ? "Toggle" : "Set") + (IdleHandlerInstalled() ? "+idle" : ""));
  };
  // Opening also sets the page and the menu state; closing leaves the game state alone, so a test
  // that needs play back must set it.
  Calls.ToggleMenu = [this](bool namePage) {
    log.push_back(namePage ? "MenuName" : "Menu");
    MenuVisible = !MenuVisible;
    if (MenuVisible) {
      CurrentPage = namePage ? NamePage : MainPage;
      game::GameState = game::GameInMenu;
    }
  };
  Calls.BuildMenuPage = [this](int page) { log.push_back("Build" + std::to_string(page)); };
  Calls.Button1Click = [this] { log.push_back("Button1"); };
  Calls.Button1Tag = [this] { return button1Tag; };
  Calls.GetLabel1Caption = [this] { return label1; };
  Calls.SetLabel1Caption = [this](const std::string& c) { label1 = c; };
  datafiles::SoundOn = true;
  game::InitBoard();
  game::Board.OriginX = 30;
  game::Board.OriginY = 30;
  // These sizes belong together: 9 cells of 60 make the 540 board pixels.
  game::Board.CellSize = 60;
  game::Board.CandidateSize = 20;
  game::Board.PickerTileSize = 40;
  game::Board.BoardPixels = 540;
  game::GameState = game::GamePlaying;
}

void ShellTest::TearDown() {
  folder.reset();
  testing_support::Unwire(Calls);
  testing_support::Unwire(game::GameSeams);
  ResetProgramState();
}

void ShellTest::EmptyPuzzleInPlay() {
  for (int x = 0; x <= game::MaxIndex; ++x) {
    for (int y = 0; y <= game::MaxIndex; ++y) {
      game::TCell& cell = game::CellAt(x, y);
      cell.Solution = static_cast<std::int8_t>(testing_support::FixtureSolutionDigit(x, y, game::MaxIndex));
      cell.Value = 0;
      cell.Given = 0;
    }
  }
  game::PuzzleSolved = false;
}

bool ShellTest::HintGiven(const std::vector<std::string>& words) {
  return std::count(words.begin(), words.end(), "S" + std::to_string(game::SoundHelp)) == 1;
}

void ShellTest::UsePuzzleFolder() {
  folder.reset();  // back in the first folder before the next one is entered
  // A plain assignment would build the new folder before destroying the old one, hence the reset
  // above.
  folder = std::make_unique<testing_support::ScratchDir>();
  testing_support::WriteCodedLines(game::PuzzleFileName("001", 8), testing_support::SamplePuzzleLines(8));
}

std::vector<std::string> ShellTest::Take() {
  std::vector<std::string> out;
  out.swap(log);
  return out;
}

}  // namespace shelltest
