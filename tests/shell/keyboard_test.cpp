// The keys by state and the name typing.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

#include "platform/events.h"
#include "platform/text.h"
#include "shell/eventloop.h"
#include "tests/shell/shell_fixture.h"

using namespace shell;
using namespace platform;

namespace shelltest {
namespace {

class Keys : public ShellTest {
 protected:
  // Sets the typing state directly, without building a page, so the pages' own start actions play
  // no part. label1 is left as it was.
  void StartTyping(int page, const std::string& name) {
    MenuVisible = true;
    CurrentPage = page;
    NameEntryPage = true;
    NameEditing = true;
    EditedName = name;
    game::GameState = game::GameInMenu;
  }
  // Letter and digit keys as a US layout gives them: the key, then its text.
  void Type(const std::string& keys) {
    // For a letter or digit the virtual key is its upper-case character code, so 'b' is pressed as
    // 'B' without Shift and 'B' with it. Punctuation has key numbers of its own and would not work
    // here.
    for (char k : keys) {
      const bool upper = k >= 'A' && k <= 'Z';
      FormKeyDown(std::toupper(static_cast<unsigned char>(k)), upper, false);
      FormTextInput(std::string(1, k));
    }
  }
};

// What each layout types for a key, through the event path: the key's press,
// then its text as SDL gives it (UTF-8), and what the name takes of it.
TEST_F(Keys, TheNameTakesWhatTheLayoutTypes) {
  struct Case {
    // Layout and key just name the case in a failure message; what is sent is vk and the text.
    const char* layout;
    const char* key;  // the key pressed, by its US name
    int vk;
    const char* utf8;   // what the layout typed
    const char* taken;  // what the name takes (Windows-1252)
  };
  // Letters, digits, space and the minus sign are taken, other signs are refused. The text is
  // converted before the name sees it: ü starts as the two bytes C3 BC and is stored as the single
  // byte FC, so it adds one to the name's length.
  const Case cases[] = {
      {"us", "shift+a", 'A', "A", "A"},
      {"us", "b", 'B', "b", "b"},
      {"us", "1", '1', "1", "1"},
      {"us", "shift+1", '1', "!", ""},
      {"us", "space", VK_SPACE, " ", " "},
      {"us", "minus", VK_OEM_MINUS, "-", "-"},
      {"us", "shift+minus", VK_OEM_MINUS, "_", ""},  // the caret's underscore
      {"us", "bracketleft", VK_OEM_4, "[", ""},
      {"us", "semicolon", VK_OEM_1, ";", ""},
      {"us", "shift+semicolon", VK_OEM_1, ":", ""},
      {"us", "apostrophe", VK_OEM_7, "'", ""},
      {"us", "grave", VK_OEM_3, "`", ""},
      {"de", "bracketleft", VK_OEM_1, "\xC3\xBC", "\xFC"},        // ü
      {"de", "shift+bracketleft", VK_OEM_1, "\xC3\x9C", "\xDC"},  // Ü
      {"de", "semicolon", VK_OEM_3, "\xC3\xB6", "\xF6"},          // ö
      {"de", "apostrophe", VK_OEM_7, "\xC3\xA4", "\xE4"},         // ä
      {"de", "minus", VK_OEM_4, "\xC3\x9F", "\xDF"},              // ß
      {"de", "shift+minus", VK_OEM_4, "?", ""},
      {"de", "slash", VK_OEM_MINUS, "-", "-"},
      {"de", "shift+slash", VK_OEM_MINUS, "_", ""},
      {"de", "y", 'Z', "z", "z"},
      {"de", "equal then e", 'E', "\xC3\xA9", "\xE9"},  // é by the dead accent
      {"de", "altgr+q", 'Q', "@", ""},
      {"de", "altgr+e", 'E', "\xE2\x82\xAC", ""},  // € is no letter
      {"de", "shift+7", '7', "/", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.key);
    StartTyping(MainPage, "Al");
    platform::TInputEvent key;
    key.Kind = platform::TEventKind::KeyDown;
    key.VK = c.vk;
    // The press alone must add nothing: if key and text both typed, "Al" would become "AlAA" in
    // the first case.
    DispatchEvent(key);
    platform::TInputEvent text;
    text.Kind = platform::TEventKind::TextInput;
    text.Text = platform::Utf8ToCp1252(c.utf8);
    DispatchEvent(text);
    EXPECT_EQ(EditedName, std::string("Al") + c.taken);
    // The label is not reset between the cases. After "1" it reads "Al1", so the refused "!" that
    // follows must still write it back to "Al".
    EXPECT_EQ(label1, EditedName);
  }
  // Nothing is typed while the name is not being edited.
  StartTyping(MainPage, "Al");
  NameEditing = false;
  FormTextInput("x");
  EXPECT_EQ(EditedName, "Al");
}

TEST(VirtualKey, MapsUsAndGermanKeysToWindowsNumbers) {
  struct Case {
    std::int32_t sdl;
    int vk;
  };
  // Printable keys are given by the character code of the unshifted key. Two characters may share
  // one number: ';' and ü (0xFC) are both VK_OEM_1, '[' and ß (0xDF) both VK_OEM_4.
  const Case cases[] = {{'a', 'A'},       {'z', 'Z'},          {'7', '7'},       {'\r', VK_RETURN}, {27, VK_ESCAPE},
                        {8, VK_BACK},     {';', VK_OEM_1},     {0xFC, VK_OEM_1}, {0xF6, VK_OEM_3},  {0xE4, VK_OEM_7},
                        {0xDF, VK_OEM_4}, {'-', VK_OEM_MINUS}, {'[', VK_OEM_4}};
  for (const auto& c : cases) EXPECT_EQ(VirtualKey(c.sdl), c.vk) << c.sdl;
}

TEST_F(Keys, HintAndFrameRateOnlyWhilePlaying) {
  // The game state alone decides, with the menu shown or hidden, so the four combinations are run.
  for (bool menu : {false, true}) {
    for (std::uint8_t state : {game::GamePlaying, game::GameInMenu}) {
      MenuVisible = menu;
      game::GameState = state;
      ShowFPS = false;
      EmptyPuzzleInPlay();
      // Take hands over the recorded calls and empties the record, so the next check sees just
      // what the keys did.
      Take();
      FormKeyDown('H', false, false);
      FormKeyDown('I', false, false);
      const bool playing = state == game::GamePlaying;
      EXPECT_EQ(HintGiven(Take()), playing);
      EXPECT_EQ(ShowFPS, playing);
      FormKeyUp('I');
      EXPECT_FALSE(ShowFPS);
      EXPECT_EQ(Take(), std::vector<std::string>{"NoFPS"});
    }
  }
}

TEST_F(Keys, EscapeTogglesTheMenuExceptAfterTheNamePage) {
  CurrentPage = MainPage;
  FormKeyDown(VK_ESCAPE, false, false);
  EXPECT_TRUE(MenuVisible);
  EXPECT_EQ(game::GameState, game::GameInMenu);
  FormKeyDown(VK_ESCAPE, false, false);
  EXPECT_FALSE(MenuVisible);
  Take();
  CurrentPage = NamePage;  // hidden after Enter on the name page
  FormKeyDown(VK_ESCAPE, false, false);
  EXPECT_FALSE(MenuVisible);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Keys, AltEnterSwitchesWithoutFramesAndRebuildsTheShownPage) {
  InstallIdleHandler();
  datafiles::FullScreenPossible = false;
  FormKeyDown(VK_RETURN, false, true);
  EXPECT_TRUE(Take().empty());
  datafiles::FullScreenPossible = true;
  FormKeyDown(VK_RETURN, false, true);
  EXPECT_EQ(Take(), std::vector<std::string>{"Toggle"});
  // The frame handler installed above must be in place after a switch, or no further frames would
  // run.
  EXPECT_TRUE(IdleHandlerInstalled());
  MenuVisible = true;
  // A shown menu is built again after the switch, with its current page number; while it was
  // hidden no build was recorded.
  CurrentPage = 5;
  FormKeyDown(VK_RETURN, false, true);
  EXPECT_EQ(Take(), std::vector<std::string>({"Toggle", "Build5"}));
  // A failing switch leaves the frame loop running.
  Calls.SetScreenMode = [](int, int, bool) { throw std::runtime_error("no mode"); };
  EXPECT_THROW(FormKeyDown(VK_RETURN, false, true), std::runtime_error);
  EXPECT_TRUE(IdleHandlerInstalled());
}

TEST_F(Keys, TypingAppendsRemovesAndStopsAtFifteen) {
  StartTyping(MainPage, "");
  Type("Ab1");
  EXPECT_EQ(EditedName, "Ab1");
  EXPECT_EQ(label1, "Ab1");
  FormKeyDown(VK_BACK, false, false);
  EXPECT_EQ(EditedName, "Ab");
  // Thirteen letters after "Ab" reach the limit of 15 exactly.
  Type("cdefghijklmno");
  EXPECT_EQ(EditedName.size(), 15u);
  Take();
  Type("X");
  EXPECT_EQ(EditedName, "Abcdefghijklmno");
  // The press and its text together record S1 once, and the name stays as it was.
  EXPECT_EQ(Take(), std::vector<std::string>{"S1"});
  // A longer name from elsewhere is cut by any key, an arrow too.
  EditedName = std::string(20, 'q');
  FormKeyDown(VK_LEFT, false, false);
  EXPECT_EQ(EditedName, std::string(15, 'q'));
  EXPECT_EQ(Take(), std::vector<std::string>{"S1"});
  // Backspace on an empty name only sets the label again.
  EditedName.clear();
  label1 = "stale_";
  FormKeyDown(VK_BACK, false, false);
  EXPECT_EQ(label1, "");
}

TEST_F(Keys, TypingAtTheMenuStateTypesHAndI) {
  StartTyping(MainPage, "");
  Type("hi");
  EXPECT_EQ(EditedName, "hi");
  EXPECT_FALSE(ShowFPS);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Keys, EnterOnTheNamePageTakesTheTrimmedNameOrJohnDoe) {
  struct Case {
    const char* typed;
    int tag;
    const char* player;
    const char* action;
  };
  // The tag of button 1 decides what follows: 0 gives Menu, 4 gives Button1. A name of nothing but
  // spaces counts as empty.
  const Case cases[] = {
      {"", 0, "John Doe", "Menu"},
      {"   ", 0, "John Doe", "Menu"},
      {"  Ann ", 0, "Ann", "Menu"},
      {"Bob", 4, "Bob", "Button1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    StartTyping(NamePage, c.typed);
    button1Tag = c.tag;
    label1 = "unchanged";
    Take();
    FormKeyDown(VK_RETURN, false, false);
    EXPECT_EQ(datafiles::PlayerName, c.player);
    EXPECT_FALSE(NameEditing);
    EXPECT_EQ(game::GameState, game::GamePlaying);
    EXPECT_EQ(Take(), std::vector<std::string>{c.action});
    // Trimming affects the stored player name; the typed text keeps its spaces and the label is
    // not rewritten.
    EXPECT_EQ(EditedName, c.typed);
    EXPECT_EQ(label1, "unchanged");
  }
}

TEST_F(Keys, EnterOnTheMainPageNeedsAName) {
  datafiles::PlayerName = "Old";
  StartTyping(MainPage, "  ");
  // A blank name is refused here instead of turning into John Doe, and the typing goes on. After a
  // good name the typing ends, but menu and game state stay as they are, unlike on the name page.
  FormKeyDown(VK_RETURN, false, false);
  EXPECT_EQ(datafiles::PlayerName, "Old");
  EXPECT_TRUE(NameEditing);
  EditedName = " Eve ";
  FormKeyDown(VK_RETURN, false, false);
  EXPECT_EQ(datafiles::PlayerName, "Eve");
  EXPECT_FALSE(NameEditing);
  EXPECT_EQ(EditedName, " Eve ");
  EXPECT_TRUE(MenuVisible);
  EXPECT_EQ(game::GameState, game::GameInMenu);
}

TEST_F(Keys, EscapeOnTheNamePageOnlyRefreshesTheLabel) {
  StartTyping(NamePage, "Zoe");
  // The underscore is the typing caret; Esc writes the label from the name without it and leaves
  // the menu open.
  label1 = "Zoe_";
  FormKeyDown(VK_ESCAPE, false, false);
  EXPECT_TRUE(MenuVisible);
  EXPECT_EQ(label1, "Zoe");
  StartTyping(MainPage, "Zoe");
  FormKeyDown(VK_ESCAPE, false, false);  // hides the menu: no typing after it
  EXPECT_FALSE(MenuVisible);
  EXPECT_EQ(EditedName, "Zoe");
}

}  // namespace
}  // namespace shelltest
