// The skinned controls' events, driven through the panel as the window does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "skin_panel_fixture.h"
#include "toolkit/skin_lists.h"
#include "toolkit/skin_panel.h"

namespace {

using namespace platform;
using namespace toolkit;

// A panel at (100, 50) with one control of each kind that takes input.
class SkinControlsTest : public toolkit_test::SkinPanelFixture {
 public:
  // The callbacks of the different controls write to one log, so a test sees the order of events
  // across controls and not just their number. The class keeps its members public because the
  // lambdas in the case table call them from outside.
  void SetUp() override {
    PlaceControls();
    for (TSkinControl* c :
         std::initializer_list<TSkinControl*>{&button, &check, &radioA, &radioB, &other, &list, &track, &label}) {
      panel.Add(*c);
      // Captured by value in the callbacks, which run long after this pass of the loop is over.
      const std::string name = c->Name;
      // A list reports its clicks on items only, below.
      if (c != &list) c->OnClick = [this, name](TSkinControl&) { log.push_back(name + ".Click"); };
      c->OnMouseEnter = [this, name](TSkinControl&) { log.push_back(name + ".Enter"); };
      c->OnMouseLeave = [this, name](TSkinControl&) { log.push_back(name + ".Leave"); };
    }
    // The index is read when the event fires, so the log also shows that the selection was made
    // before the callback ran.
    list.OnListBoxClick = [this](TSkinControl&) { log.push_back("list.Item" + std::to_string(list.ItemIndex())); };
    track.OnChange = [this](TSkinControl&) { log.push_back("track.Change" + std::to_string(track.Value())); };
  }

