// The real program under Xvfb, driven with xdotool where the faults lived in
// the event path: a press of the menu button released over the menu it opened
// must not work the new-game button later, a click that arrives between two
// frames must still work a scene button, and a typed name takes what the
// keyboard layout types (US and German). The saved game tells what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "graphics/skins.h"
#include "platform/files.h"
#include "tests/e2e/game_process.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using e2etest::Game;

struct Saved {
  game::TBoard board;
  std::string player;
};

Saved ReadTemp() {
  game::ResetBoardState();
  game::InitBoard();
  datafiles::PlayerName.clear();
  game::LoadGame("Temp");
  return {game::Board, datafiles::PlayerName};
}

int Entries(const game::TBoard& board) {
  int n = 0;
  for (int x = 0; x <= game::MaxIndex; ++x) {
    for (int y = 0; y <= game::MaxIndex; ++y) n += !board.Cells[x][y].Given && board.Cells[x][y].Value != 0;
  }
  return n;
}

class InputEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Green.crd", "SUDOKUS"}));
    testing_support::WireQuietly(game::GameSeams);
    ASSERT_TRUE(display.Started());
    fs::copy(KELVANE_BIN_DIR "/kelvane", scratch.Path() / "kelvane");
    fs::copy(KELVANE_DATAS_DIR, scratch.Path() / "DATAS", fs::copy_options::recursive);
    fs::current_path(scratch.Path() / "DATAS");
    datafiles::FileKey = datafiles::DefaultFileKey;
    datafiles::Language = 0;
    datafiles::FullScreen = false;
    datafiles::SaveFirstIntCfg();
  }
  // A saved game of player `name` with one digit entered, as the game resumes it.
  void SaveGameWithAnEntry(const std::string& name) {
    game::ResetBoardState();
    game::InitBoard();
    game::NewGame("");
    for (int x = 0; x <= game::MaxIndex; ++x) {
      for (int y = 0; y <= game::MaxIndex; ++y) {
        auto& c = game::CellAt(x, y);
        if (!c.Given && Entries(game::Board) == 0) c.Value = static_cast<std::int8_t>(std::abs(c.Solution));
      }
    }
    datafiles::PlayerName = name;
    game::SaveGame("Temp");
  }
  // The centre of scene button i of the shipped background set.
  static std::pair<int, int> Button(int i) {
    graphics::LoadBackSet("Green");
    const auto& l = graphics::HudLayout;
    return {l.ButtonPos[i].X + l.ButtonW / 2, l.ButtonPos[i].Y + l.ButtonH / 2};
  }
  static std::string At(const std::pair<int, int>& p) {
    return std::to_string(p.first) + " " + std::to_string(p.second);
  }

  testing_support::XvfbDisplay display{"1024x768x24"};
  testing_support::ScratchDir scratch;
};

TEST_F(InputEndToEnd, AMenuPressReleasedOverTheMenuWorksNoButtonLater) {
  SaveGameWithAnEntry("Ann");
  const auto menu = Button(3), newGame = Button(2);
  {
    Game game(scratch.Path(), display.Name());
    const std::string win = game.Window();
    ASSERT_FALSE(win.empty());
    game.Xdo("windowfocus --sync " + win);
    game.MoveTo(menu.first, menu.second);
    game.MouseDown(1);  // the poll works the button: the menu opens
    game.MoveTo(400, 300);
    game.MouseUp(1);  // over the menu
    game.Key("Escape");
    game.MoveTo(newGame.first, newGame.second);
    game.Settle();
    EXPECT_EQ(game.Close(), 0);
  }
  EXPECT_EQ(Entries(ReadTemp().board), 1) << "hovering the new-game button restarted the puzzle";
}

TEST_F(InputEndToEnd, AClickBetweenTwoFramesWorksASceneButton) {
  SaveGameWithAnEntry("Ann");
  const auto hint = Button(1);
  {
    Game game(scratch.Path(), display.Name());
    const std::string win = game.Window();
    ASSERT_FALSE(win.empty());
    game.Xdo("windowfocus --sync " + win);
    game.MoveTo(hint.first, hint.second);
    game.Buttons("click", 1, 2);  // press and release at once
    EXPECT_EQ(game.Close(), 0);
  }
  EXPECT_EQ(Entries(ReadTemp().board), 2) << "the hint button gave no hint";
}

// The first start without a name opens the name page; what is typed there and
// taken with Enter is the player's name in the saved game.
TEST_F(InputEndToEnd, TheNameTakesWhatTheKeyboardLayoutTypes) {
  struct Case {
    const char* layout;
    const char* keys;  // xdotool key names, in the layout
    const char* name;  // the player's name after Enter (Windows-1252)
  };
  const Case cases[] = {
      {"us", "shift+a n n e minus shift+m a r i e bracketleft shift+minus", "Anne-Marie"},
      {"de", "shift+j udiaeresis r g e n space shift+odiaeresis adiaeresis ssharp minus", "J\xFCrgen \xD6\xE4\xDF-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    fs::remove(platform::DiskPath(game::SavedGameFileName("Temp", game::MaxIndex)));
    ASSERT_EQ(system(("setxkbmap -display " + display.Name() + " " + c.layout).c_str()), 0);
    {
      Game game(scratch.Path(), display.Name());
      const std::string win = game.Window();
      ASSERT_FALSE(win.empty());
      game.Xdo("windowfocus --sync " + win);
      // Through the X server's own keyboard, so the layout's input method
      // turns the keys into text as it does for a player.
      game.PressKeys(std::string(c.keys) + " Return");
      EXPECT_EQ(game.Close(), 0);
    }
    EXPECT_EQ(ReadTemp().player, c.name);
  }
}

}  // namespace
