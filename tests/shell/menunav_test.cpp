// Menu navigation on the shipped pages: buttons and their next pages, Esc on
// every page, the name page, the page-leave codes and the controls' events.
#include "shell/menunav.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/globals.h"
#include "game/state.h"
#include "platform/errors.h"
#include "shell/calls.h"
#include "shell/eventloop.h"
#include "shell/keyboard.h"
#include "shell/menuactions.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/test_support.h"

namespace menutest {
namespace {

using Lines = std::vector<std::string>;
using namespace shell;

constexpr int VK_ESCAPE = 27, VK_RETURN = 13;

class MenuNavTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseShippedData();
    // Page 1's new game hides the menu itself; the name page turns typing on.
    PageActions[1].Button = [this](std::uint8_t a) {
      log.push_back("Action1(" + std::to_string(a) + ")");
      if (a == 1) ToggleMenu(false);
    };
    PageActions[98].Start = [this](std::uint8_t) {
      log.push_back("Start98");
      NameEntryPage = NameEditing = true;
    };
    PageActions[1].Start = [this](std::uint8_t) {
      log.push_back("Start1");
      NameEntryPage = true;
    };
  }

  void OpenOn(int page) {
    ToggleMenu(false);
    log.clear();
    if (page != PageMain) {
      CurrentPage = page;
      BuildMenuPage(static_cast<std::uint8_t>(page));
    }
  }
};

struct NavCase {
  int page;
  int button;
  const char* action;  // the action recorded, or "" for none
  int next;            // the page shown after, 0 when the menu is closed
};

void PrintTo(const NavCase& c, std::ostream* os) { *os << "page " << c.page << " button " << c.button; }

class NavigationTable : public MenuNavTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(NavigationTable, ButtonLeadsToItsPage) {
  const NavCase& c = GetParam();
  OpenOn(c.page);
  const int buildsBefore = static_cast<int>(log.size());
  ClickOn(*Form().Buttons[static_cast<std::size_t>(c.button - 1)]);
  EXPECT_NE(std::find(log.begin() + buildsBefore, log.end(), std::string(c.action)), log.end()) << c.action;
  EXPECT_EQ(MenuVisible, c.next != 0);
  EXPECT_EQ(Form().MenuPanel.Visible, c.next != 0);
  if (c.next != 0) {
    EXPECT_EQ(CurrentPage, c.next);
  }
}

const NavCase kNav[] = {
    {1, 1, "Action1(1)", 0},     // new game closes the menu and keeps it closed
    {1, 2, "Action1(2)", 1},     // level down stays
    {1, 3, "Action1(3)", 1},     // level up stays
    {1, 4, "Action1(4)", 0},     // continue
    {1, 5, "Action1(0)", 10},    // options
    {1, 6, "Action1(0)", 11},    // help
    {1, 7, "Action1(0)", 12},    // high scores
    {1, 8, "Action1(0)", 99},    // quit page
    {10, 1, "Action10(1)", 1},   // apply
    {10, 2, "Action10(3)", 1},   // revert
    {11, 1, "Action11(2)", 11},  // print the manual
    {11, 2, "Action11(0)", 20},  // print page
    {11, 3, "Action11(0)", 97},  // credits
    {11, 4, "Action11(0)", 1},   // back
    {12, 1, "Action12(3)", 12},  // level down
    {12, 2, "Action12(4)", 12},  // level up
    {12, 3, "Action12(0)", 1},   // back
    {20, 1, "Action20(1)", 20},  // print
    {20, 2, "Action20(0)", 11},  // back to help
    {97, 1, "Action97(0)", 11},  // back to help
    {98, 1, "Action98(0)", 0},   // OK takes the name and closes
    {99, 1, "Action99(1)", 99},  // quit
    {99, 2, "Action99(0)", 1},   // no
};

INSTANTIATE_TEST_SUITE_P(Pages, NavigationTable, ::testing::ValuesIn(kNav), [](const auto& info) {
  return "Page" + std::to_string(info.param.page) + "Button" + std::to_string(info.param.button);
});