  // Panel-relative coordinates, as the cases are written.
  void Move(int x, int y) { panel.HandleEvent(MouseMoveAt(panel.Left + x, panel.Top + y)); }
  void Down(int x, int y, TMouseButton b = TMouseButton::Left) {
    panel.HandleEvent(MouseDownAt(panel.Left + x, panel.Top + y, b));
  }
  void Up(int x, int y, TMouseButton b = TMouseButton::Left) {
    panel.HandleEvent(MouseUpAt(panel.Left + x, panel.Top + y, b));
  }
  // Moves first, as a real mouse does, so a click on a control the pointer was not on yet logs its
  // Enter before its Click.
  void Click(int x, int y, TMouseButton b = TMouseButton::Left) {
    Move(x, y);
    Down(x, y, b);
    Up(x, y, b);
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list.Add("item" + std::to_string(i));
  }
};

// One row of the table: what to do with the fixture, and the complete log it must leave.
struct EventCase {
  const char* name;
  std::function<void(SkinControlsTest&)> act;
  std::vector<std::string> expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the bytes of
// the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class ControlEventTable : public SkinControlsTest, public ::testing::WithParamInterface<EventCase> {};

// The whole log is compared, so an event too many fails just as a missing one does.
TEST_P(ControlEventTable, FiresExactly) {
  GetParam().act(*this);
  EXPECT_EQ(log, GetParam().expected);
}

// Points relative to the panel: (50, 40) is on the button, (20, 80) on the check box, (20, 110) on
// radioA and (200, 180) on the label. The list starts at (10, 130) and measures 150 by 82; the
// track bar starts at x 180.
const EventCase kCases[] = {
    {"ButtonPressAndReleaseInside", [](auto& t) { t.Click(50, 40); }, {"button.Enter", "button.Click"}},
    {"ButtonReleasedOutsideDoesNotClick",
     [](auto& t) {
       t.Move(50, 40);
       t.Down(50, 40);
       t.Move(300, 280);
       // The press began on the button, but a click also needs the release there.
       t.Up(300, 280);
     },
     {"button.Enter", "button.Leave"}},
    {"RightClickDoesNotClick", [](auto& t) { t.Click(50, 40, TMouseButton::Right); }, {"button.Enter"}},
    {"DisabledButtonTakesNoClickButShowsEnter",
     [](auto& t) {
       t.button.Enabled = false;
       t.Click(50, 40);
     },
     {"button.Enter"}},
    {"HiddenControlTakesNothing",
     [](auto& t) {
       // Unlike a disabled control, a hidden one does not even report the pointer entering.
       t.button.Visible = false;
       t.Click(50, 40);
     },
     {}},
    {"LabelClick", [](auto& t) { t.Click(200, 180); }, {"label.Enter", "label.Click"}},
    {"CheckBoxFromCodeFiresEveryAssignment",
     [](auto& t) {
       t.check.SetChecked(true);
       // Setting the value it already has fires again, which the radio button in the next case
       // does not do.
       t.check.SetChecked(true);
       t.check.SetChecked(false);
     },
     {"check.Click", "check.Click", "check.Click"}},
    {"RadioFromCodeFiresOnlyWhenItBecomesChecked",
     [](auto& t) {
       t.radioA.SetChecked(true);
       t.radioA.SetChecked(true);
       // Unchecking from code is silent, so three assignments leave one event.
       t.radioA.SetChecked(false);
     },
     {"radioA.Click"}},
    {"UserClickTogglesCheckBox",
     [](auto& t) {
       t.Click(20, 80);
       t.log.push_back(t.check.Checked() ? "on" : "off");
       // No second Enter is logged, as the pointer never left the box.
       t.Click(20, 80);
       t.log.push_back(t.check.Checked() ? "on" : "off");
     },
     {"check.Enter", "check.Click", "on", "check.Click", "off"}},
    {"UserClickOnCheckedRadioDoesNothing",
     [](auto& t) {
       // This assignment accounts for the Click in the log; the user's click adds only the Enter.
       t.radioA.SetChecked(true);
       t.Click(20, 110);
     },
     {"radioA.Click", "radioA.Enter"}},
    {"ListClickOnItemSelectsThenFires",
     [](auto& t) {
       t.Fill(3);
       // Rows are 20 high and begin at 131, one pixel below the list's top. 131 + 20 + 5 = 156 is
       // five pixels into the second row, which is item 1.
       t.Click(50, 131 + 20 + 5);
     },
     {"list.Enter", "list.Item1"}},
    {"ListClickBelowLastItemFiresNothing",
     [](auto& t) {
       t.Fill(2);
       // Two items fill the rows from 131 to 170. 196 is still inside the list, but in its empty
       // fourth row.
       t.Click(50, 131 + 60 + 5);
     },
     {"list.Enter"}},
    {"ListSelectFromCodeFiresNothing",
     [](auto& t) {
       t.Fill(3);
       t.list.SetItemIndex(2);
     },
     {}},
    {"ListScrollBarClickScrollsAndFiresNothing",
     [](auto& t) {
       // Only four rows fit, so ten items give the list something to scroll.
       t.Fill(10);
       t.Click(10 + 150 - 5, 130 + 82 - 5);  // the down arrow
       t.log.push_back("top" + std::to_string(t.list.TopIndex()));
     },
     {"list.Enter", "top1"}},
    {"DisabledListTakesNoClick",
     [](auto& t) {
       t.Fill(3);
       t.list.Enabled = false;
       t.Click(50, 140);
     },
     {"list.Enter"}},
    {"TrackBarFromCodeFiresOnlyOnRealChange",
     [](auto& t) {
       t.track.SetValue(40);
       t.track.SetValue(40);
       // 500 is cut to the upper limit, and the log shows the value that was kept, 100. The second
       // 40 above changes nothing and is silent.
       t.track.SetValue(500);
     },
     {"track.Change40", "track.Change100"}},
    {"TrackBarNewLimitsPullPositionSilently",
     [](auto& t) {
       t.track.SetValue(90);
       // The new maximum pulls 90 down to 50. The minimum then set lies above that maximum, and
       // the position goes up with it to 60. Neither step logs a change.
       t.track.SetMaxValue(50);
       t.track.SetMinValue(60);
       t.log.push_back(std::to_string(t.track.Value()));
     },
     {"track.Change90", "60"}},
    {"TrackBarDragFiresPerChange",
     [](auto& t) {
       t.Move(180 + 6, 140);
       t.Down(180 + 6, 140);   // the left end: already 0
       // The values 0 to 100 run from x 186 at one pixel each, so 236 gives 236 - 186 = 50.
       t.Move(180 + 56, 140);  // halfway
       t.Move(180 + 56, 145);  // same position
       // The pointer leaves the control, which is logged first, yet the drag goes on and takes the
       // position to its end.
       t.Move(400, 145);       // dragged past the end, off the control
       t.Up(400, 145);
     },
     {"track.Enter", "track.Change50", "track.Leave", "track.Change100"}},
    {"DisabledTrackBarIgnoresDrag",
     [](auto& t) {
       t.track.Enabled = false;
       t.Click(180 + 56, 140);
     },
     {"track.Enter"}},
    {"MovingAcrossControlsEntersAndLeaves",
     [](auto& t) {
       t.Move(50, 40);
       // The control left behind reports before the one entered.
       t.Move(20, 80);
       t.Move(390, 290);
     },
     {"button.Enter", "button.Leave", "check.Enter", "check.Leave"}},
    {"DisabledPanelPassesNothing",
     [](auto& t) {
       t.panel.Enabled = false;
       t.Click(50, 40);
     },
     {}},
};

// The case names become test names, so they must be unique and made of letters and digits, without
// spaces.
INSTANTIATE_TEST_SUITE_P(Events, ControlEventTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkinControlsTest, CheckingARadioUnchecksOnlyItsGroupWithoutTheirEvents) {
  radioA.SetChecked(true);
  other.SetChecked(true);
  check.SetChecked(true);
  // Drops the events of the preparation, so the log below holds only what checking radioB caused.
  log.clear();
  radioB.SetChecked(true);
  EXPECT_FALSE(radioA.Checked());
  EXPECT_TRUE(radioB.Checked());
  EXPECT_TRUE(other.Checked());  // another group
  EXPECT_TRUE(check.Checked());  // a check box has no group
  EXPECT_EQ(log, std::vector<std::string>{"radioB.Click"});
}

TEST_F(SkinControlsTest, PanelTakesOnlyEventsOnItselfOrItsDrag) {
  // These are window coordinates. With the panel at (100, 50) this point is (50, 50) on it, while
  // (20, 20) lies outside.
  EXPECT_TRUE(panel.HandleEvent(MouseDownAt(150, 100)));
  EXPECT_TRUE(panel.HandleEvent(MouseUpAt(150, 100)));
  EXPECT_FALSE(panel.HandleEvent(MouseDownAt(20, 20)));
  // A drag that began on a control follows it off the panel.
  EXPECT_TRUE(panel.HandleEvent(MouseDownAt(panel.Left + 236, panel.Top + 140)));
  EXPECT_TRUE(panel.HandleEvent(MouseMoveAt(790, 590)));
  EXPECT_TRUE(panel.HandleEvent(MouseUpAt(790, 590)));
  // The release ended the drag, so the same move that was taken two lines above is now refused.
  EXPECT_FALSE(panel.HandleEvent(MouseMoveAt(790, 590)));
  // A release over the panel whose press went elsewhere is not the panel's.
  EXPECT_FALSE(panel.HandleEvent(MouseDownAt(20, 20)));
  EXPECT_FALSE(panel.HandleEvent(MouseUpAt(150, 100)));
  panel.Visible = false;
  EXPECT_FALSE(panel.HandleEvent(MouseDownAt(150, 100)));
}

TEST_F(SkinControlsTest, ListSortsIgnoringCaseAndScrollsByWheel) {
  list.SetSorted(true);
  for (const char* name : {"Classic", "alpha", "Big", "big"}) list.Add(name);
  // "Big" and "big" are equal when case is ignored and keep the order in which they were added.
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"alpha", "Big", "big", "Classic"}));
  list.Clear();
  // The list is still sorted, but item0 to item9 sort in the order they are added.
  Fill(10);
  panel.HandleEvent(WheelAt(panel.Left + 50, panel.Top + 150, -1));
  // One wheel step moves three lines.
  EXPECT_EQ(list.TopIndex(), 3);
  panel.HandleEvent(WheelAt(panel.Left + 50, panel.Top + 150, -5));
  // 3 + 15 would be 18, but the last full page starts at 10 - 4 = 6.
  EXPECT_EQ(list.TopIndex(), 6);  // ten items, four shown
  Click(50, 131 + 5);
  // The first visible row now stands for item 6: the click has to count from the top index.
  EXPECT_EQ(list.ItemIndex(), 6);
}

