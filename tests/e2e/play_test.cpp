// The real program under Xvfb, played with synthetic mouse and key input: a
// digit placed, a pencil mark set, a clue clicked, a hint asked for; then a
// close request. The saved game read back through the game's own reader holds
// exactly those changes, and a second start resumes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "platform/files.h"
#include "tests/e2e/game_folder.h"
#include "tests/e2e/game_process.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/green_board.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using e2etest::Game;

struct Snapshot {
  game::TBoard board;
  std::uint32_t playTime = 0;
  std::string player;
  std::uint8_t hints = 0;
};

Snapshot ReadTemp() {
  game::ResetBoardState();
  game::InitBoard();
  datafiles::PlayerName.clear();
  game::LoadGame("Temp");
  return {game::Board, game::PlayTimeMs, datafiles::PlayerName, game::HintCounter};
}

using testing_support::CandidateSquareCentre;

TEST(PlayEndToEnd, ClicksAndAHintAreSavedAndResumed) {
  ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Green.crd", "SUDOKUS"}));
  testing_support::XvfbDisplay display("1024x768x24");
  ASSERT_TRUE(display.Started());
  testing_support::ScratchDir scratch;
  e2etest::CopyGameFolder(scratch.Path(), KELVANE_BIN_DIR "/kelvane", KELVANE_DATAS_DIR);

  // The saved game the player resumes: a puzzle of the data folder, a name.
  e2etest::SaveGameInPlay("Ann");
  const Snapshot before = ReadTemp();

  int ex = -1, ey = -1, mx = -1, my = -1, cx = -1, cy = -1;
  for (int y = 0; y <= game::MaxIndex; ++y) {
    for (int x = 0; x <= game::MaxIndex; ++x) {
      const auto& c = before.board.Cells[x][y];
      if (c.Given && cx < 0) cx = x, cy = y;
      if (!c.Given && c.Value == 0) {
        if (ex < 0) {
          ex = x, ey = y;
        } else if (mx < 0) {
          mx = x, my = y;
        }
      }
    }
  }
  ASSERT_GE(mx, 0);
  ASSERT_GE(cx, 0);
  const int digit = std::abs(before.board.Cells[ex][ey].Solution);
  const int mark = 5;

  {
    Game game(scratch.Path(), display.Name());
    ASSERT_TRUE(game.Focus());
    auto [px, py] = CandidateSquareCentre(ex, ey, digit);
    game.ClickAt(px, py, 1);
    auto [qx, qy] = CandidateSquareCentre(mx, my, mark);
    game.ClickAt(qx, qy, 3);
    auto [rx, ry] = CandidateSquareCentre(cx, cy, 1);
    game.ClickAt(rx, ry, 1);
    game.Key("h");
    EXPECT_EQ(game.Close(), 0);
  }

  const Snapshot after = ReadTemp();
  EXPECT_EQ(after.player, "Ann");
  EXPECT_EQ(after.board.Cells[ex][ey].Value, digit);
  EXPECT_EQ(after.board.Cells[mx][my].Marks[mark], 1);
  EXPECT_EQ(after.hints, before.hints > 4 ? before.hints - 1 : before.hints);  // 4 is unlimited
  EXPECT_GE(after.playTime, before.playTime + game::HintPenaltyMs(game::Level));
  int hinted = 0;
  for (int y = 0; y <= game::MaxIndex; ++y) {
    for (int x = 0; x <= game::MaxIndex; ++x) {
      const auto& a = after.board.Cells[x][y];
      const auto& b = before.board.Cells[x][y];
      EXPECT_EQ(a.Given, b.Given);
      EXPECT_EQ(a.Solution, b.Solution);
      if (x == ex && y == ey) continue;
      if (a.Value != b.Value) {
        ++hinted;
        EXPECT_EQ(std::abs(a.Value), std::abs(a.Solution));  // the hint's cell
      }
      if (!(x == mx && y == my)) {
        EXPECT_EQ(a.Marks, b.Marks);
      }
    }
  }
  EXPECT_EQ(hinted, 1);

  // A second start resumes it: no name page, and its own close saves the same board.
  {
    Game game(scratch.Path(), display.Name());
    ASSERT_FALSE(game.Window().empty());
    game.Settle();
    EXPECT_EQ(game.Close(), 0);
  }
  const Snapshot again = ReadTemp();
  EXPECT_EQ(again.player, "Ann");
  for (int y = 0; y <= game::MaxIndex; ++y) {
    for (int x = 0; x <= game::MaxIndex; ++x) {
      EXPECT_EQ(again.board.Cells[x][y].Value, after.board.Cells[x][y].Value);
      EXPECT_EQ(again.board.Cells[x][y].Marks, after.board.Cells[x][y].Marks);
    }
  }
  EXPECT_GE(again.playTime, after.playTime);
}

}  // namespace