TEST_F(MenuNavTest, EscClosesEveryPageButTheNamePage) {
  InstallMenuHandlers();
  for (int page : {1, 10, 11, 12, 20, 97, 98, 99}) {
    SCOPED_TRACE(page);
    OpenOn(page);
    FormKeyDown(VK_ESCAPE, false, false);
    EXPECT_EQ(MenuVisible, page == PageEnterName);
    if (page == PageEnterName) ToggleMenu(false);
    // Esc opens the menu again on the main page, except after the name page.
    FormKeyDown(VK_ESCAPE, false, false);
    EXPECT_EQ(MenuVisible, page != PageEnterName);
    if (page != PageEnterName) {
      EXPECT_EQ(CurrentPage, PageMain);
    }
    if (MenuVisible) ToggleMenu(false);
  }
}

TEST_F(MenuNavTest, AModalBoxTakesTheKeysWhileItIsShown) {
  InstallMenuHandlers();
  OpenOn(10);
  MenuForm().MessageBox.Show("Kelvane", "Drucken fehlgeschlagen");
  platform::TInputEvent esc;
  esc.Kind = platform::TEventKind::KeyDown;
  esc.VK = VK_ESCAPE;
  // Esc closes the box, not the menu below it; the next Esc closes the menu.
  DispatchEvent(esc);
  EXPECT_FALSE(MenuForm().MessageBox.Visible());
  EXPECT_TRUE(MenuVisible);
  DispatchEvent(esc);
  EXPECT_FALSE(MenuVisible);
}

TEST_F(MenuNavTest, TheWheelOverAListScrollsIt) {
  InstallMenuHandlers();
  OpenOn(10);
  auto& f = MenuForm();
  for (int i = 0; i < 40; ++i) f.ListBox1.Add("Set " + std::to_string(i));
  platform::TInputEvent wheel;
  wheel.Kind = platform::TEventKind::MouseWheel;
  wheel.X = f.MenuPanel.Left + f.ListBox1.Left + 20;
  wheel.Y = f.MenuPanel.Top + f.ListBox1.Top + 20;
  wheel.WheelDelta = -2;  // towards the user: further down the list
  DispatchEvent(wheel);
  EXPECT_GT(f.ListBox1.TopIndex(), 0);
}

TEST_F(MenuNavTest, NamePageTakesTheTypedNameOnEnter) {
  ToggleMenu(true);
  EXPECT_EQ(CurrentPage, PageEnterName);
  EXPECT_EQ(game::GameState, game::GameInMenu);
  EXPECT_TRUE(Form().MenuPanel.Visible && Form().MenuPanel.Enabled);
  EXPECT_EQ(log, Lines{"Start98"});
  for (const char* typed : {"A", "n", "n"}) {
    FormKeyDown(std::toupper(static_cast<unsigned char>(typed[0])), typed[0] == 'A', false);
    FormTextInput(typed);
  }
  EXPECT_EQ(Form().Label1.Caption(), "Ann");
  FormKeyDown(VK_RETURN, false, false);
  EXPECT_EQ(datafiles::PlayerName, "Ann");
  EXPECT_FALSE(MenuVisible);
  EXPECT_FALSE(Form().MenuPanel.Visible);
  EXPECT_EQ(game::GameState, game::GamePlaying);
  // Esc stays refused until the menu is opened on the main page.
  FormKeyDown(VK_ESCAPE, false, false);
  EXPECT_FALSE(MenuVisible);
}

TEST_F(MenuNavTest, ToggleShowsAndHidesWhateverTheArgument) {
  game::GameState = game::GamePlaying;
  ToggleMenu(false);
  EXPECT_TRUE(MenuVisible);
  EXPECT_EQ(CurrentPage, PageMain);
  EXPECT_EQ(game::GameState, game::GameInMenu);
  ToggleMenu(true);
  EXPECT_FALSE(MenuVisible);
  EXPECT_FALSE(Form().MenuPanel.Enabled);
  EXPECT_EQ(game::GameState, game::GameInMenu);  // closing leaves the game frozen
}

