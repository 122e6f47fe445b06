// The pages' actions on the shipped page files: the options page's start,
// apply, revert, list clicks and track bar, as tables of cases over recorded
// calls; the level arrows, the name page, the print page and the high scores.
#include <gtest/gtest.h>

#include <functional>

#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "graphics/hud.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/infotexts.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menuactions.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/options.h"
#include "shell/pageactions.h"
#include "shell/panelmenu.h"
#include "sound/music.h"
#include "tests/shell/menu_fixture.h"

namespace menutest {
namespace {

using shell::MenuForm;
using shell::TMenuControls;

// Each test works the same way: SetUp replaces the entries of shell::Calls with recorders that
// append a word to the inherited log, opens or clicks something on a page, and compares Take()
// with the expected words in order. The settings live in globals of datafiles, game, graphics and
// sound, so SetUp puts them at known values. The table tests call SetUp and TearDown again for
// every row to get back to that start.
class PagesTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseShippedData();
    shell::InstallPageActions();
    // Each recorder keeps its own copy of this lambda, and with it the fixture's this pointer, so
    // the recorders are valid only as long as the fixture lives.
    auto rec = [this](std::string word) { log.push_back(std::move(word)); };
    shell::Calls.PlayMusic = [rec](const std::string& n) { rec("PlayMusic(" + n + ")"); };
    shell::Calls.SetMusicVolume = [rec](std::uint8_t v) { rec("SetMusicVolume(" + std::to_string(v) + ")"); };
    shell::Calls.StopMusic = [rec] { rec("StopMusic"); };
    shell::Calls.LoadSoundSet = [rec] { rec("LoadSoundSet"); };
    shell::Calls.SetCursors = [rec](std::uint8_t c) { rec("SetCursors(" + std::to_string(c) + ")"); };
    // Besides recording, this one really loads the texts, because the language cases check
    // LangTexts and the captions afterwards.
    shell::Calls.LoadLanguageTexts = [rec] {
      rec("LoadLanguageTexts");
      datafiles::LoadLanguageTexts(false);
    };
    shell::Calls.DrawStylePreview = [rec](const std::string& b, const std::string& d) {
      rec("Preview(" + b + "," + d + ")");
    };
    shell::Calls.PrintBoard = [rec](bool s, bool c, bool m, std::uint8_t scale) {
      rec("PrintBoard(" + std::to_string(s) + std::to_string(c) + std::to_string(m) + "," + std::to_string(scale) +
          ")");
    };
    shell::Calls.QuitGame = [rec] { rec("QuitGame"); };
    shell::Calls.LoadSolvedPicture = [rec] { rec("LoadSolvedPicture"); };
    // The recorder stores the name itself, so that BackName follows the recorded load;
    // LoadNumberSet below does the same for FontName.
    shell::Calls.LoadBackSet = [rec](const std::string& n) {
      rec("LoadBackSet(" + n + ")");
      datafiles::BackName = n;
    };
    shell::Calls.LoadNumberSet = [rec](const std::string& n) {
      rec("LoadNumberSet(" + n + ")");
      datafiles::FontName = n;
    };
    shell::Calls.RedrawScene = [rec] { rec("RedrawScene"); };
    shell::Calls.DrawSolvedFade = [rec] { rec("DrawSolvedFade"); };
    // The word tells whether the idle handler was installed at the moment of the call, which a
    // check after the apply could not show.
    shell::Calls.SetScreenMode = [rec](int, int, bool toggle) {
      rec(std::string("SetScreenMode(") + (shell::IdleHandlerInstalled() ? "idle on" : "idle off") + ")");
      if (toggle) datafiles::FullScreen = !datafiles::FullScreen;
    };
    // Installed up front so that "idle off" in the log means the apply took the handler away, not
    // that there was none.
    shell::InstallIdleHandler();
    // Called directly rather than through shell::Calls, so it leaves no word in the log.
    datafiles::LoadLanguageTexts(false);
    shell::FillFileLists();
    datafiles::FullScreenPossible = true;
    datafiles::SoundAvailable = true;
    datafiles::SoundOn = true;
    // Version 6 with 32 bit colour is the pair for which cursor mode 2 is chosen, so an apply with
    // nothing changed has no cursor call to make.
    datafiles::OSVersion = 6;
    datafiles::ColorDepth = 32;
    datafiles::CursorMode = 2;
    datafiles::FontName = "BIG";
    datafiles::BackName = "Green";
    datafiles::MusicName = "Autumn";
    datafiles::MusicVolume = 128;
    // With the music stopped, moving the track bar would start it and add a PlayMusic call to the
    // log.
    sound::MusicPlaying = true;
    game::ResetBoardState();
    game::Board.PickerInput = false;
  }
  void TearDown() override {
    shell::ResetFrameLoopState();
    MenuTest::TearDown();
  }

