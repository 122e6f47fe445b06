// The real program under Xvfb with its window made larger from outside, as a
// tiling window manager does: the scene stays unscaled at the top-left corner
// and a click lands on the cell under the pointer.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "tests/e2e/game_folder.h"
#include "tests/e2e/game_process.h"
#include "tests/e2e/window_picture.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/green_board.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The board and its frame; the clock beside it changes by itself.
constexpr int kBoardEdge = 580;

TEST(WindowSizeEndToEnd, AWindowResizedFromOutsideShowsTheSceneUnscaledAndClicksHitTheCellUnderThePointer) {
  ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Green.crd"}));
  // Large enough that the grown window stays whole on the screen, as reading it back needs.
  testing_support::XvfbDisplay display("1600x1200x24");
  ASSERT_TRUE(display.Started());
  testing_support::ScratchDir scratch;
  e2etest::CopyGameFolder(scratch.Path(), KELVANE_BIN_DIR "/kelvane", KELVANE_DATAS_DIR);
  e2etest::SaveGameInPlay("Ann");
  int ex = -1, ey = -1;
  for (int y = 0; y <= game::MaxIndex && ex < 0; ++y) {
    for (int x = 0; x <= game::MaxIndex && ex < 0; ++x) {
      if (!game::CellAt(x, y).Given && game::CellAt(x, y).Value == 0) ex = x, ey = y;
    }
  }
  ASSERT_GE(ex, 0);
  const int digit = std::abs(game::CellAt(ex, ey).Solution);

  {
    e2etest::Game game(scratch.Path(), display.Name());
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty());
    game.Xdo("mousemove 0 0");  // off the window: nothing lit on the board
    game.Settle();
    const auto before = e2etest::ReadWindowPicture(display.Name(), window);
    ASSERT_EQ(before.Width, 800);

    game.Xdo("windowsize " + window + " 1000 750");
    game.Settle();
    game.Settle();
    const auto after = e2etest::ReadWindowPicture(display.Name(), window);
    ASSERT_EQ(after.Width, 1000);
    ASSERT_EQ(after.Height, 750);
    int differing = 0, litOutside = 0;
    for (int y = 0; y < kBoardEdge; ++y) {
      for (int x = 0; x < kBoardEdge; ++x) differing += before.At(x, y) != after.At(x, y);
    }
    for (int y = 0; y < 750; ++y) {
      for (int x = 800; x < 1000; ++x) litOutside += after.At(x, y) != 0;
    }
    EXPECT_EQ(differing, 0) << "the board is no longer where it was, pixel for pixel";
    EXPECT_EQ(litOutside, 0) << "the scene reaches past its 800 pixels";

    const auto [x, y] = testing_support::CandidateSquareCentre(ex, ey, digit);
    game.ClickAt(x, y, 1);
    EXPECT_EQ(game.Close(), 0);
  }
  game::ResetBoardState();
  game::InitBoard();
  game::LoadGame("Temp");
  EXPECT_EQ(game::CellAt(ex, ey).Value, digit);
}

}  // namespace
