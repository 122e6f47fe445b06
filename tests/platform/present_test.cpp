// The presenter on a real SDL window surface (SDL's dummy video driver): what
// it sends to the window for each kind of change.
#include "platform/present.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

using platform::PresentBitmap;
using platform::PresentCounts;
using platform::TBitmap32;
using platform::TRect;

class Presenter : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::CreateMainWindow("Kelvane", 800, 600, true);
    platform::ShowMainWindow();
    ASSERT_TRUE(PresentBitmap(scene_, {}));  // a new surface: the whole window
    platform::ResetPresentCounts();
  }
  void TearDown() override {
    platform::ReleasePresenter();
    platform::ResetWindowState();
    platform::ResetPresentCounts();
  }
  const std::vector<TRect>& Sent() const { return PresentCounts().Sent; }

  TBitmap32 scene_{800, 600, platform::Color32(20, 80, 40)};
};

TEST_F(Presenter, SendsOnlyThePixelsThatDifferFromTheWindow) {
  // Marked but redrawn the same: nothing goes out.
  EXPECT_TRUE(PresentBitmap(scene_, {TRect{100, 100, 200, 200}, TRect{0, 0, 800, 600}}));
  EXPECT_EQ(PresentCounts().Updates, 0u);

  // Two pixels of a large marked rectangle changed: one band from the first to the last.
  scene_.SetPixel(150, 120, 0xFFFFFFFFu);
  scene_.SetPixel(130, 121, 0xFFFFFFFFu);
  EXPECT_TRUE(PresentBitmap(scene_, {TRect{100, 100, 200, 200}}));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (TRect{130, 120, 151, 122}));

  // A change outside every marked rectangle is not looked for.
  scene_.SetPixel(700, 500, 0xFF000000u);
  platform::ResetPresentCounts();
  EXPECT_TRUE(PresentBitmap(scene_, {TRect{0, 0, 10, 10}}));
  EXPECT_EQ(PresentCounts().Updates, 0u);
}

TEST_F(Presenter, AWholeFrameSendsWhatDiffersAndTheSceneAfterItIsComparedWhole) {
  TBitmap32 withMenu = scene_;
  withMenu.FillRect(TRect{200, 100, 600, 500}, platform::Color32(200, 200, 200));
  EXPECT_TRUE(PresentBitmap(withMenu));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (TRect{200, 100, 600, 500}));

  // The same frame again (the menu left alone): nothing.
  platform::ResetPresentCounts();
  EXPECT_TRUE(PresentBitmap(withMenu));
  EXPECT_EQ(PresentCounts().Updates, 0u);

  // The menu closed: the scene's own marks say nothing of where the menu was,
  // so the whole scene is compared and only the menu's place is sent.
  EXPECT_TRUE(PresentBitmap(scene_, {}));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (TRect{200, 100, 600, 500}));
}

TEST_F(Presenter, AnUncoveredOrResizedWindowGetsEverythingAgain) {
  platform::InvalidatePresenter();
  EXPECT_TRUE(PresentBitmap(scene_, {}));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (TRect{0, 0, 800, 600}));

  // Made larger from outside: the scene stays at the top-left, unscaled, and
  // the whole new surface (the rest of it black) is sent once.
  platform::SetClientSize(1000, 750);
  platform::ResetPresentCounts();
  EXPECT_TRUE(PresentBitmap(scene_, {}));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], (TRect{0, 0, 1000, 750}));
  platform::ResetPresentCounts();
  EXPECT_TRUE(PresentBitmap(scene_, {TRect{0, 0, 800, 600}}));
  EXPECT_EQ(PresentCounts().Updates, 0u);
}

TEST_F(Presenter, WithoutAWindowNothingIsPresented) {
  platform::ResetWindowState();
  EXPECT_FALSE(PresentBitmap(scene_, {TRect{0, 0, 800, 600}}));
  EXPECT_EQ(PresentCounts().Updates, 0u);
}

}  // namespace