TEST_F(SkinControlsTest, HintShowsAfterRestingAndHidesOnPress) {
  button.Hint = "Start\r\nnow";
  button.ShowHint = true;
  auto& hint = panel.HintWindow();
  // The last argument is the time in milliseconds. The pointer comes to rest at 1000, the hint
  // shows 500 later, and it is gone again after another 5000.
  panel.HandleEvent(MouseMoveAt(panel.Left + 50, panel.Top + 40, 1000));
  EXPECT_EQ(hint.Shown(1400), "");
  EXPECT_EQ(hint.Shown(1500), "Start\r\nnow");
  EXPECT_EQ(hint.Shown(1000 + 500 + 5000), "");
  panel.HandleEvent(MouseDownAt(panel.Left + 50, panel.Top + 40));
  // 1600 lies between 1500 and 6500, so it is the press and not the time that hides the hint.
  EXPECT_EQ(hint.Shown(1600), "");
  button.ShowHint = false;
  // Goes off to the check box and back, so that the button is entered afresh with its hint
  // switched off.
  panel.HandleEvent(MouseMoveAt(panel.Left + 20, panel.Top + 80, 2000));
  panel.HandleEvent(MouseMoveAt(panel.Left + 50, panel.Top + 40, 2000));
  EXPECT_EQ(hint.Shown(3000), "");
}

