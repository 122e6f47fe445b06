// The frame with the menu over the scene: composed only where something
// changed, answered with exactly those rectangles, and always the same picture
// as one composed afresh.
#include "shell/menuframe.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/changedrects.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"

namespace menutest {
namespace {

using platform::TBitmap32;
using platform::TRect;

// Keeps one scene bitmap for the test and composes the menu over it, so that each answer can be
// checked two ways: its rectangles against the control that changed, its pixels against a picture
// drawn from nothing.
class MenuFrameTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseShippedData();
    // The colour runs with x and y, so a piece of scene put back at the wrong place shows up as
    // different pixels. The casts wrap at 256: x = 300 gives red 44.
    for (int y = 0; y < scene.Height(); ++y)
      for (int x = 0; x < scene.Width(); ++x)
        scene.SetPixel(x, y, platform::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90));
  }

  // Builds the page directly instead of through the menu toggle, so the panel has to be made
  // visible and enabled by hand.
  void Show(int page) {
    shell::CurrentPage = page;
    shell::BuildMenuPage(static_cast<std::uint8_t>(page));
    Form().MenuPanel.Visible = Form().MenuPanel.Enabled = true;
  }

  shell::TMenuFrame Compose(const std::vector<TRect>& sceneChanges = {}, std::uint32_t nowMs = 0) {
    return shell::ComposeMenuFrame(scene, sceneChanges, nowMs);
  }

  // The frame as drawn from nothing: the scene, the whole panel and its hint.
  TBitmap32 Fresh(std::uint32_t nowMs = 0) {
    // Painting goes into a copy, since the scene itself must stay free of the panel for later
    // composing. Invalidate comes first so that Paint draws the whole panel, not just what changed
    // since the last frame.
    TBitmap32 fresh = scene;
    Form().MenuPanel.Invalidate();
    Form().MenuPanel.Paint(fresh, nowMs);
    return fresh;
  }

  // Controls are placed relative to the panel, while the frame's rectangles are in scene
  // coordinates, so the panel's corner is added.
  TRect OnScene(const toolkit::TSkinControl& c) const {
    const auto& p = Form().MenuPanel;
    return platform::MakeRect(p.Left + c.Left, p.Top + c.Top, p.Left + c.Left + c.Width, p.Top + c.Top + c.Height);
  }

  TBitmap32 scene{800, 600};
};

// Shared edges count as inside, so a rectangle equal to the control's own passes.
bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// The sizes are compared first, which keeps std::equal from reading past the end of a smaller
// second bitmap.
bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + static_cast<std::size_t>(a.Width()) * a.Height(), b.Bits());
}

TEST_F(MenuFrameTest, NothingOverTheSceneSendsTheSceneAndItsChangesOnly) {
  const std::vector<TRect> clock{platform::MakeRect(600, 40, 700, 80)};
  const shell::TMenuFrame frame = Compose(clock);
  // The same address, not just equal pixels: without a menu the scene is handed on uncopied.
  EXPECT_EQ(frame.Bitmap, &scene);
  EXPECT_EQ(frame.Changed, clock);
}

TEST_F(MenuFrameTest, AFrameInWhichNothingChangedSendsNothing) {
  Show(shell::PageMain);
  const shell::TMenuFrame first = Compose();
  const TRect panel = toolkit::ControlRect(Form().MenuPanel.Left, Form().MenuPanel.Top, Form().MenuPanel.Width,
                                           Form().MenuPanel.Height);
  ASSERT_EQ(first.Changed, std::vector<TRect>{panel});  // the panel appears over the shown scene
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Compose({}, 100 * i).Changed.empty());
  EXPECT_TRUE(SamePixels(*Compose().Bitmap, Fresh()));
}

