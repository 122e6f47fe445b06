// The real program under Xvfb, ended the hostile ways a desktop session ends:
// the X server goes, the window is destroyed from outside, the terminal hangs
// up, a close signal comes while an error box waits. Each time the game in
// play is saved with the last move, and the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "platform/displayloss.h"
#include "platform/files.h"
#include "shell/programstate.h"
#include "tests/e2e/game_folder.h"
#include "tests/e2e/game_process.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/green_board.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using e2etest::Game;
using testing_support::XvfbDisplay;

game::TBoard ReadTempBoard() {
  game::ResetBoardState();
  game::InitBoard();
  game::LoadGame("Temp");
  return game::Board;
}

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SessionEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Green.crd", "SUDOKUS"}));
    e2etest::CopyGameFolder(scratch.Path(), KELVANE_BIN_DIR "/kelvane", KELVANE_DATAS_DIR);
    // A game in play with a name, so the first frames are play, not the name page.
    e2etest::SaveGameInPlay("Ann");
    for (int y = 0; y <= game::MaxIndex && cellX < 0; ++y) {
      for (int x = 0; x <= game::MaxIndex && cellX < 0; ++x) {
        if (!game::Board.Cells[x][y].Given && game::Board.Cells[x][y].Value == 0) cellX = x, cellY = y;
      }
    }
    digit = std::abs(game::Board.Cells[cellX][cellY].Solution);
    savedGame = testing_support::ReadRaw("SAVED\\Temp.G8");
  }
  void TearDown() override { shell::ResetProgramState(); }
  // Places the digit in the empty cell: the last move before the end.
  void PlayOneMove(Game& game) {
    const auto [x, y] = testing_support::CandidateSquareCentre(cellX, cellY, digit);
    game.ClickAt(x, y, 1);
  }

  testing_support::ScratchDir scratch;
  int cellX = -1, cellY = -1, digit = 0;
  std::vector<unsigned char> savedGame;
};

struct Ending {
  const char* what;
  std::function<void(Game&, XvfbDisplay&)> end;
  int exitCode;
  const char* line;  // what standard error says of it, once; null: nothing
};

TEST_F(SessionEnd, EachWayTheSessionEndsSavesTheLastMove) {
  const Ending endings[] = {
      {"the X server ends", [](Game&, XvfbDisplay& display) { display.Stop(); }, platform::DisplayLostExitCode,
       "the connection to the display is lost"},
      {"the window is destroyed from outside",
       [](Game& game, XvfbDisplay&) { game.Xdo("windowclose " + game.Window()); }, platform::DisplayLostExitCode,
       "the game's window was destroyed"},
      {"the terminal hangs up", [](Game& game, XvfbDisplay&) { kill(game.Pid(), SIGHUP); }, 0, nullptr},
  };
  for (const auto& ending : endings) {
    testing_support::WriteRaw("SAVED\\Temp.G8", savedGame);
    const fs::path errors = scratch.Path() / "errors.txt";
    XvfbDisplay display("1024x768x24");
    ASSERT_TRUE(display.Started());
    Game game(scratch.Path(), display.Name(), errors);
    ASSERT_TRUE(game.Focus()) << ending.what;
    PlayOneMove(game);
    game.Settle();  // the move's frame is drawn before the end comes
    ending.end(game, display);
    EXPECT_EQ(game.WaitExit(), ending.exitCode) << ending.what << "\n" << ReadText(errors);
    if (ending.line) {
      EXPECT_EQ(CountOf(ReadText(errors), ending.line), 1) << ending.what << "\n" << ReadText(errors);
    }
    fs::current_path(scratch.Path() / "DATAS");
    EXPECT_EQ(ReadTempBoard().Cells[cellX][cellY].Value, digit) << ending.what << ": the last move was not saved";
  }
}

// A close signal while the error box waits for the player closes the box, and
// the close goes on through the shutdown, which keeps the damaged file aside.
TEST_F(SessionEnd, ACloseSignalEndsAnErrorBoxAndTheCloseGoesOn) {
  const std::vector<unsigned char> damaged(64, 0x5A);
  testing_support::WriteRaw("GAME.CFG", damaged);
  XvfbDisplay display("1024x768x24");
  ASSERT_TRUE(display.Started());
  Game game(scratch.Path(), display.Name());
  // The box: a window titled "Kelvane" with no class, while the creation, and
  // so the first frame, waits for it.
  bool boxShown = false;
  for (int i = 0; i < 100 && !boxShown && !game.Ended(); ++i) {
    const std::string tree = e2etest::Run("DISPLAY=" + display.Name() + " xwininfo -root -tree 2>/dev/null");
    boxShown = game.Frame() == 0 && tree.find("\"Kelvane\": ()") != std::string::npos;
    if (!boxShown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(boxShown) << "no error box came up";
  kill(game.Pid(), SIGTERM);
  EXPECT_EQ(game.WaitExit(), 0);
  fs::current_path(scratch.Path() / "DATAS");
  EXPECT_EQ(testing_support::ReadRaw("GAME.CFG.bad"), damaged);
  bool picker = false;
  EXPECT_NO_THROW(datafiles::LoadGameConfig(picker));
  EXPECT_EQ(ReadTempBoard().Cells[cellX][cellY].Value, 0);
}

}  // namespace
