// The whole game started in-process on a copy of the built data folder, its
// frames run and presented to a real SDL window (the dummy driver's surface):
// a frame that changes nothing sends nothing to the window, and a second of
// play sends only the clock's digit that changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "datafiles/badfiles.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "graphics/skins.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/eventloop.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/programstate.h"
#include "shell/scenebuttons.h"
#include "shell/screenmode.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/wiring.h"
#include "sound/soundstart.h"
#include "tests/support/inprocess_game.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

class IdlePresent : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Green.crd"}));
    testing_support::CopyBuiltData(scratch_.Path());
    ASSERT_TRUE(testing_support::StartToFirstFrame(scratch_.Path()));
    // A first start opens the name page; the player has typed a name and plays.
    if (shell::MenuVisible) shell::ToggleMenu(false);
    game::GameState = game::GamePlaying;
    started_ = true;
  }

  void TearDown() override { testing_support::StopGame(started_); }

  // One frame of the message loop: the frame loop, then its repaint.
  static void Frame() {
    shell::IdleLoop();
    shell::Calls.PresentScene();
  }

  // The frames after a change settle what they draw; the counts start afresh.
  static void Settle() {
    for (int i = 0; i < 3; ++i) Frame();
    platform::ResetPresentCounts();
  }

  static platform::TRect ClockBox() {
    const auto& l = graphics::HudLayout;
    const int width = 6 * (l.GlyphRight[0] - l.GlyphLeft[0]) + 2 * (l.GlyphRight[10] - l.GlyphLeft[10]);
    return platform::TRect{l.ClockX, l.ClockY, l.ClockX + width, l.ClockY + l.GlyphBottom[0] - l.GlyphTop[0]};
  }

  testing_support::ScratchDir scratch_;
  bool started_ = false;
};

bool Inside(const platform::TRect& inner, const platform::TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

TEST_F(IdlePresent, AFrameThatChangesNothingSendsNothing) {
  game::PlayTimeMs = 10'400;
  Settle();
  Frame();
  EXPECT_EQ(platform::PresentCounts().Updates, 0u);

  // The pointer resting on an empty cell: the frame loop redraws that cell and
  // its candidate squares in every frame, the same pixels each time.
  int ex = -1, ey = -1;
  for (int y = 0; y <= game::MaxIndex && ex < 0; ++y) {
    for (int x = 0; x <= game::MaxIndex && ex < 0; ++x) {
      if (game::CellAt(x, y).Value == 0) ex = x, ey = y;
    }
  }
  ASSERT_GE(ex, 0);
  const auto& b = game::Board;
  shell::SceneMouseMove(b.OriginX + ex * b.CellSize + b.CellSize / 2, b.OriginY + ey * b.CellSize + b.CellSize / 2);
  game::PlayTimeMs = 10'700;  // past the candidate squares' delay, the same second
  Settle();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(platform::PresentCounts().Updates, 0u);

  // The menu shown and left alone.
  shell::ToggleMenu(false);
  ASSERT_TRUE(shell::MenuVisible);
  Settle();
  Frame();
  EXPECT_EQ(platform::PresentCounts().Updates, 0u);
}

TEST_F(IdlePresent, AnIdleSecondSendsOnlyTheClocksChangedDigit) {
  game::PlayTimeMs = 10'400;
  Settle();
  game::PlayTimeMs = 11'400;  // 00:00:10 becomes 00:00:11: one glyph
  Frame();
  Frame();
  const auto& counts = platform::PresentCounts();
  ASSERT_EQ(counts.Updates, 1u);
  const auto& l = graphics::HudLayout;
  for (const auto& r : counts.Sent) {
    EXPECT_TRUE(Inside(r, ClockBox())) << r.Left << "," << r.Top << " " << r.Right << "," << r.Bottom;
    EXPECT_LE(r.Width(), l.GlyphRight[0] - l.GlyphLeft[0]);
  }
}

}  // namespace
