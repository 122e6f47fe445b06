// The shipped pages from the keyboard, through the game's own key routing:
// Tab reaches every enabled control of every page in both languages, Enter on
// a button does what its click does, and name typing keeps its keys.
#include <set>
#include <string>
#include <vector>

#include "datafiles/globals.h"
#include "platform/events.h"
#include "shell/eventloop.h"
#include "shell/keyboard.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"

namespace menutest {
namespace {

using namespace shell;
using toolkit::TControlKind;

constexpr int kPages[] = {1, 10, 11, 12, 20, 97, 98, 99};

class MenuKeysTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseShippedData();
    for (auto* l : Form().ListBoxes) {
      for (const char* item : {"Autumn", "Green", "Night"}) l->Add(item);
    }
  }

  void Open(int page) {
    MenuVisible = true;
    Form().MenuPanel.Visible = Form().MenuPanel.Enabled = true;
    CurrentPage = page;
    BuildMenuPage(static_cast<std::uint8_t>(page));
    log.clear();
  }

  static void Send(int vk, bool shift = false, bool alt = false) {
    platform::TInputEvent e;
    e.Kind = platform::TEventKind::KeyDown;
    e.VK = vk;
    e.Shift = shift;
    e.Alt = alt;
    DispatchEvent(e);
    e.Kind = platform::TEventKind::KeyUp;
    DispatchEvent(e);
  }
  // A key that types `text`: its press, then the characters, as the platform sends them.
  static void Type(int vk, const std::string& text, bool shift = false) {
    platform::TInputEvent e;
    e.Kind = platform::TEventKind::KeyDown;
    e.VK = vk;
    e.Shift = shift;
    DispatchEvent(e);
    e.Kind = platform::TEventKind::TextInput;
    e.Text = text;
    DispatchEvent(e);
    e.Kind = platform::TEventKind::KeyUp;
    DispatchEvent(e);
  }

  toolkit::TSkinControl* Focused() const { return Form().MenuPanel.FocusedControl(); }

  // Tabs from the page's first control until the focus comes back to it.
  std::vector<toolkit::TSkinControl*> TabRound() {
    std::vector<toolkit::TSkinControl*> seen;
    toolkit::TSkinControl* first = Focused();
    if (first == nullptr) return seen;
    do {
      seen.push_back(Focused());
      Send(platform::VK_TAB);
    } while (Focused() != first && seen.size() < 64);
    return seen;
  }
};

bool TakesInput(const toolkit::TSkinControl& c) {
  switch (c.Kind()) {
    case TControlKind::Button:
    case TControlKind::CheckRadioBox:
    case TControlKind::TrackBar:
    case TControlKind::ListBox:
    case TControlKind::RichEdit:
      return true;
    default:
      return false;
  }
}

TEST_F(MenuKeysTest, EveryShippedPageIsReachedWholeByTabAndItsButtonsByEnter) {
  for (int language : {0, 1}) {
    datafiles::Language = static_cast<std::uint8_t>(language);
    for (int page : kPages) {
      SCOPED_TRACE("page " + std::to_string(page) + " language " + std::to_string(language));
      Open(page);
      std::set<const toolkit::TSkinControl*> expected;
      for (const auto* c : Form().Components()) {
        if (c->Visible && c->Enabled && TakesInput(*c)) expected.insert(c);
      }
      ASSERT_FALSE(expected.empty());
      std::set<const toolkit::TSkinControl*> reached;
      for (toolkit::TSkinControl* c : TabRound()) {
        reached.insert(c);
        // The other boxes of a radio group are reached by the arrows.
        if (c->Kind() != TControlKind::CheckRadioBox) continue;
        Form().MenuPanel.SetFocus(c);
        for (int i = 0; i < 8; ++i) {
          Send(platform::VK_DOWN);
          reached.insert(Focused());
        }
      }
      EXPECT_EQ(reached, expected);

      // Enter on each button runs what a click on it runs.
      for (const auto* b : Form().Buttons) {
        if (!expected.count(b)) continue;
        SCOPED_TRACE(b->Name);
        Open(page);
        ClickOn(*b);
        const std::vector<std::string> clicked = log;
        const int pageAfterClick = CurrentPage;
        const bool shownAfterClick = MenuVisible;
        Open(page);
        for (int i = 0; i < 64 && Focused() != b; ++i) Send(platform::VK_TAB);
        ASSERT_EQ(Focused(), b);
        Send(platform::VK_RETURN);
        EXPECT_FALSE(clicked.empty());
        EXPECT_EQ(log, clicked);
        EXPECT_EQ(CurrentPage, pageAfterClick);
        EXPECT_EQ(MenuVisible, shownAfterClick);
      }
    }
  }
}

TEST_F(MenuKeysTest, TheFirstControlInThePageFilesOrderHasTheFocus) {
  Open(10);  // the options page names its full-screen box first
  EXPECT_EQ(Focused(), &Form().CheckRadioBox1);
  Form().CheckRadioBox1.Enabled = false;
  Form().MenuPanel.FocusFirst();
  EXPECT_EQ(Focused(), &Form().CheckRadioBox2);
  Open(99);
  EXPECT_EQ(Focused(), &Form().Button1);
}

TEST_F(MenuKeysTest, NameTypingKeepsItsKeysAndTabStillMovesTheFocus) {
  PageActions[98].Start = [](std::uint8_t) { NameEntryPage = NameEditing = true; };
  PageActions[1].Start = [](std::uint8_t) { NameEntryPage = true; };
  Open(98);
  ASSERT_EQ(Focused(), &Form().Button1);
  Type('A', "A", true);
  Type(platform::VK_SPACE, " ");  // a space in the name, not a press of the button
  Type('B', "b");
  Send(platform::VK_BACK);
  EXPECT_EQ(EditedName, "A ");
  EXPECT_TRUE(log.empty());
  Send(platform::VK_TAB);  // the page's one control keeps the focus
  EXPECT_EQ(Focused(), &Form().Button1);
  // Enter takes the name and closes the menu, pressing no button on the way.
  Send(platform::VK_RETURN);
  EXPECT_EQ(datafiles::PlayerName, "A");
  EXPECT_FALSE(MenuVisible);
  EXPECT_TRUE(log.empty()) << testing::PrintToString(log);

  // On the main page, typing on: Tab moves on while letters still type, and
  // Enter ends the typing with the menu left as it is.
  Open(1);
  NameEditing = true;
  toolkit::TSkinControl* first = Focused();
  Send(platform::VK_TAB);
  EXPECT_NE(Focused(), first);
  Type('C', "c");
  EXPECT_EQ(EditedName, "A c");
  Send(platform::VK_RETURN);
  EXPECT_EQ(datafiles::PlayerName, "A c");
  EXPECT_FALSE(NameEditing);
  EXPECT_TRUE(MenuVisible);
  EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
}

TEST_F(MenuKeysTest, AltEnterAndEscPressNoButton) {
  Open(1);
  ASSERT_NE(Focused(), nullptr);
  ASSERT_EQ(Focused()->Kind(), TControlKind::Button);
  Send(platform::VK_RETURN, false, true);
  EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
  Send(platform::VK_ESCAPE);  // closes the menu and nothing else
  EXPECT_FALSE(MenuVisible);
  EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
  Send(platform::VK_RETURN);  // the hidden menu's focused button takes no key
  EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
}

}  // namespace
}  // namespace menutest
