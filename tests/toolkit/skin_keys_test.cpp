// The skinned controls from the keyboard, driven through the panel as the
// window does: where Tab puts the focus, and per kind of control which keys it
// takes and which event each fires, the same event its mouse action fires.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "skin_panel_fixture.h"
#include "toolkit/skin_lists.h"
#include "toolkit/skin_panel.h"

namespace {

using namespace platform;
using namespace toolkit;

// A panel with one control of each kind that takes the focus, in tab order,
// and a label, which never takes it.
class SkinKeysTest : public toolkit_test::SkinPanelFixture {
 public:
  void SetUp() override {
    // PlaceControls sets bounds and group numbers but adds nothing to the panel. The edit and its
    // scroll bar exist only in this suite, so they are placed here, below the shared controls.
    PlaceControls();
    edit.SetBounds(200, 200, 150, 60);
    bar.SetBounds(355, 200, 16, 60);
    edit.LinkScrollBar(&bar);
    // Thirty lines are far more than the 60 pixels of height can show, so the paging keys have
    // somewhere to scroll.
    for (int i = 0; i < 30; ++i) edit.AddParagraph("line " + std::to_string(i));
    // Added out of tab order: Tab follows TabOrder, not the panel's order.
    int order = 0;
    for (TSkinControl* c : std::initializer_list<TSkinControl*>{&edit, &label, &button, &check, &radioA, &radioB,
                                                                &other, &list, &track, &bar}) {
      panel.Add(*c);
      // The list gets no click hook: it reports through OnListBoxClick below, with the index of
      // the item.
      if (c != &list) c->OnClick = [this](TSkinControl& s) { log.push_back(s.Name + ".Click"); };
    }
    // Numbers run from 1 for the label to 10 for the bar. With non-stops at both ends, FocusFirst
    // has to pass the label to reach the button, and wrapping from the edit has to pass the bar
    // and the label.
    for (TSkinControl* c : std::initializer_list<TSkinControl*>{&label, &button, &check, &radioA, &radioB, &other,
                                                                &list, &track, &edit, &bar}) {
      c->TabOrder = ++order;
    }
    list.OnListBoxClick = [this](TSkinControl& s) {
      log.push_back(s.Name + ".Item" + std::to_string(list.ItemIndex()));
    };
    track.OnChange = [this](TSkinControl& s) { log.push_back(s.Name + ".Change" + std::to_string(track.Value())); };
    // Ten items against the four rows the list shows give a last top index of 10 - 4 = 6.
    for (int i = 0; i < 10; ++i) list.Add("item" + std::to_string(i));
  }

  // Sends the press alone and returns whether the panel took it. Space acts on the release, so
  // cases that depend on the moment between the two use Key and Release separately.
  bool Key(int vk, bool shift = false, bool alt = false) { return panel.HandleEvent(KeyDownOf(vk, shift, alt)); }
  bool Release(int vk) { return panel.HandleEvent(KeyUpOf(vk)); }
  void Press(int vk) {
    Key(vk);
    Release(vk);
  }
  // Sets the focus without a mouse event, so no click gets into the log.
  void Focus(TSkinControl& c) { panel.SetFocus(&c); }
  void LogFocus() {
    const TSkinControl* f = panel.FocusedControl();
    log.push_back("focus:" + (f != nullptr ? f->Name : std::string("none")));
  }
  void LogValue(const std::string& what, int value) { log.push_back(what + "=" + std::to_string(value)); }

