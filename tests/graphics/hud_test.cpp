// The heads-up display: clock glyphs, the level strip, the three scene-button
// states, the static items in the backdrop, the solved fade and the frame rate.
#include "graphics/hud.h"

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/state.h"
#include "graphics/drawing.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "shell/programstate.h"
#include "tests/graphics/fixture.h"

using namespace graphics;
using fixture::C;
using fixture::RegionIs;
using platform::MakeRect;
using platform::TRect;

namespace {

constexpr std::uint32_t kUntouched = C(1, 2, 3);

class Hud : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    SetupScene();
    Scene.Bitmap.Clear(kUntouched);
    fixture::InstallSkins();
  }
  void TearDown() override { shell::ResetProgramState(); }
  static std::uint32_t ButtonPixel(int i) { return Scene.Bitmap.Pixel(fixture::ButtonX + 1, fixture::ButtonY[i] + 1); }
};

}  // namespace

TEST_F(Hud, ClockShowsHoursMinutesSecondsWithGapsForTheColons) {
  struct {
    std::uint32_t seconds;
    int glyphs[6];
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},      {3599, {0, 0, 5, 9, 5, 9}},   {86399, {2, 3, 5, 9, 5, 9}},
      {359999, {9, 9, 5, 9, 5, 9}}, {360000, {9, 9, 5, 9, 5, 9}}, {4294967295u, {9, 9, 5, 9, 5, 9}},
  };
  const int at[6] = {0, 6, 15, 21, 30, 36};  // each glyph 6 wide, a 3-pixel colon gap after the 2nd and 4th
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Cleared as a drawing routine would, noting it: the clock trusts the
    // scene's changes to know whether its digits still show.
    Scene.Bitmap.Clear(kUntouched);
    MarkSceneChanged(Scene.Bitmap.BoundsRect());
    DrawClock(c.seconds);
    for (int n = 0; n < 6; ++n) {
      const int x = fixture::ClockX + at[n];
      EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(x, fixture::ClockY, x + 6, fixture::ClockY + 10),
                           fixture::GlyphColor(c.glyphs[n])))
          << "glyph " << n;
    }
    EXPECT_EQ(Scene.Bitmap.Pixel(fixture::ClockX + 12, fixture::ClockY), kUntouched);  // the gaps are left alone
    EXPECT_EQ(Scene.Bitmap.Pixel(fixture::ClockX + 27, fixture::ClockY), kUntouched);
  }
}

TEST_F(Hud, TheClockDrawsAgainOnlyWhenItsDigitsOrTheSceneUnderItChanged) {
  const TRect clock = MakeRect(fixture::ClockX, fixture::ClockY, fixture::ClockX + 42, fixture::ClockY + 10);
  auto clockShows = [&](const int(&glyphs)[6]) {
    const int at[6] = {0, 6, 15, 21, 30, 36};
    for (int n = 0; n < 6; ++n) {
      const int x = fixture::ClockX + at[n];
      if (!RegionIs(Scene.Bitmap, MakeRect(x, fixture::ClockY, x + 6, fixture::ClockY + 10),
                    fixture::GlyphColor(glyphs[n])))
        return false;
    }
    return true;
  };
  DrawClock(61);
  TakeSceneChanges();
  DrawClock(61);
  EXPECT_TRUE(TakeSceneChanges().empty()) << "the same second twice";
  // The backdrop drawn over the clock: the same second must bring the digits back.
  RestoreBack(clock.Left, clock.Top, clock.Right, clock.Bottom);
  ASSERT_FALSE(clockShows({0, 0, 0, 1, 0, 1}));
  TakeSceneChanges();
  DrawClock(61);
  EXPECT_TRUE(clockShows({0, 0, 0, 1, 0, 1}));
  EXPECT_FALSE(TakeSceneChanges().empty());
  // The next second changes its last glyph only.
  DrawClock(62);
  const auto changes = TakeSceneChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], MakeRect(fixture::ClockX + 36, fixture::ClockY, fixture::ClockX + 42, fixture::ClockY + 10));
  EXPECT_TRUE(clockShows({0, 0, 0, 1, 0, 2}));
}