TEST_F(MenuNavTest, FailedBuildLeavesThePanelHiddenUntilTheNextToggle) {
  OpenOn(1);
  Form().Button1.Tag = 5500;  // page 55 has no file
  EXPECT_THROW(Button1Click(Form().Button1), platform::EFOpenError);
  EXPECT_EQ(CurrentPage, 55);
  EXPECT_TRUE(MenuVisible);
}

// Each shipped page file cut short in its first control's values, in turn:
// after the error the player must be able to play, or to reach the menu.
TEST_F(MenuNavTest, ADamagedPageNeverLeavesTheGameWithNoWayOn) {
  namespace fs = std::filesystem;
  testing_support::ScratchDir scratch;
  fs::copy(fs::path(KELVANE_DATAS_DIR) / "Menu", "Menu", fs::copy_options::recursive);
  std::vector<std::string> pages;
  for (const auto& entry : fs::directory_iterator("Menu")) {
    if (entry.path().extension() == ".txt") pages.push_back(entry.path().filename().string());
  }
  ASSERT_FALSE(pages.empty());
  for (const std::string& file : pages) {
    SCOPED_TRACE(file);
    const std::string logical = "Menu\\" + file;
    const auto good = testing_support::ReadCodedLines(logical);
    std::vector<std::string> cut;
    for (const auto& line : good) {
      cut.push_back(line);
      if (line.size() > 2 && line[0] == '[' && line.rfind("[ACT", 0) != 0 && line.rfind("[END", 0) != 0) break;
    }
    testing_support::WriteCodedLines(logical, cut);
    const int page = std::stoi(file);
    datafiles::Language = file.find("-L1") != std::string::npos ? 1 : 0;
    if (MenuVisible) ToggleMenu(false);
    CurrentPage = PageMain;
    game::GameState = game::GamePlaying;
    // The way the player reaches the page: the name page at a start without a
    // name, the main page by Esc, the others by a button of the main page.
    if (page == PageEnterName || page == PageMain) {
      EXPECT_ANY_THROW(ToggleMenu(page == PageEnterName));
    } else {
      ToggleMenu(false);
      Form().Button1.Tag = page * 100;
      EXPECT_ANY_THROW(Button1Click(Form().Button1));
    }
    if (MenuVisible) FormKeyDown(VK_ESCAPE, false, false);
    EXPECT_FALSE(MenuVisible) << "no key closes the menu";
    const bool playing = game::GameState == game::GamePlaying;
    // The menu scene button opens the main page, unless that is the broken one.
    bool menuReached = false;
    if (page != PageMain) {
      EXPECT_NO_THROW(ToggleMenu(false));
      menuReached = MenuVisible && Form().MenuPanel.Visible;
    }
    EXPECT_TRUE(playing || menuReached || page == PageMain);
    if (page == PageEnterName) {
      EXPECT_TRUE(playing);
      EXPECT_EQ(datafiles::PlayerName, "");  // the name page comes again next start
      // Damaged while shown: Alt+Enter's rebuild must not strand it either.
      testing_support::WriteCodedLines(logical, good);
      if (MenuVisible) ToggleMenu(false);
      ToggleMenu(true);
      testing_support::WriteCodedLines(logical, cut);
      datafiles::FullScreenPossible = true;
      Calls.SetScreenMode = [](int, int, bool) {};
      EXPECT_ANY_THROW(FormKeyDown(VK_RETURN, false, true));
      EXPECT_FALSE(MenuVisible);
      EXPECT_EQ(game::GameState, game::GamePlaying);
    }
    testing_support::WriteCodedLines(logical, good);
  }
}

TEST_F(MenuNavTest, TagsOutsideTheirRangeFailAfterTheLeaveCode) {
  OpenOn(1);
  EditedName = "  Bea ";
  for (int tag : {-1, 25600}) {
    NameEditing = true;
    Form().Button2.Tag = tag;
    log.clear();
    EXPECT_THROW(Button1Click(Form().Button2), platform::ERangeError) << tag;
    EXPECT_FALSE(NameEditing);
    EXPECT_EQ(datafiles::PlayerName, "Bea");  // page 1 declares leave code 1
    EXPECT_EQ(log, Lines{});                  // no action ran
    EXPECT_EQ(CurrentPage, PageMain);
  }
  Form().ListBox1.Tag = 256;
  EXPECT_THROW(ListBox1ListBoxClick(Form().ListBox1), platform::ERangeError);
  Form().CheckRadioBox1.Tag = -1;
  EXPECT_THROW(CheckRadioBox1Click(Form().CheckRadioBox1), platform::ERangeError);
}