TEST(SkinRichEdit, WrapsToItsWidthAndScrollsWithItsBar) {
  TSkinRichEdit edit("edit");
  TSkinScrollBar bar("bar");
  edit.SetBounds(0, 0, 200, 100);
  bar.SetBounds(205, 0, 16, 100);
  edit.LinkScrollBar(&bar);
  // The blank line counts as a paragraph of its own, which makes three.
  edit.LoadPlainText("one two three four five six seven eight nine ten eleven twelve\r\n\r\nlast");
  EXPECT_EQ(edit.Paragraphs().size(), 3u);
  EXPECT_EQ(edit.Text(), "one two three four five six seven eight nine ten eleven twelve\r\n\r\nlast");
  const int wrapped = edit.LineCount();
  // Without wrapping there would be just three lines, one for each paragraph.
  EXPECT_GT(wrapped, 3);  // the long paragraph takes more than one line
  for (int i = 0; i < 20; ++i) edit.AddParagraph("more");
  EXPECT_GT(edit.LineCount(), wrapped);
  EXPECT_GT(bar.Max(), 0);
  // Edit and bar must follow each other both ways: here the bar moves the text, and below the
  // wheel moves the text and the bar goes along.
  bar.SetPosition(2);
  EXPECT_EQ(edit.TopLine(), 2);
  edit.MouseWheel(-1);
  // 2 plus the three lines of one wheel step.
  EXPECT_EQ(edit.TopLine(), 5);
  EXPECT_EQ(bar.Position(), 5);
  edit.ScrollTo(10000);
  // The bar's maximum is the last top line allowed, so scrolling far beyond the end stops there.
  EXPECT_EQ(edit.TopLine(), bar.Max());
  // New text starts at its top, and the thumb with it.
  edit.SetParagraphs({TRichParagraph{{TRichRun{"new", SkinFont(), false, false}}}});
  EXPECT_EQ(edit.TopLine(), 0);
  EXPECT_EQ(bar.Position(), 0);
  edit.ScrollTo(10000);
  edit.Clear();
  EXPECT_EQ(edit.TopLine(), 0);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(edit.Text(), "");
}

