#include "tests/shell/shell_fixture.h"

#include "tests/support/test_seams.h"

namespace shelltest {

using namespace shell;

void ShellTest::SetUp() {
  datafiles::ResetGlobals();
  game::ResetBoardState();
  game::ResetGameState();
  game::ResetHitTestState();
  ResetMenuState();
  ResetBoardClickState();
  ResetSceneButtonState();
  ResetKeyboardState();
  ResetFrameLoopState();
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
  Calls.SceneButton = [](int i) { return TButtonRect{660, 340 + 60 * i, 80, 40}; };
  Calls.GiveHint = [this](bool free) { log.push_back(free ? "FreeHint" : "Hint"); };
  Calls.RestartBoard = [this] { log.push_back("Restart"); };
  Calls.NewGame = [this](const std::string& name) { log.push_back("NewGame(" + name + ")"); };
  Calls.SetScreenMode = [this](int, int, bool toggle) {
    log.push_back(std::string(toggle ? "Toggle" : "Set") + (IdleHandlerInstalled() ? "+idle" : ""));
  };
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
  game::Board.CellSize = 60;
  game::Board.CandidateSize = 20;
  game::Board.PickerTileSize = 40;
  game::Board.BoardPixels = 540;
  game::GameState = game::GamePlaying;
}

void ShellTest::TearDown() {
  testing_support::Unwire(Calls);
  testing_support::Unwire(game::GameSeams);
  ResetFrameLoopState();
}

std::vector<std::string> ShellTest::Take() {
  std::vector<std::string> out;
  out.swap(log);
  return out;
}

}  // namespace shelltest
