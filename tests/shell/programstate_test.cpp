// The one reset of the whole program: after a session has changed every
// module, each is back at its program-start values, the ones that do not start
// at zero included.
#include "shell/programstate.h"

#include <gtest/gtest.h>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "platform/random.h"
#include "shell/boardclicks.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menuactions.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "sound/eventsounds.h"
#include "sound/music.h"

namespace {

// What a session leaves behind in each module.
void ChangeEveryModule() {
  datafiles::Language = 1;
  datafiles::PlayerName = "Ann";
  datafiles::SoundOnSetting = false;
  datafiles::LangTexts.Add("text");
  datafiles::NoteBadFile("GAME.CFG");
  datafiles::FileKey = 1;
  platform::RandSeed = 99;
  game::MaxIndex = 8;
  game::Board.Cells[2][3].Value = 4;
  game::GameState = game::GamePlaying;
  game::PlayTimeMs = 61'000;
  game::PuzzleName = "007";
  game::MousePos = {10, 20};
  game::HiScores.Clear();
  graphics::SceneButtonHover = 2;
  graphics::Scene.SetupBitmap();
  graphics::BackBmp = std::make_unique<platform::TBitmap32>(4, 4);
  sound::MusicChannel = 3;
  sound::SampleIsDefault[1] = true;
  shell::MenuBuilt = false;
  shell::MenuVisible = true;
  shell::EditedName = "Bo";
  shell::MouseDown = true;
  shell::PrintScale = 50;
  shell::RepaintRequested = true;
  shell::CaretTicks = nullptr;
  shell::PageActions[1].Start = [](std::uint8_t) {};
}

TEST(ProgramState, ResetGivesEveryModuleItsStartValues) {
  ChangeEveryModule();
  shell::ResetProgramState();

  EXPECT_EQ(datafiles::Globals, datafiles::TGlobals{});
  EXPECT_TRUE(datafiles::SoundOnSetting);  // the player's setting starts on
  EXPECT_FALSE(datafiles::IsBadFile("GAME.CFG"));
  EXPECT_EQ(datafiles::FileKey, datafiles::DefaultFileKey);
  EXPECT_EQ(platform::RandSeed, 0u);

  EXPECT_EQ(game::BoardVars, game::TBoardVars{});
  EXPECT_EQ(game::StateVars, game::TStateVars{});
  EXPECT_EQ(game::PuzzlesVars, game::TPuzzlesVars{});
  EXPECT_EQ(game::MousePos.X, 0);
  EXPECT_EQ(game::HiScores, game::EmptyHiScores());  // 60 empty places to file into
  EXPECT_EQ(game::HiScores.Count(), game::HiScoreLines);

  EXPECT_EQ(graphics::SceneButtonHover, 0);
  EXPECT_EQ(graphics::Scene.Bitmap.Width(), 0);
  EXPECT_EQ(graphics::BackBmp, nullptr);

  EXPECT_EQ(sound::MusicChannel, -1);  // no channel
  EXPECT_FALSE(sound::SampleIsDefault[1]);

  EXPECT_TRUE(shell::MenuBuilt);  // only a build in progress clears it
  EXPECT_FALSE(shell::MenuVisible);
  EXPECT_EQ(shell::EditedName, "");
  EXPECT_FALSE(shell::MouseDown);
  EXPECT_EQ(shell::PrintScale, 0);
  EXPECT_FALSE(shell::RepaintRequested);
  EXPECT_TRUE(static_cast<bool>(shell::CaretTicks));  // the caret blinks by the real clock again
  EXPECT_TRUE(shell::PageActions.empty());
}

}  // namespace