TEST(SkinMessageBox, ClosesOnOkOrEnterAndTakesAllInputMeanwhile) {
  TSkinMessageBox box;
  int closed = 0;
  box.OnClose = [&] { ++closed; };
  TBitmap32 scene(800, 600);
  box.Show("Kelvane", "Something failed.");
  box.Paint(scene);
  EXPECT_TRUE(box.HandleEvent(MouseDownAt(5, 5)));  // outside: taken, nothing happens
  EXPECT_TRUE(box.Visible());
  // 13 is the key code of Enter.
  box.HandleEvent(TControlEvent{TControlEventKind::KeyDown, 0, 0, TMouseButton::Left, 0, 13, 0});
  EXPECT_FALSE(box.Visible());
  // A closed box lets the same press through to whatever lies beneath.
  EXPECT_FALSE(box.HandleEvent(MouseDownAt(5, 5)));
  box.Show("Kelvane", "Again.");
  box.Paint(scene);
  // The OK button sits centred near the bottom of the box.
  int okY = 0;
  // Searches the middle column of the 800 pixel wide scene from the bottom up and stops at the
  // first pixel in the face colour. This finds the button without repeating the box's layout here.
  for (int y = 599; y > 0 && okY == 0; --y) {
    if (scene.Pixel(400, y) == skin::Face) okY = y;
  }
  ASSERT_GT(okY, 0);
  box.HandleEvent(MouseDownAt(400, okY));
  box.HandleEvent(MouseUpAt(400, okY));
  EXPECT_FALSE(box.Visible());
  // Once for Enter and once for OK; the press outside the box did not count.
  EXPECT_EQ(closed, 2);
}

TEST(SkinControlsPaint, OutlandishSizesDrawNothingAndNeverFail) {
  TBitmap32 dst(100, 100);
  TSkinButton button("b");
  TSkinLabel label("l");
  TSkinListBox list("x");
  TSkinRichEdit edit("r");
  TSkinTrackBar track("t");
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{-50, -50}, {0, 0}, {2147483647, 2147483647}, {5, -1}}) {
    for (TSkinControl* c : std::initializer_list<TSkinControl*>{&button, &label, &list, &edit, &track}) {
      // A left edge of 2147483600 plus a width of 2147483647 does not fit in an int, so painting
      // cannot simply add the two to find the right edge.
      c->SetBounds(2147483600, -2147483600, w, h);
      c->Paint(dst, c->Left, c->Top);
      // The same sizes at an ordinary place, where painting is not ruled out by the position
      // alone.
      c->SetBounds(10, 10, w, h);
      c->Paint(dst, c->Left, c->Top);
    }
  }
  // A height of 0 would be a division by zero in a plain count of the rows that fit.
  list.SetItemHeight(0);
  list.Add("a");
  list.Paint(dst, 0, 0);
  label.SetFont(TSkinFont{-5, true, 0});
  label.SetCaption("tiny");
  label.Paint(dst, 0, 0);
  // A negative width becomes 0, so the rectangle does not turn inside out.
  EXPECT_EQ(ControlRect(10, 10, -5, 7).Width(), 0);
}

}  // namespace

TEST(SkinRichEdit, ItalicAndUnderlinedRunsLookTheirPart) {
  // Paints one line in the given style and returns a copy of its pixels, since the bitmap ends
  // with the call.
  auto paint = [](bool italic, bool underline) {
    TSkinRichEdit edit("edit");
    edit.SetBounds(0, 0, 200, 40);
    TRichRun run{"Hinweise kosten Zeit", SkinFont(), italic, underline};
    edit.SetParagraphs({TRichParagraph{{run}}});
    TBitmap32 dst(200, 40);
    edit.Paint(dst, 0, 0);
    return std::vector<std::uint32_t>(dst.Bits(), dst.Bits() + 200 * 40);
  };
  const auto upright = paint(false, false);
  EXPECT_NE(paint(true, false), upright);
  EXPECT_NE(paint(false, true), upright);
  // Both differing from the upright text is not enough: the two styles must not be drawn alike
  // either.
  EXPECT_NE(paint(true, false), paint(false, true));
}

// The slant leans over the text after an italic run but must not push it on:
// "the clues, cannot" sets ", cannot" where the upright text would.
TEST(SkinRichEdit, TextAfterAnItalicRunKeepsItsPlace) {
  // Only the middle run changes its style between the two pictures, so a shift in the last run can
  // come from nothing else.
  auto paint = [](bool italic) {
    TSkinRichEdit edit("edit");
    edit.SetBounds(0, 0, 300, 40);
    const TSkinFont font = SkinFont();
    edit.SetParagraphs({TRichParagraph{{TRichRun{"the ", font, false, false}, TRichRun{"clues", font, italic, false},
                                        TRichRun{", cannot", font, false, false}}}});
    TBitmap32 dst(300, 40);
    edit.Paint(dst, 0, 0);
    return dst;
  };
  const TBitmap32 slanted = paint(true), upright = paint(false);
  // Past the comma only the upright text is drawn, in both.
  const int from = TSkinRichEdit::Margin + TextSize("the clues,", SkinFont()).Width + 1;
  for (int y = 0; y < 40; ++y) {
    // Starts beyond the comma because the slanted letters may lean over the pixels just after
    // them.
    for (int x = from; x < 300; ++x) ASSERT_EQ(slanted.Pixel(x, y), upright.Pixel(x, y)) << x << "," << y;
  }
}