  TSkinRichEdit edit{"edit"};
  TSkinScrollBar bar{"bar"};
};

// One row of a table. The name becomes part of the test's name, so it must be unique within its
// table and use only letters, digits and underscores, as GoogleTest requires.
struct KeyCase {
  const char* name;
  // The lambdas stored here are not members of the fixture, so they reach only its public part;
  // helpers and controls a case uses must stay public.
  std::function<void(SkinKeysTest&)> act;
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public SkinKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, FiresExactly) {
  GetParam().act(*this);
  // The whole log is compared, so an extra event, a missing one or a changed order fails as well
  // as a wrong one.
  EXPECT_EQ(log, GetParam().expected);
}

const KeyCase kFocusCases[] = {
    {"TabWalksTheTabStopsInOrderAndWraps",
     [](auto& t) {
       t.panel.FocusFirst();
       t.LogFocus();
       // There are seven stops, so the seventh Tab comes back to the button and proves the wrap.
       for (int i = 0; i < 7; ++i) {
         t.Key(VK_TAB);
         t.LogFocus();
       }
     },
     // One stop per radio group; labels and the edit's scroll bar take none.
     {"focus:button", "focus:check", "focus:radioA", "focus:other", "focus:list", "focus:track", "focus:edit",
      "focus:button"}},
    {"ShiftTabWalksBackAndWraps",
     [](auto& t) {
       t.panel.FocusFirst();
       t.Key(VK_TAB, true);
       t.LogFocus();
       t.Key(VK_TAB, true);
       t.LogFocus();
     },
     {"focus:edit", "focus:track"}},
    {"RadioGroupStopsAtItsCheckedBox",
     [](auto& t) {
       t.radioB.SetChecked(true);
       // SetChecked fires the click event itself; its entry is dropped here so that only the focus
       // moves remain to compare.
       t.log.clear();
       t.Focus(t.check);
       t.Key(VK_TAB);
       t.LogFocus();
       t.Key(VK_TAB);
       t.LogFocus();
     },
     {"focus:radioB", "focus:other"}},
    {"DisabledAndHiddenControlsAreSkipped",
     [](auto& t) {
       t.check.Enabled = false;
       t.radioA.Visible = false;  // radioB becomes the group's stop
       t.panel.FocusFirst();
       t.Key(VK_TAB);
       t.LogFocus();
     },
     {"focus:radioB"}},
    {"FocusFirstSkipsADisabledFirstControl",
     [](auto& t) {
       t.button.Enabled = false;
       t.panel.FocusFirst();
       t.LogFocus();
     },
     {"focus:check"}},
    {"AControlDisabledWhileFocusedLosesTheFocus",
     [](auto& t) {
       t.Focus(t.button);
       // The field is set directly, with no call to the panel, yet the panel must already report
       // no focus. Enter then has to log nothing, and check is both the next stop after the button
       // and the first one left.
       t.button.Enabled = false;
       t.LogFocus();
       t.Key(VK_RETURN);
       t.Key(VK_TAB);
       t.LogFocus();
     },
     {"focus:none", "focus:check"}},
    {"TabWithoutFocusGoesToTheFirstAndShiftTabToTheLast",
     [](auto& t) {
       t.Key(VK_TAB);
       t.LogFocus();
       // Drops the focus again so that Shift+Tab also starts from nowhere, not from the button.
       t.panel.SetFocus(nullptr);
       t.Key(VK_TAB, true);
       t.LogFocus();
     },
     {"focus:button", "focus:edit"}},
    {"AClickGivesTheFocusButALabelTakesNone",
     [](auto& t) {
       // Mouse events carry window coordinates, so the panel's corner is added to the panel
       // coordinates used by the cases.
       const auto click = [&t](int x, int y) {
         t.panel.HandleEvent(MouseDownAt(t.panel.Left + x, t.panel.Top + y));
         t.panel.HandleEvent(MouseUpAt(t.panel.Left + x, t.panel.Top + y));
       };
       t.panel.FocusFirst();
       // 200 is 20 pixels into the track. Its width of 113 exceeds the 100 of travel by 13; taking
       // off half of that, 6, gives the value 14. The change is logged before the click.
       click(200, 140);  // the track bar
       t.LogFocus();
       click(200, 180);  // the label
       t.LogFocus();
     },
     {"track.Change14", "track.Click", "focus:track", "label.Click", "focus:track"}},
    {"KeysWithoutFocusOrOnAHiddenPanelDoNothing",
     [](auto& t) {
       t.log.push_back(t.Key(VK_RETURN) ? "taken" : "left");
       t.Focus(t.button);
       // The button already has the focus, so hiding the panel is the only thing that can make it
       // leave these keys.
       t.panel.Visible = false;
       t.log.push_back(t.Key(VK_RETURN) ? "taken" : "left");
       t.log.push_back(t.Key(VK_TAB) ? "taken" : "left");
     },
     {"left", "left", "left"}},
};

const KeyCase kButtonCases[] = {
    {"EnterClicks",
     [](auto& t) {
       t.Focus(t.button);
       t.Key(VK_RETURN);
     },
     {"button.Click"}},
    {"SpaceClicksOnItsReleaseOnceThroughRepeats",
     [](auto& t) {
       t.Focus(t.button);
       t.Key(VK_SPACE);
       // A second press without a release stands for the keyboard's auto-repeat. The "held" entry
       // before the click shows that neither press fired, and the second release finds no press to
       // finish.
       t.Key(VK_SPACE);
       t.log.push_back("held");
       t.Release(VK_SPACE);
       t.Release(VK_SPACE);
     },
     {"held", "button.Click"}},
    {"SpaceReleasedAfterTheFocusLeftDoesNotClick",
     [](auto& t) {
       t.Focus(t.button);
       t.Key(VK_SPACE);
       // Tab moves the focus while Space is down, so the release reaches the check box, which must
       // not toggle. The later release, back on the button, shows that the old press was
       // forgotten.
       t.Key(VK_TAB);
       t.Release(VK_SPACE);
       t.Key(VK_TAB, true);
       t.Release(VK_SPACE);
       t.LogFocus();
     },
     {"focus:button"}},
    {"KeysWithAltAreTheWindows",
     [](auto& t) {
       t.Focus(t.button);
       t.log.push_back(t.Key(VK_RETURN, false, true) ? "taken" : "left");
     },
     {"left"}},
    {"OtherKeysAreLeft",
     [](auto& t) {
       t.Focus(t.button);
       // Either key being taken makes the entry "taken" and fails the case; 'A' is sent only if
       // Down was left.
       t.log.push_back(t.Key(VK_DOWN) || t.Key('A') ? "taken" : "left");
     },
     {"left"}},
};

const KeyCase kCheckCases[] = {
    {"SpaceTogglesACheckBox",
     [](auto& t) {
       t.Focus(t.check);
       t.Press(VK_SPACE);
       t.log.push_back(t.check.Checked() ? "on" : "off");
       t.Press(VK_SPACE);
       t.log.push_back(t.check.Checked() ? "on" : "off");
     },
     {"check.Click", "on", "check.Click", "off"}},
    {"EnterAndArrowsLeaveACheckBox",
     [](auto& t) {
       t.Focus(t.check);
       t.Key(VK_RETURN);
       t.Key(VK_DOWN);
       t.log.push_back(t.check.Checked() ? "on" : "off");
       t.LogFocus();
     },
     {"off", "focus:check"}},
    {"ArrowsMoveInTheRadioGroupAndCheck",
     [](auto& t) {
       // This call logs the first radioA.Click; the four arrow keys account for the other four
       // clicks.
       t.radioA.SetChecked(true);
       t.Focus(t.radioA);
       t.Key(VK_DOWN);
       t.LogFocus();
       t.Key(VK_RIGHT);  // wraps within the group, not to the other group
       t.LogFocus();
       t.Key(VK_UP);
       t.Key(VK_LEFT);
       t.log.push_back(t.radioA.Checked() && !t.radioB.Checked() && !t.other.Checked() ? "A only" : "wrong");
     },
     {"radioA.Click", "radioB.Click", "focus:radioB", "radioA.Click", "focus:radioA", "radioB.Click", "radioA.Click",
      "A only"}},
    {"ArrowsSkipADisabledRadioAndALoneOneStays",
     [](auto& t) {
       // Down from radioA now finds no other box in group 1 to move to, and other is alone in
       // group 2, so neither key moves the focus or fires.
       t.radioB.Enabled = false;
       t.Focus(t.radioA);
       t.Key(VK_DOWN);
       t.LogFocus();
       t.Focus(t.other);
       t.Key(VK_DOWN);
       t.LogFocus();
     },
     {"focus:radioA", "focus:other"}},
    {"SpaceChecksAnUncheckedRadioOnly",
     [](auto& t) {
       t.Focus(t.radioA);
       t.Press(VK_SPACE);
       // The box is already checked, and a radio box does not toggle off, so this press adds no
       // click.
       t.Press(VK_SPACE);
     },
     {"radioA.Click"}},
};

const KeyCase kListCases[] = {
    {"DownWithNothingSelectedSelectsTheFirst",
     [](auto& t) {
       t.Focus(t.list);
       t.Key(VK_DOWN);
       t.Key(VK_DOWN);
     },
     {"list.Item0", "list.Item1"}},
    {"HomeEndAndPagesMoveAndScroll",
     [](auto& t) {
       t.Focus(t.list);
       t.Key(VK_END);
       t.LogValue("top", t.list.TopIndex());
       t.Key(VK_PRIOR);  // three rows: one of the four shown stays
       t.Key(VK_HOME);
       t.LogValue("top", t.list.TopIndex());
       t.Key(VK_NEXT);
     },
     {"list.Item9", "top=6", "list.Item6", "list.Item0", "top=0", "list.Item3"}},
    {"NoMovePastTheEndsFiresNothing",
     [](auto& t) {
       // SetItemIndex fires no event, unlike the track's SetValue, so the log holds only the final
       // entry. That entry shows a key is taken even when the selection cannot move.
       t.list.SetItemIndex(0);
       t.Focus(t.list);
       t.Key(VK_UP);
       t.Key(VK_HOME);
       t.Key(VK_PRIOR);
       t.list.SetItemIndex(9);
       t.Key(VK_DOWN);
       t.Key(VK_END);
       t.log.push_back(t.Key(VK_NEXT) ? "taken" : "left");
     },
     {"taken"}},
    {"AnEmptyListTakesTheKeysAndFiresNothing",
     [](auto& t) {
       t.list.Clear();
       t.Focus(t.list);
       t.Key(VK_DOWN);
       t.Key(VK_END);
       t.LogValue("index", t.list.ItemIndex());
     },
     {"index=-1"}},
};

const KeyCase kTrackCases[] = {
    {"ArrowsStepByOne",
     [](auto& t) {
       t.Focus(t.track);
       t.Key(VK_RIGHT);
       t.Key(VK_RIGHT);
       t.Key(VK_LEFT);
     },
     {"track.Change1", "track.Change2", "track.Change1"}},
    {"PagesStepByATenthAndEndsGoToTheLimits",
     [](auto& t) {
       t.Focus(t.track);
       // Page Up raises the value and Page Down lowers it, by 100 / 10 = 10: 0 to 10, then from
       // the End value 100 down to 90.
       t.Key(VK_PRIOR);
       t.Key(VK_END);
       t.Key(VK_NEXT);
       t.Key(VK_HOME);
     },
     {"track.Change10", "track.Change100", "track.Change90", "track.Change0"}},
    {"NoChangeAtALimitFiresNothing",
     [](auto& t) {
       t.Focus(t.track);
       t.Key(VK_LEFT);
       t.Key(VK_NEXT);
       t.Key(VK_HOME);
       // Setting the value from code fires the change event, which is the one entry expected; the
       // keys on either side add none.
       t.track.SetValue(100);
       t.Key(VK_RIGHT);
       t.Key(VK_PRIOR);
       t.Key(VK_END);
     },
     {"track.Change100"}},
    {"ASmallRangeStillStepsByOnePage",
     [](auto& t) {
       // A tenth of 5 is 0 in whole numbers, so a page must still move by at least 1.
       t.track.SetMaxValue(5);
       t.Focus(t.track);
       t.Key(VK_PRIOR);
     },
     {"track.Change1"}},
};

const KeyCase kEditCases[] = {
    {"LinesPagesAndEndsScrollWithTheBar",
     [](auto& t) {
       t.Focus(t.edit);
       t.Key(VK_DOWN);
       t.LogValue("top", t.edit.TopLine());
       t.Key(VK_NEXT);
       const int page = t.edit.TopLine() - 1;
       t.log.push_back(page >= 2 ? "a page" : "not a page");
       t.Key(VK_END);
       t.log.push_back(t.edit.TopLine() == t.bar.Max() && t.bar.Position() == t.bar.Max() ? "at end" : "not at end");
       t.Key(VK_PRIOR);
       t.LogValue("back", t.bar.Max() - t.edit.TopLine() - page);
       t.Key(VK_HOME);
       t.Key(VK_UP);
       t.LogValue("top", t.edit.TopLine());
       t.LogValue("bar", t.bar.Position());
     },
     {"top=1", "a page", "at end", "back=0", "top=0", "bar=0"}},
};

// The name function replaces GoogleTest's default numbering, so a case can be picked by name in a
// test filter.
INSTANTIATE_TEST_SUITE_P(Focus, KeyTable, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Button, KeyTable, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(CheckRadioBox, KeyTable, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ListBox, KeyTable, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TrackBar, KeyTable, ::testing::ValuesIn(kTrackCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(RichEdit, KeyTable, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The focus mark shows in every state a focused control can be in, and a
// disabled control shows none.
TEST_F(SkinKeysTest, FocusMarkShowsHoveredAndPressedButNotDisabled) {
  // Paints the button alone into a fresh bitmap, slightly larger than its 100 by 28, and copies
  // the pixels out because the bitmap ends with the call.
  const auto paint = [this] {
    TBitmap32 dst(120, 40);
    button.Paint(dst, 0, 0);
    return std::vector<std::uint32_t>(dst.Bits(), dst.Bits() + 120 * 40);
  };
  const auto plain = paint();
  Focus(button);
  EXPECT_NE(paint(), plain);
  // Panel point (50, 40) lies inside the button, which spans 10 to 110 across and 30 to 58 down.
  panel.HandleEvent(MouseMoveAt(panel.Left + 50, panel.Top + 40));
  const auto hovered = paint();
  // The mouse stays over the button, so the only difference from the hovered picture is the focus
  // mark.
  panel.SetFocus(nullptr);
  EXPECT_NE(paint(), hovered);
  Focus(button);
  Key(VK_SPACE);
  const auto pressed = paint();
  Release(VK_SPACE);
  EXPECT_NE(pressed, hovered);
  // Moves the mouse off the button before it is disabled; the two disabled pictures then differ
  // only if the focus leaves a mark.
  panel.HandleEvent(MouseMoveAt(0, 0));
  button.Enabled = false;
  const auto disabled = paint();
  panel.SetFocus(nullptr);
  EXPECT_EQ(paint(), disabled);
}

TEST(SkinMessageBoxKeys, EnterEscAndSpaceAnswerItsOneButton) {
  TSkinMessageBox box;
  int closed = 0;
  box.OnClose = [&] { ++closed; };
  for (int vk : {VK_RETURN, VK_ESCAPE}) {
    box.Show("Kelvane", "Something failed.");
    // Tab and Left are taken although there is no other button to go to, and they must not close
    // the box.
    EXPECT_TRUE(box.HandleEvent(KeyDownOf(VK_TAB)));
    EXPECT_TRUE(box.HandleEvent(KeyDownOf(VK_LEFT)));
    EXPECT_TRUE(box.Visible());  // its one button keeps the focus
    box.HandleEvent(KeyDownOf(vk));
    EXPECT_FALSE(box.Visible()) << vk;
  }
  box.Show("Kelvane", "Again.");
  // The press alone leaves the box open; only the release closes it, as with a button on the
  // panel.
  box.HandleEvent(KeyDownOf(VK_SPACE));
  EXPECT_TRUE(box.Visible());
  box.HandleEvent(KeyUpOf(VK_SPACE));
  EXPECT_FALSE(box.Visible());
  // One close each for Enter, Escape and Space.
  EXPECT_EQ(closed, 3);
  // A release whose press went elsewhere closes nothing.
  box.Show("Kelvane", "Once more.");
  box.HandleEvent(KeyUpOf(VK_SPACE));
  EXPECT_TRUE(box.Visible());
}

}  // namespace