TEST_F(MenuNavTest, PageEndActions) {
  struct Row {
    std::uint8_t code;
    std::string typed, name, typedAfter;
    std::uint32_t clock;
  };
  for (const Row& r : std::vector<Row>{{1, "  Ann ", "Ann", "Ann", 5000},
                                       {1, "   ", "Old", "", 5000},
                                       {97, "x", "Old", "x", 0},
                                       {2, " y ", "Old", " y ", 5000}}) {
    datafiles::PlayerName = "Old";
    EditedName = r.typed;
    game::PlayTimeMs = 5000;
    PageEndAction(r.code);
    EXPECT_EQ(datafiles::PlayerName, r.name);
    EXPECT_EQ(EditedName, r.typedAfter);
    EXPECT_EQ(game::PlayTimeMs, r.clock);
  }
}

TEST_F(MenuNavTest, NameLabelsStartTypingOnlyOnTheMainPage) {
  datafiles::SoundOn = true;
  OpenOn(1);
  ClickOn(Form().Label4);
  EXPECT_TRUE(NameEditing);
  EXPECT_EQ(log, Lines{"Sound1"});
  log.clear();
  ClickOn(Form().Label1);  // already typing: nothing, no sound
  EXPECT_EQ(log, Lines{});
  OpenOn(12);
  log.clear();
  Label1Click(Form().Label1);
  EXPECT_FALSE(NameEditing);
  EXPECT_EQ(log, Lines{});
}

TEST_F(MenuNavTest, HintsMirrorIntoLabel2OnlyWhenThePageAsks) {
  OpenOn(1);  // the main page shows hints in Label2
  ASSERT_TRUE(ShowHintLabel);
  MoveOnto(Form().Button5);
  EXPECT_EQ(Form().Label2.Caption(), Form().Button5.Hint);
  EXPECT_FALSE(Form().Button5.Hint.empty());
  MoveOnto(Form().Label2);
  EXPECT_EQ(Form().Label2.Caption(), "");
  OpenOn(12);  // no hint label here
  Form().Label2.SetCaption("kept");
  MoveOnto(Form().Button3);
  MoveOnto(Form().Label1);
  EXPECT_EQ(Form().Label2.Caption(), "kept");
}

TEST_F(MenuNavTest, CheckBoxAndListClicksReachTheirHandlers) {
  OpenOn(10);
  // Checking a box from code during a build is ignored, even with a bad Tag.
  Form().CheckRadioBox1.Tag = 300;
  MenuBuilt = false;
  EXPECT_NO_THROW(Form().CheckRadioBox1.SetChecked(true));
  MenuBuilt = true;
  EXPECT_THROW(Form().CheckRadioBox1.SetChecked(false), platform::ERangeError);
  Form().CheckRadioBox1.Tag = 0;
  // A press on the first box ends name typing on a name page.
  NameEntryPage = NameEditing = true;
  ClickOn(Form().CheckRadioBox1);
  EXPECT_FALSE(NameEditing);
  Form().ListBox2.Add("Green");
  log.clear();
  ClickOn(Form().ListBox2);  // the click falls below the only item
  Form().ListBox2.SetItemIndex(0);
  auto& panel = Form().MenuPanel;
  const auto& l = Form().ListBox2;
  panel.HandleEvent(toolkit::MouseDownAt(panel.Left + l.Left + 20, panel.Top + l.Top + 5));
  panel.HandleEvent(toolkit::MouseUpAt(panel.Left + l.Left + 20, panel.Top + l.Top + 5));
  EXPECT_EQ(log, Lines{"List10(2)"});
}

}  // namespace
}  // namespace menutest