TEST_F(Hud, StaticItemsArePaintedIntoTheBackdropFillingTheClockGaps) {
  for (bool help : {false, true}) {
    SCOPED_TRACE(help);
    fixture::InstallSkins();
    game::HelpOn = help;
    DrawStaticHud();
    const platform::TBitmap32& back = *BackBmp;
    EXPECT_TRUE(RegionIs(back, MakeRect(612, 20, 615, 30), fixture::GlyphColor(10)));
    EXPECT_TRUE(RegionIs(back, MakeRect(627, 20, 630, 30), fixture::GlyphColor(10)));
    EXPECT_TRUE(RegionIs(back, MakeRect(fixture::HelpX, fixture::HelpY, fixture::HelpX + 8, fixture::HelpY + 8),
                         fixture::HelpColor(help ? 1 : 0)));
    EXPECT_EQ(Scene.Bitmap.Pixel(612, 20), kUntouched);  // the backdrop only
  }
}

TEST_F(Hud, LevelStripShowsTheCellOfTheLevel) {
  for (int level = 0; level <= 5; ++level) {
    game::Level = static_cast<std::uint8_t>(level);
    DrawLevel();
    EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(650, 100, 660, 110), fixture::LevelColor(level))) << level;
  }
}

TEST_F(Hud, SceneButtonsShowTheirThreeStatesAndRedrawOnlyOnChange) {
  // After a set load every dirty button is drawn normal and none is lit.
  for (int hover : {127, 0}) {
    Scene.Bitmap.Clear(kUntouched);
    for (int i = 1; i <= 3; ++i) SceneButtonDirty[i] = true;
    SceneButtonHover = static_cast<std::int8_t>(hover);
    DrawSceneButtons();
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(ButtonPixel(i), fixture::ButtonColor(i, 0));
      EXPECT_FALSE(SceneButtonDirty[i]);
    }
  }
  struct {
    int hover;
    std::uint32_t button2;  // what button 2 shows afterwards (kUntouched: not drawn)
    bool dirty2;
  } steps[] = {
      {2, fixture::ButtonColor(2, 1), true},   // hovered
      {-2, fixture::ButtonColor(2, 2), true},  // pressed
      {0, fixture::ButtonColor(2, 0), false},  // left: drawn normal once
      {0, kUntouched, false},                  // and then not again
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.hover);
    Scene.Bitmap.Clear(kUntouched);
    SceneButtonHover = static_cast<std::int8_t>(s.hover);
    DrawSceneButtons();
    EXPECT_EQ(ButtonPixel(2), s.button2);
    EXPECT_EQ(SceneButtonDirty[2], s.dirty2);
    EXPECT_EQ(ButtonPixel(1), kUntouched);
    EXPECT_EQ(ButtonPixel(3), kUntouched);
  }
}