// A text drawn from the kept coverage is the picture the font library renders
// afresh, in any colour over any background, and measures the same.
TEST(SkinText, KeptTextIsTheSamePictureAsOneRenderedAfresh) {
  struct Case {
    std::string text;
    TSkinFont font;
    std::uint32_t color;
  };
  const Case cases[] = {
      {"New game", SkinFont(), Color32(255, 255, 255)},
      {"Gr\xF6\xDF"
       "e 75%",
       TSkinFont{12, true, 0, false}, Color32(20, 200, 90)},
      {"Hinweise kosten Zeit", TSkinFont{8, true, 0, true}, Color32(0, 0, 0)},
  };
  const std::string file = SkinFontFile();
  ASSERT_FALSE(file.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The colour changes from pixel to pixel, so the soft edges of the letters must be blended
    // with what is really beneath them. 6 * y is at most 234 and fits a byte.
    TBitmap32 background(160, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 160; ++x)
        background.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x), 90, static_cast<std::uint8_t>(6 * y)));
    // Three equal copies, so that a difference afterwards comes from the drawing alone.
    TBitmap32 first = background, kept = background, fresh = background;
    DrawText(first, 5, 7, c.text, c.font, c.color, first.BoundsRect());
    // The same call again, which can now draw from what the first one kept. Both pictures are held
    // against the fresh one, so this order matters.
    DrawText(kept, 5, 7, c.text, c.font, c.color, kept.BoundsRect());
    TFont font(file, c.font.Size, c.font.Italic);
    font.TextOut(fresh, 5, 7, c.text, c.color);
    const auto pixels = [](const TBitmap32& b) { return std::vector<std::uint32_t>(b.Bits(), b.Bits() + 160 * 40); };
    EXPECT_EQ(pixels(kept), pixels(fresh));
    EXPECT_EQ(pixels(first), pixels(fresh));
    EXPECT_EQ(TextSize(c.text, c.font).Width, font.TextExtent(c.text).Width);
    EXPECT_EQ(TextSize(c.text, c.font).Height, font.TextExtent(c.text).Height);
  }
}

// A text given again keeps its layout, and with it comes back to its first
// line and its scroll range; another width lays it out anew.
TEST(SkinRichEdit, ATextGivenAgainComesBackAsItWasFirstShown) {
  TSkinRichEdit edit("edit");
  TSkinScrollBar bar("bar");
  edit.SetBounds(0, 0, 200, 60);
  edit.LinkScrollBar(&bar);
  std::vector<TRichParagraph> paragraphs;
  for (int i = 0; i < 30; ++i)
    paragraphs.push_back(TRichParagraph{{TRichRun{"line " + std::to_string(i) + " of the text", SkinFont()}}});
  // One shared document is handed over twice below. Being the same object, it can be recognised
  // when it comes back.
  const auto text = std::make_shared<const TRichDocument>(paragraphs);
  edit.SetDocument(text);
  const int lines = edit.LineCount(), range = bar.Max();
  // With nothing to scroll, the checks of the top line would pass without proving anything.
  ASSERT_GT(range, 0);
  // Leaves the text at its end, so that the top line of 0 further down is a real return to the
  // start.
  edit.ScrollTo(range);
  edit.Clear();
  EXPECT_EQ(edit.LineCount(), 0);
  edit.SetDocument(text);
  EXPECT_EQ(edit.TopLine(), 0);
  EXPECT_EQ(edit.LineCount(), lines);
  EXPECT_EQ(bar.Max(), range);
  // A kept layout holds for one width only: at 60 the lines have to wrap more often than at 200.
  edit.SetBounds(0, 0, 60, 60);
  EXPECT_GT(edit.LineCount(), lines);
}
