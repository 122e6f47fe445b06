// The real program under Xvfb on a data folder that holds no settings yet: the
// first start asks for a name; then the options page changes the digit set,
// the background set, the tune, the volume and the language, and the Quit page
// ends the game. The settings files read back through the game's readers hold
// those choices, and the next start runs with them.
#include <gtest/gtest.h>

#include "datafiles/globals.h"
#include "tests/e2e/game_process.h"
#include "tests/support/shipped_data.h"
#include "toolkit/skin_controls.h"

namespace {

using e2etest::Game;
namespace fs = std::filesystem;

// The big pages' panel (600 x 422) and the dialogs' (360 x 182) are centred.
constexpr int kPageX = 100, kPageY = 89, kDialogX = 220, kDialogY = 209;
constexpr int kListRow = 18;

struct Settings {
  std::uint8_t language = 0;
  std::string player, back, digits, music;
  std::uint8_t volume = 0;
};

Settings ReadSettings() {
  e2etest::ReadStoredSettings();
  return {datafiles::Language, datafiles::PlayerName, datafiles::BackName,
          datafiles::FontName, datafiles::MusicName,  datafiles::MusicVolume};
}

// The settings the test chooses on the options page.
void ExpectTheChoices(const Settings& stored, const char* when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(stored.player, "Eve");
  EXPECT_EQ(stored.language, 1);
  EXPECT_EQ(stored.digits, "Script");
  EXPECT_EQ(stored.back, "Sand");
  EXPECT_EQ(stored.music, "Meadow");
  EXPECT_EQ(stored.volume, 100);
}

// The centre of row `row` of a list box at (left, top) of the options page.
std::pair<int, int> ListItem(int left, int top, int width, int row) {
  return {kPageX + left + width / 2, kPageY + top + 1 + row * kListRow + kListRow / 2};
}

// Where a press on the volume bar (212, 320, 364 wide, 0..255) gives `volume`.
int VolumeBarX(int volume) {
  const int usable = 364 - toolkit::TSkinTrackBar::ThumbWidth;
  return kPageX + 212 + toolkit::TSkinTrackBar::ThumbWidth / 2 + (volume * usable + 127) / 255;
}

class OptionsEndToEnd : public e2etest::FirstStartRun {};

TEST_F(OptionsEndToEnd, ChoicesAppliedOnTheOptionsPageAreStoredAndUsedAtTheNextStart) {
  ASSERT_TRUE(testing_support::ShippedDataHas({"Graphics/Backs/Sand.crd"}));
  {
    Game game(Folder(), Display());
    ASSERT_TRUE(game.Focus());
    game.EnterName("Eve");  // the name page is open and typing is on
    // Esc stays closed after the name page, as the keyboard's rules say: the
    // scene's menu button opens the main page.
    // A scene button acts in the frame after its press: hold it a moment.
    game.MoveTo(685, 535);
    game.MouseDown(1);
    game.MouseUp(1);
    game.ClickAt(kPageX + 445, kPageY + 132, 1);  // Options
    auto [dx, dy] = ListItem(24, 198, 176, 1);    // digits: BIG, Script
    game.ClickAt(dx, dy, 1);
    auto [bx, by] = ListItem(212, 198, 176, 2);  // backgrounds: Green, Night, Sand
    game.ClickAt(bx, by, 1);
    auto [mx, my] = ListItem(400, 198, 176, 2);  // tunes: Autumn, Evening, Meadow
    game.ClickAt(mx, my, 1);
    game.ClickAt(VolumeBarX(100), kPageY + 331, 1);
    game.ClickAt(kPageX + 210, kPageY + 160, 1);      // Deutsch
    game.ClickAt(kPageX + 439, kPageY + 394, 1);      // OK
    game.ClickAt(kPageX + 445, kPageY + 276, 1);      // Quit, on the main page now in German
    game.ClickAt(kDialogX + 110, kDialogY + 144, 1);  // Yes
    EXPECT_EQ(game.WaitExit(), 0);
  }

  ExpectTheChoices(ReadSettings(), "after the options page");

  // The next start runs with them: no name page, and its own shutdown writes
  // the same settings back.
  {
    Game game(Folder(), Display());
    ASSERT_FALSE(game.Window().empty());
    game.Settle();
    EXPECT_EQ(game.Close(), 0);
  }
  ExpectTheChoices(ReadSettings(), "after the next start");
}

}  // namespace