TEST_F(Hud, FadeAlphasFollowTheTimer) {
  struct {
    std::uint32_t t;
    int digits, picture;
  } cases[] = {{0, 255, 0}, {100, 235, 25}, {250, 205, 64}, {500, 155, 127}, {750, 105, 191}, {1000, 55, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(FadeDigitAlpha(c.t), c.digits) << c.t;
    EXPECT_EQ(FadePictureAlpha(c.t), c.picture) << c.t;
  }
}

TEST_F(Hud, FadeStepsBlendDigitsOutAndTheRewardPictureIn) {
  game::CellAt(3, 4).Value = 4;  // an entry
  game::CellAt(4, 4).Value = 6;
  game::CellAt(4, 4).Given = 1;  // a clue
  const int px = (108 - fixture::SolvedW) / 2 + fixture::OriginX, py = (108 - fixture::SolvedH) / 2 + fixture::OriginY;
  const int entryX = fixture::OriginX + 3 * 12 + 4, entryY = fixture::OriginY + 4 * 12 + 4;
  for (std::uint32_t t : {0u, 500u}) {
    SCOPED_TRACE(t);
    game::SolvedTimer = t;
    game::SolvedAnim = true;
    game::NewRecord = true;
    DrawSolvedFade();
    EXPECT_TRUE(game::SolvedAnim);
    EXPECT_EQ(NumbersBmp->MasterAlpha, 255);
    const std::uint32_t tile = C(10, 0, 0);
    // The entry at (3, 4) lies under the picture: tile, then digit, then picture blended.
    const std::uint32_t digit = platform::BlendPixel(C(60, 4, 0), tile, FadeDigitAlpha(t));
    EXPECT_EQ(Scene.Bitmap.Pixel(entryX, entryY),
              platform::BlendPixel(C(150, entryX - px, entryY - py), digit, FadePictureAlpha(t)));
  }
  // Past the cap the final state is drawn at once and the fade stops.
  game::SolvedTimer = 2000;
  DrawSolvedFade();
  EXPECT_FALSE(game::SolvedAnim);
  EXPECT_EQ(game::SolvedTimer, 1000u);
  EXPECT_EQ(Scene.Bitmap.Pixel(entryX, entryY), C(150, entryX - px, entryY - py));
  EXPECT_EQ(Scene.Bitmap.Pixel(px - 1, py), C(10, 0, 0));  // a tile outside the picture
}

TEST_F(Hud, WithoutANewRecordOnlyThePartIsShownAtTheWholePicturesCorner) {
  game::NewRecord = false;
  game::SolvedTimer = 1000;
  DrawSolvedFade();
  const int px = (108 - fixture::SolvedW) / 2 + fixture::OriginX, py = (108 - fixture::SolvedH) / 2 + fixture::OriginY;
  EXPECT_EQ(Scene.Bitmap.Pixel(px, py), C(150, fixture::SolvedPartX, fixture::SolvedPartY));
  EXPECT_EQ(Scene.Bitmap.Pixel(px + fixture::SolvedPartW - 1, py + fixture::SolvedPartH - 1),
            C(150, fixture::SolvedPartX + fixture::SolvedPartW - 1, fixture::SolvedPartY + fixture::SolvedPartH - 1));
  EXPECT_EQ(Scene.Bitmap.Pixel(px + fixture::SolvedPartW, py), C(10, 0, 0));
}

TEST_F(Hud, APictureLargerThanTheBoardIsClippedNotAnError) {
  SolvedBmp->SetSize(900, 700, C(150, 0, 0));
  game::NewRecord = true;
  game::SolvedTimer = 1000;
  EXPECT_NO_THROW(DrawSolvedFade());
  EXPECT_EQ(Scene.Bitmap.Pixel(0, 0), C(150, 0, 0));
}

TEST_F(Hud, FrameRateText) {
  struct {
    double delta;
    const char* text;
  } cases[] = {{0.0, "FPS: 999"}, {0.001, "FPS: 999"}, {0.002, "FPS: 500"}, {1.0 / 60, "FPS: 60"}, {-1.0, "FPS: 999"}};
  for (const auto& c : cases) EXPECT_EQ(FpsText(c.delta), c.text) << c.delta;

  // Off: only the box gets its backdrop back; on: green text with a black shadow inside it.
  DrawFPS(false);
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 65; ++x) ASSERT_EQ(Scene.Bitmap.Pixel(x, y), fixture::BackColor(x, y));
  }
  EXPECT_EQ(Scene.Bitmap.Pixel(65, 0), kUntouched);
  EXPECT_EQ(Scene.Bitmap.Pixel(0, 13), kUntouched);
  FrameDelta = [] { return 0.02; };
  DrawFPS(true);
  int green = 0, black = 0;
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 65; ++x) {
      const std::uint32_t c = Scene.Bitmap.Pixel(x, y);
      // Anti-aliased: count the pixels green clearly dominates, and the dark ones.
      green += platform::GreenOf(c) > 150 && platform::GreenOf(c) > platform::RedOf(c) + 100;
      black += platform::GreenOf(c) < 20 && platform::RedOf(c) < 20 && platform::BlueOf(c) < 100;
    }
  }
  EXPECT_GT(green, 10);
  EXPECT_GT(black, 0);
  EXPECT_EQ(Scene.Bitmap.Pixel(0, 14), kUntouched);
}
