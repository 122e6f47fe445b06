// The real program under Xvfb played from the keyboard alone after its first
// start: Esc opens the menu, Tab and Enter go to the options, Down moves the
// tune list, Tab and Enter apply, and the Quit page is answered by Enter. The
// settings file read back holds the tune chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "datafiles/globals.h"
#include "tests/e2e/game_process.h"

namespace {

using e2etest::Game;
namespace fs = std::filesystem;

std::string StoredTune() {
  e2etest::ReadStoredSettings();
  return datafiles::MusicName;
}

// The tunes as the options page lists them: the names of Music's files, sorted.
std::vector<std::string> Tunes(const fs::path& datas) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(datas / "Music")) {
    if (entry.path().extension() == ".ogg") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class KeyboardEndToEnd : public e2etest::FirstStartRun {};

TEST_F(KeyboardEndToEnd, TheOptionsAndTheQuitPageAreUsedByKeysAlone) {
  // The first start asks for a name; the close keeps it and the game.
  {
    Game game(Folder(), Display());
    ASSERT_TRUE(game.Focus());
    game.EnterName("Eve");
    ASSERT_EQ(game.Close(), 0);
  }
  const std::vector<std::string> tunes = Tunes(Folder() / "DATAS");
  const std::string before = StoredTune();
  ASSERT_GE(tunes.size(), 2u);
  // Down selects the tune after the one set, or the first when none is.
  const auto at = std::find(tunes.begin(), tunes.end(), before);
  ASSERT_TRUE(at == tunes.end() || at + 1 != tunes.end()) << "the tune set needs one after '" << before << "'";
  const std::string expected = at == tunes.end() ? tunes.front() : *(at + 1);

  {
    Game game(Folder(), Display());
    ASSERT_TRUE(game.Focus());
    game.Key("Escape");                           // the main page, its level-down button focused
    for (int i = 0; i < 4; ++i) game.Key("Tab");  // >, New game, Continue, Options
    game.Key("Return");
    // Back from the page's first control: Cancel, OK, the volume, the tunes.
    for (int i = 0; i < 4; ++i) game.Key("shift+Tab");
    game.Key("Down");

    game.Key("Tab");
    game.Key("Tab");
    game.Key("Return");                           // OK, back on the main page
    for (int i = 0; i < 7; ++i) game.Key("Tab");  // to Quit, the page's last button
    game.Key("Return");
    game.Key("Return");  // Yes
    EXPECT_EQ(game.WaitExit(), 0);
  }
  EXPECT_EQ(StoredTune(), expected);
}

}  // namespace