// Each change on a page repaints and sends only the changed control, and the
// frame is the same picture as one drawn from nothing.
TEST_F(MenuFrameTest, AChangeSendsOnlyTheControlThatChanged) {
  struct Case {
    const char* what;
    int page;
    std::function<const toolkit::TSkinControl&()> change;
  };
  const Case cases[] = {
      {"hover on a button", 1,
       [this]() -> const toolkit::TSkinControl& {
         // Set here, after Show, because building page 1 turns the label on again.
         shell::ShowHintLabel = false;  // else the hint label changes too
         MoveOnto(Form().Button4);
         return Form().Button4;
       }},
      {"caret on the name", 1,
       [this]() -> const toolkit::TSkinControl& {
         Form().Label1.SetCaption(Form().Label1.Caption() + "_");
         return Form().Label1;
       }},
      {"check mark set from code", 10,
       [this]() -> const toolkit::TSkinControl& {
         // Flipping the present value makes this a real change whatever state the page was built
         // with.
         Form().CheckRadioBox2.SetChecked(!Form().CheckRadioBox2.Checked());
         return Form().CheckRadioBox2;
       }},
      {"track bar moved", 10,
       [this]() -> const toolkit::TSkinControl& {
         Form().Trackbar1.SetValue(Form().Trackbar1.Value() + 20);
         return Form().Trackbar1;
       }},
      {"list item selected", 10,
       [this]() -> const toolkit::TSkinControl& {
         Form().ListBox1.Add("Classic");
         Form().ListBox1.SetItemIndex(0);
         return Form().ListBox1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.page);
    // The first frame takes up everything the build changed and the second proves nothing is left,
    // so the rectangles after the change come from that change alone.
    Compose();
    ASSERT_TRUE(Compose().Changed.empty());
    const toolkit::TSkinControl& control = c.change();
    const shell::TMenuFrame frame = Compose();
    // Without this an empty answer would pass the loop below unchecked.
    ASSERT_FALSE(frame.Changed.empty());
    for (const TRect& r : frame.Changed) EXPECT_TRUE(Inside(r, OnScene(control)));
    EXPECT_TRUE(SamePixels(*frame.Bitmap, Fresh()));
    // Fresh has invalidated and repainted the panel in between; even so, no change may be left
    // over.
    EXPECT_TRUE(Compose().Changed.empty());
  }
}

TEST_F(MenuFrameTest, ClosingTheMenuSendsThePanelsPlaceWithTheSceneBack) {
  Show(shell::PageMain);
  const TRect panel = Compose().Changed.at(0);
  Form().MenuPanel.Visible = false;
  // The panel's old place has to be sent once more, or the closed menu would stay on the screen.
  // Only the frame after that is the bare scene bitmap again.
  const shell::TMenuFrame closed = Compose();
  EXPECT_EQ(closed.Changed, std::vector<TRect>{panel});
  EXPECT_TRUE(SamePixels(*closed.Bitmap, scene));
  EXPECT_EQ(Compose().Bitmap, &scene);
}

TEST_F(MenuFrameTest, ASceneChangeUnderThePanelKeepsThePanelOnTop) {
  Show(shell::PageMain);
  Compose();
  const TRect all = scene.BoundsRect();
  scene.Clear(platform::Color32(10, 20, 30));
  // The scene was redrawn behind the composer's back, so the caller has to name the rectangle. The
  // panel lies within it and adds no rectangle of its own.
  const shell::TMenuFrame frame = Compose({all});
  EXPECT_EQ(frame.Changed, std::vector<TRect>{all});
  EXPECT_TRUE(SamePixels(*frame.Bitmap, Fresh()));
}

TEST_F(MenuFrameTest, AHintAppearsAndGoesAsItsOwnRectangle) {
  Show(shell::PageMain);
  auto& button = Form().Button4;
  button.Hint = "Back to the game";
  button.ShowHint = true;
  MoveOnto(button, 1000);
  // Takes up the button's hover look at the moment the pointer arrives, so that the later frames
  // can differ only by the hint.
  Compose({}, 1000);
  // The delay counts from the pointer's arrival at 1000: one millisecond short of it there is
  // still no hint.
  EXPECT_TRUE(Compose({}, 1000 + toolkit::THintWindow::ShowDelayMs - 1).Changed.empty());
  const std::uint32_t shownAt = 1000 + toolkit::THintWindow::ShowDelayMs;
  const shell::TMenuFrame shown = Compose({}, shownAt);
  const TRect hint = Form().MenuPanel.HintWindow().Bounds(button.Hint, scene.Width(), scene.Height());
  EXPECT_EQ(shown.Changed, std::vector<TRect>{hint});
  EXPECT_TRUE(SamePixels(*shown.Bitmap, Fresh(shownAt)));
  EXPECT_TRUE(Compose({}, shownAt + 1).Changed.empty());
  // The hiding time counts from when the hint appeared, not from when the pointer arrived.
  const shell::TMenuFrame gone = Compose({}, shownAt + toolkit::THintWindow::HideAfterMs);
  EXPECT_EQ(gone.Changed, std::vector<TRect>{hint});
  EXPECT_TRUE(SamePixels(*gone.Bitmap, Fresh(shownAt + toolkit::THintWindow::HideAfterMs)));
}

TEST_F(MenuFrameTest, AMessageBoxIsSentWhenItAppearsAndWhenItGoes) {
  Show(shell::PageMain);
  Compose();
  Form().MessageBox.Show("Kelvane", "Something went wrong.");
  const TRect box = Form().MessageBox.Bounds(scene.Width(), scene.Height());
  EXPECT_EQ(Compose().Changed, std::vector<TRect>{box});
  EXPECT_TRUE(Compose().Changed.empty());
  // Key code 13 is Enter, which closes the box; the next frame must then restore the panel and
  // scene beneath it.
  Form().MessageBox.HandleEvent(
      toolkit::TControlEvent{toolkit::TControlEventKind::KeyDown, 0, 0, toolkit::TMouseButton::Left, 0, 13, 0});
  const shell::TMenuFrame closed = Compose();
  EXPECT_EQ(closed.Changed, std::vector<TRect>{box});
  EXPECT_TRUE(SamePixels(*closed.Bitmap, Fresh()));
}

}  // namespace
}  // namespace menutest