  // The page number is set before the build, so whatever the build runs, such as the start action,
  // already sees the new page.
  void Open(int page) {
    shell::CurrentPage = page;
    shell::BuildMenuPage(static_cast<std::uint8_t>(page));
  }
  // Matches the exact spelling, unlike the page's own start, which ignores case. An item that is
  // not in the list leaves the selection as it was, so a misspelt name in a case shows up as
  // missing calls.
  static void Select(toolkit::TSkinListBox& list, const std::string& item) {
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == item) list.SetItemIndex(static_cast<int>(i));
    }
  }
  // Returns the log and leaves it empty, so each comparison covers only the calls since the
  // previous Take().
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST_F(PagesTest, VolumeCaption) {
  // The percentages fit v * 100 / 255 rounded to the nearest: 1 gives 0.39 and shows 0%, 2 gives
  // 0.78 and shows 1%, 254 gives 99.6 and shows 100%. Only 0 reads "off", so 0% and "off" are
  // different states.
  const std::pair<int, const char*> cases[] = {
      {0, "Music volume: off"},   {1, "Music volume: 0%"},     {2, "Music volume: 1%"},    {51, "Music volume: 20%"},
      {153, "Music volume: 60%"}, {254, "Music volume: 100%"}, {255, "Music volume: 100%"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(shell::VolumeCaption(static_cast<std::uint8_t>(v)), text) << v;
}

TEST_F(PagesTest, OptionsPageShowsTheSettingsInForce) {
  datafiles::FontName = "script";  // the lists compare ignoring case
  datafiles::BackName = "Night";
  datafiles::MusicName = "Meadow";
  datafiles::MusicVolume = 153;
  datafiles::Language = 1;
  datafiles::LoadLanguageTexts(false);
  datafiles::FullScreenPossible = false;
  game::Board.PickerInput = true;
  Open(shell::PageOptions);
  auto& f = MenuForm();
  EXPECT_EQ(f.ListBox1.Items(), (std::vector<std::string>{"BIG", "Script"}));
  EXPECT_EQ(f.ListBox2.Items(), (std::vector<std::string>{"Green", "Night", "Sand"}));
  EXPECT_EQ(f.ListBox3.Items(), (std::vector<std::string>{"Autumn", "Evening", "Meadow"}));
  // The list gives its own spelling, while the preview call checked at the end still carries
  // "script" as the setting has it.
  EXPECT_EQ(f.ListBox1.SelectedItem(), "Script");
  EXPECT_EQ(f.ListBox2.SelectedItem(), "Night");
  EXPECT_EQ(f.ListBox3.SelectedItem(), "Meadow");
  // The boxes stand for full screen (1), sound (2), custom cursors (3), language 0 and 1 (4 and 5)
  // and picker input (6). The first is also disabled here because FullScreenPossible is false.
  EXPECT_FALSE(f.CheckRadioBox1.Checked());
  EXPECT_FALSE(f.CheckRadioBox1.Enabled);
  EXPECT_TRUE(f.CheckRadioBox2.Checked());
  EXPECT_TRUE(f.CheckRadioBox3.Checked());
  EXPECT_FALSE(f.CheckRadioBox4.Checked());
  EXPECT_TRUE(f.CheckRadioBox5.Checked());
  EXPECT_TRUE(f.CheckRadioBox6.Checked());
  EXPECT_EQ(f.Trackbar1.Value(), 153);
  // The umlaut is one Latin-1 byte, not UTF-8. The escape ends at the r, which is no hex digit; a
  // following letter from a to f would be swallowed by it.
  EXPECT_EQ(f.Label3.Caption(), "Musiklautst\xE4rke: 60%");
  // The preview of the sets in force; the bar's move plays nothing new, the music runs.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Preview(Night,script)", "SetMusicVolume(153)"}));
}

// One row of the apply table: choose changes controls on the open page, then OK is clicked.
struct ApplyCase {
  const char* name;
  std::function<void(TMenuControls&)> choose;
  // The complete log of the OK click in order; an empty list means that the click may make no
  // recorded call.
  std::vector<std::string> calls;
  // Looks at the settings and states that the calls do not show.
  std::function<void()> check;
};

TEST_F(PagesTest, ApplyTakesTheOptionsOverAndReloadsOnlyWhatDependsOnThem) {
  const ApplyCase cases[] = {
      {"nothing changed", [](TMenuControls&) {}, {}, [] { EXPECT_TRUE(sound::MusicPlaying); }},
      {"only the volume: no set reloads, no redraw",
       [](TMenuControls& f) { f.Trackbar1.SetValue(200); },
       {},
       [] { EXPECT_EQ(datafiles::MusicVolume, 200); }},
      {"only the language: texts, reward and both sets, no sounds",
       [](TMenuControls& f) { f.CheckRadioBox5.SetChecked(true); },
       {"LoadLanguageTexts", "LoadSolvedPicture", "LoadBackSet(Green)", "LoadNumberSet(BIG)", "RedrawScene"},
       [] {
         EXPECT_EQ(datafiles::Language, 1);
         EXPECT_EQ(datafiles::LangTexts[0], "Stufe ");
       }},
      {"a new background brings its sounds",
       [](TMenuControls& f) { Select(f.ListBox2, "Sand"); },
       {"LoadBackSet(Sand)", "LoadSoundSet", "LoadNumberSet(BIG)", "RedrawScene"},
       [] {
         // A new background drops the hovered scene button and marks buttons 1 to 3 to be drawn
         // again.
         EXPECT_EQ(graphics::SceneButtonHover, 0);
         EXPECT_TRUE(graphics::SceneButtonDirty[1] && graphics::SceneButtonDirty[2] && graphics::SceneButtonDirty[3]);
       }},
      {"new digits",
       [](TMenuControls& f) { Select(f.ListBox1, "Script"); },
       {"LoadBackSet(Green)", "LoadNumberSet(Script)", "RedrawScene"},
       [] {}},
      {"a solved puzzle shows the end of its fade in the new skin",
       [](TMenuControls& f) {
         // Set before OK is clicked, because the apply looks at it to decide whether
         // DrawSolvedFade follows the redraw.
         game::PuzzleSolved = true;
         Select(f.ListBox2, "Night");
       },
       {"LoadBackSet(Night)", "LoadSoundSet", "LoadNumberSet(BIG)", "RedrawScene", "DrawSolvedFade"},
       [] {
         EXPECT_TRUE(game::SolvedAnim);
         EXPECT_EQ(game::SolvedTimer, 2000u);
       }},
      {"volume 0 stops the music",
       [](TMenuControls& f) { f.Trackbar1.SetValue(0); },
       {"SetMusicVolume(0)", "StopMusic"},
       [] { EXPECT_FALSE(sound::MusicPlaying); }},
      {"custom cursors off",
       [](TMenuControls& f) { f.CheckRadioBox3.SetChecked(false); },
       {"SetCursors(0)"},
       [] { EXPECT_EQ(datafiles::CursorMode, 0); }},
      {"sound and picker input",
       [](TMenuControls& f) {
         // Switching the sound off makes no StopMusic call: the sound setting and the music are
         // separate.
         f.CheckRadioBox2.SetChecked(false);
         f.CheckRadioBox6.SetChecked(true);
       },
       {},
       [] {
         EXPECT_FALSE(datafiles::SoundOn);
         EXPECT_TRUE(game::Board.PickerInput);
       }},
      {"a tune clicked becomes the setting",
       [](TMenuControls& f) { Select(f.ListBox3, "Evening"); },
       {},
       [] { EXPECT_EQ(datafiles::MusicName, "Evening"); }},
      // The switch builds the main page; the choices made with it still count.
      {"full screen with sets and volume changed",
       [](TMenuControls& f) {
         // The screen switch comes first in the expected calls and the sets load after it, so each
         // choice must survive the page change in between.
         f.CheckRadioBox1.SetChecked(true);
         Select(f.ListBox1, "Script");
         Select(f.ListBox2, "Sand");
         Select(f.ListBox3, "Meadow");
         f.Trackbar1.SetValue(60);
       },
       {"SetScreenMode(idle off)", "LoadBackSet(Sand)", "LoadSoundSet", "LoadNumberSet(Script)", "RedrawScene"},
       [] {
         // The recorder flips FullScreen only when the apply asks for a toggle. The handler, off
         // during the switch, must be back by now.
         EXPECT_TRUE(datafiles::FullScreen);
         EXPECT_TRUE(shell::IdleHandlerInstalled());
         EXPECT_EQ(datafiles::MusicVolume, 60);
         EXPECT_EQ(datafiles::MusicName, "Meadow");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once and runs TearDown once more after the body, so both
    // have to bear being repeated.
    SetUp();
    Open(shell::PageOptions);
    c.choose(MenuForm());
    // Drops the calls made by the choices themselves, such as the volume call from moving the bar
    // to 200. That is why the volume row expects no calls from OK.
    Take();
    shell::Button1Click(MenuForm().Button1);  // OK: apply, then the main page
    EXPECT_EQ(Take(), c.calls);
    EXPECT_EQ(shell::CurrentPage, shell::PageMain);
    // Has to run before TearDown and the next SetUp put the states back.
    c.check();
    TearDown();
  }
}

TEST_F(PagesTest, CursorSwitchedOnTakesTheOnesThisSystemShows) {
  datafiles::CursorMode = 0;
  // Each row holds system version, colour depth and expected cursor mode. Mode 2 needs both
  // version 6 and 32 bits; version 5, version -1 or a depth of 8 each lead to mode 1.
  for (const auto& [os, depth, cursor] :
       {std::tuple{6, 32, 2}, std::tuple{5, 32, 1}, std::tuple{-1, 32, 1}, std::tuple{6, 8, 1}}) {
    datafiles::OSVersion = static_cast<std::int8_t>(os);
    datafiles::ColorDepth = static_cast<std::uint16_t>(depth);
    // The apply of the round before has left a nonzero mode. Without this the box would open
    // checked and the next apply would see no change.
    datafiles::CursorMode = 0;
    Open(shell::PageOptions);
    MenuForm().CheckRadioBox3.SetChecked(true);
    Take();
    shell::ApplyOptions();
    EXPECT_EQ(Take(), std::vector<std::string>{"SetCursors(" + std::to_string(cursor) + ")"}) << os << " " << depth;
  }
}

// SetUp switched the sound on, so the apply itself must turn SoundOn off. The bar's volume, 128,
// is still sent before the music is stopped.
TEST_F(PagesTest, WithoutSoundTheApplyLeavesTheMusicStopped) {
  datafiles::SoundAvailable = false;
  Open(shell::PageOptions);
  EXPECT_FALSE(MenuForm().CheckRadioBox2.Enabled);
  Take();
  shell::ApplyOptions();
  EXPECT_FALSE(datafiles::SoundOn);
  EXPECT_FALSE(sound::MusicPlaying);
  EXPECT_EQ(Take(), (std::vector<std::string>{"SetMusicVolume(128)", "StopMusic"}));
}

struct PreviewCase {
  const char* name;
  std::function<void(TMenuControls&)> preview;  // what the player heard before the cancel
  std::vector<std::string> calls;
  // The MusicName setting expected after the cancel, not the tune that was heard.
  const char* musicName;
};

TEST_F(PagesTest, CancelReturnsTheMusicToTheSettings) {
  // The revert undoes only what differs: another tune brings PlayMusic alone, another volume
  // SetMusicVolume alone, and no preview brings no call.
  const PreviewCase cases[] = {
      {"another tune heard", [](TMenuControls& f) { Select(f.ListBox3, "Evening"); }, {"PlayMusic(Autumn)"}, "Autumn"},
      {"another volume heard", [](TMenuControls& f) { f.Trackbar1.SetValue(30); }, {"SetMusicVolume(128)"}, "Autumn"},
      {"nothing previewed", [](TMenuControls&) {}, {}, "Autumn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Open(shell::PageOptions);
    c.preview(MenuForm());
    Take();
    // One handler serves both buttons and tells them apart by its argument; Button2 is the cancel.
    shell::Button1Click(MenuForm().Button2);
    EXPECT_EQ(Take(), c.calls);
    EXPECT_EQ(datafiles::MusicName, c.musicName);
    EXPECT_EQ(datafiles::MusicVolume, 128);
    TearDown();
  }
}

// "autumn" selects the list's "Autumn", and the revert writes the list's spelling back to the
// setting. At volume 0 it stops the music without playing the tune first.
TEST_F(PagesTest, CancelAtVolumeZeroStopsAndKeepsTheListsSpelling) {
  datafiles::MusicName = "autumn";
  datafiles::MusicVolume = 0;
  Open(shell::PageOptions);
  Take();
  shell::RevertMusic();
  EXPECT_EQ(Take(), std::vector<std::string>{"StopMusic"});
  EXPECT_EQ(datafiles::MusicName, "Autumn");
  EXPECT_FALSE(sound::MusicPlaying);
}

TEST_F(PagesTest, ListClicksAndTheBarPreviewWithoutChangingTheSettings) {
  Open(shell::PageOptions);
  auto& f = MenuForm();
  f.Trackbar1.SetValue(90);
  Select(f.ListBox3, "Evening");
  Select(f.ListBox2, "Sand");
  Take();
  // The second argument is the number of the list. The tune plays at the bar's 90, not at the
  // stored 128, and the preview pairs the chosen background with the digits selected in list 1.
  shell::DoListBoxAction(shell::PageOptions, 3);
  shell::DoListBoxAction(shell::PageOptions, 2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"PlayMusic(Evening)", "SetMusicVolume(90)", "Preview(Sand,BIG)"}));
  // A stopped music starts with the bar, at the volume shown.
  sound::MusicPlaying = false;
  // PlayMusic has to come before the volume, and 40 * 100 / 255 = 15.7 shows as 16%.
  f.Trackbar1.SetValue(40);
  EXPECT_EQ(Take(), (std::vector<std::string>{"PlayMusic(Evening)", "SetMusicVolume(40)"}));
  EXPECT_TRUE(sound::MusicPlaying);
  EXPECT_EQ(f.Label3.Caption(), "Music volume: 16%");
  EXPECT_EQ(datafiles::MusicName, "Autumn");
  EXPECT_EQ(datafiles::MusicVolume, 128);
}

TEST_F(PagesTest, LevelArrowsStopAtTheFirstAndLastLevel) {
  struct Case {
    int page, down, up;
    // For the high scores the caption is cut to the 21 characters of "Best times on level 3", so
    // digits in the table's rows cannot satisfy the search.
    std::function<std::string()> caption;
  };
  const Case cases[] = {{shell::PageMain, 2, 3, [] { return MenuForm().Label5.Caption(); }},
                        {shell::PageHiScores, 3, 4, [] { return MenuForm().Label3.Caption().substr(0, 21); }}};
  for (const auto& c : cases) {
    // Levels count from 0 and are shown plus one. From 1, three steps down overshoot 0 by two, and
    // eight steps up from 0 overshoot 5 by three. The second row depends on Open taking the shown
    // level from Level, since the first row leaves it at 5.
    game::Level = 1;
    Open(c.page);
    for (int i = 0; i < 3; ++i)
      shell::DoMenuAction(static_cast<std::uint8_t>(c.page), static_cast<std::uint8_t>(c.down));
    EXPECT_EQ(game::ShownLevel, 0);
    EXPECT_NE(c.caption().find("1"), std::string::npos) << c.caption();
    for (int i = 0; i < 8; ++i) shell::DoMenuAction(static_cast<std::uint8_t>(c.page), static_cast<std::uint8_t>(c.up));
    EXPECT_EQ(game::ShownLevel, 5);
    EXPECT_NE(c.caption().find("6"), std::string::npos) << c.caption();
    EXPECT_EQ(game::Level, 1);  // only a new game takes the level over
  }
  shell::CurrentPage = shell::PageMain;
  shell::MenuVisible = true;
  game::InitBoard();
  // A marker that shows whether a puzzle was really loaded.
  game::PuzzleName = "Before";
  // The loop leaves ShownLevel at 5; starting the game copies it to Level.
  shell::DoMenuAction(shell::PageMain, 1);
  EXPECT_EQ(game::Level, 5);
  EXPECT_NE(game::PuzzleName, "Before");  // a new puzzle of the shipped ones
  EXPECT_EQ(game::GameState, game::GamePlaying);
  EXPECT_FALSE(shell::MenuVisible);
}

TEST_F(PagesTest, NamePageStoresTheTrimmedNameOrJohnDoe) {
  for (const auto& [typed, stored] :
       {std::pair{"  Ann  ", "Ann"}, std::pair{"   ", "John Doe"}, std::pair{"", "John Doe"}}) {
    // A marker: opening the page must clear it.
    datafiles::PlayerName = "Old";
    Open(shell::PageEnterName);
    EXPECT_TRUE(datafiles::PlayerName.empty());
    EXPECT_TRUE(shell::NameEditing);
    // Written directly in place of key presses; the page's action reads the name from here and
    // trims it before testing for empty.
    shell::EditedName = typed;
    shell::DoMenuAction(shell::PageEnterName, 1);
    EXPECT_EQ(datafiles::PlayerName, stored);
    EXPECT_EQ(game::GameState, game::GamePlaying);
  }
}

TEST_F(PagesTest, PrintPageShowsTheSizeWithinTheBarsLimitsAndPrintsWithIt) {
  // The bar runs from 10 to 100, so 250 is shown as 100 and 5 as 10, while 55 passes unchanged.
  for (const auto& [scale, shown] : {std::pair{250, 100}, std::pair{5, 10}, std::pair{55, 55}}) {
    shell::PrintScale = scale;
    Open(shell::PagePrint);
    EXPECT_EQ(MenuForm().Trackbar1.Value(), shown);
    EXPECT_EQ(MenuForm().Label1.Caption(), "Print size: " + std::to_string(shown) + "%");
  }
  auto& f = MenuForm();
  f.Trackbar1.SetValue(70);  // no apply: the size is taken at once
  EXPECT_EQ(shell::PrintScale, 70);
  EXPECT_EQ(f.Label1.Caption(), "Print size: 70%");
  f.CheckRadioBox2.SetChecked(false);
  Take();
  shell::DoMenuAction(shell::PagePrint, 1);
  // The digits 101 are the three flags in the order of the parameters. The middle one is 0 because
  // CheckRadioBox2 was unchecked, and 70 is the size from the bar.
  EXPECT_EQ(Take(), std::vector<std::string>{"PrintBoard(101,70)"});
}

TEST_F(PagesTest, HighScorePageShowsASolvedGamesTimeInItsPlace) {
  game::ResetHiScoresState();
  // Level 2 appears as "level 3" in the heading.
  game::Level = 2;
  datafiles::PlayerName = "Bob";
  // 300000 ms are 5:00. Entered first, so the better time that follows must be inserted above it
  // rather than appended.
  game::PlayTimeMs = 300000;
  game::InsertHiScore();
  datafiles::PlayerName = "Ann";
  game::PlayTimeMs = 252000;  // 4:12, better than Bob's
  game::InsertHiScore();
  // Set to another level so that the check after Open proves that the page picks the level of the
  // game.
  game::ShownLevel = 0;
  Open(shell::PageHiScores);
  EXPECT_EQ(game::ShownLevel, 2);
  const std::string table = MenuForm().Label3.Caption();
  EXPECT_EQ(table.substr(0, table.find("\r\n")), "Best times on level 3");
  // The third line must start with a dash, which marks a place without an entry.
  EXPECT_NE(table.find("  1:   00:04:12 - Ann\r\n  2:   00:05:00 - Bob\r\n  3:   -"), std::string::npos) << table;
  // The 29 characters take in the \r, so the version must end the line.
  EXPECT_EQ(MenuForm().Label1.Caption().substr(0, 29), "Kelvane Sudoku Version 1.15d\r");
}

TEST_F(PagesTest, QuitPageQuits) {
  // The second action is tried first, while the log is still empty, to show that it does not quit.
  shell::DoMenuAction(shell::PageQuit, 2);
  EXPECT_TRUE(Take().empty());
  shell::DoMenuAction(shell::PageQuit, 1);
  EXPECT_EQ(Take(), std::vector<std::string>{"QuitGame"});
}

}  // namespace
}  // namespace menutest
