// The settings files and the language texts: round trips, defaults, damaged
// files (which must leave every setting as it was) and the language fallbacks.
#include "datafiles/config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

using namespace datafiles;
using testing_support::ReadCodedLines;
using testing_support::ScratchDir;
using testing_support::WriteCodedLines;

namespace {

// The tests save settings or plant coded lines, load them into the datafiles globals, and compare
// those globals or the decoded file. The globals and the record of damaged files are shared by the
// whole process, so the fixture resets both before and after each test. Loading GAME.CFG also
// consults OSVersion, ColorDepth and SoundAvailable, which must therefore be set before the load.
// A failed load affects the next save of the same file, so the order of loads and saves matters.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    ResetBadFilesState();
  }
  void TearDown() override {
    ResetGlobals();
    ResetBadFilesState();
  }

  // The decoded text of a file, line breaks included.
  static std::string DecodedText(const std::string& name) {
    // Takes the file as one block rather than as a list of lines, so a test also sees the CRLF
    // that ends the last line.
    auto stream = LoadCodedFile(name, CodeDecode, FileKey);
    return std::string(stream.Memory.begin(), stream.Memory.end());
  }

  // The tests use relative file names, which resolve inside this folder. As a member it is still
  // there while TearDown runs.
  ScratchDir dir_;
};

// A valid GAME.CFG in file order: music, background, font, player, volume, cursor mode, sound
// effects, the picker flag and SpareOption. Tests copy it and replace one line by its zero-based
// index, so index 4 is the volume 153 and index 6 the sound setting.
const std::vector<std::string> GoodGameCfg = {"Autumn", "Green", "BIG", "Anna", "153", "2", "-1", "0", "0"};

}  // namespace

TEST_F(ConfigTest, FirstIntRoundTripWritesTwoCrLfLines) {
  Language = 1;
  FullScreen = false;
  SaveFirstIntCfg();
  EXPECT_EQ(DecodedText("FIRSTINT.CFG"), "1\r\n0\r\n");

  // Both globals are flipped first, so the values checked below can only have come from the file.
  Language = 0;
  FullScreen = true;
  LoadFirstIntCfg();
  EXPECT_EQ(Language, 1);
  EXPECT_FALSE(FullScreen);

  FullScreen = true;
  SaveFirstIntCfg();
  EXPECT_EQ(DecodedText("FIRSTINT.CFG"), "1\r\n-1\r\n");
}

TEST_F(ConfigTest, FirstIntFullScreenLineReadsNumbersAndWords) {
  struct Case {
    const char* text;
    bool expected;
  };
  // A number is true when it is not zero, so 5 counts as well as the -1 that saving writes. The
  // words are matched in either case.
  for (Case c : {Case{"True", true}, Case{"false", false}, Case{"5", true}, Case{"-1", true}, Case{"0", false},
                 Case{"TRUE", true}}) {
    WriteCodedLines("FIRSTINT.CFG", {"0", c.text});
    // Starts from the opposite value, so a load that changed nothing would fail the check.
    FullScreen = !c.expected;
    LoadFirstIntCfg();
    EXPECT_EQ(FullScreen, c.expected) << c.text;
  }
}

TEST_F(ConfigTest, DamagedFirstIntRaisesItsErrorAndChangesNothing) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  // The number in a list error is how many lines the file has: with the single line "1", asking
  // for index 1 reports a maximum of 1. Language must fit 0 to 255, so 256 and -1 parse but fail
  // the range check, while a trailing blank already fails the parse. The literals are split after
  // \xFC because a hex escape would otherwise swallow the following b, e or f as further digits.
  const std::vector<Case> cases = {
      {{"1"},
       "Listenindex \xFC"
       "berschreitet das Maximum (1)"},
      {{},
       "Listenindex \xFC"
       "berschreitet das Maximum (0)"},
      {{"256", "0"},
       "Fehler bei Bereichspr\xFC"
       "fung"},
      {{"-1", "0"},
       "Fehler bei Bereichspr\xFC"
       "fung"},
      {{"1 ", "0"}, "'1 ' ist kein g\xFCltiger Integerwert"},
      {{"", "0"}, "'' ist kein g\xFCltiger Integerwert"},
      {{"1", "yes"}, "'yes' ist kein g\xFCltiger boolescher Wert"},
  };
  for (const auto& c : cases) {
    WriteCodedLines("FIRSTINT.CFG", c.lines);
    Language = 7;
    FullScreen = true;
    try {
      LoadFirstIntCfg();
      ADD_FAILURE() << c.message;
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    // The case {"1", "yes"} is the telling one: its first line is valid, yet Language must stay 7.
    // The loader therefore has to parse both lines before it assigns either.
    EXPECT_EQ(Language, 7) << c.message;
    EXPECT_TRUE(FullScreen) << c.message;
  }
}

TEST_F(ConfigTest, GameConfigRoundTripWritesNineCrLfLines) {
  MusicName = "Autumn";
  BackName = "Green";
  FontName = "BIG";
  PlayerName = " Anna ";
  MusicVolume = 153;
  CursorMode = 2;
  SoundOn = true;
  SpareOption = false;
  SaveGameConfig(true);
  EXPECT_EQ(DecodedText("GAME.CFG"), "Autumn\r\nGreen\r\nBIG\r\n Anna \r\n153\r\n2\r\n-1\r\n-1\r\n0\r\n");

  // Clears what was just saved, then describes a machine on which the stored values survive
  // loading. CursorMode comes back as 2 because of this OSVersion and ColorDepth, and SoundOn can
  // be true only with a sound device.
  ResetGlobals();
  OSVersion = 6;
  ColorDepth = 32;
  SoundAvailable = true;
  bool picker = false;
  LoadGameConfig(picker);
  EXPECT_EQ(MusicName, "Autumn");
  EXPECT_EQ(BackName, "Green");
  EXPECT_EQ(FontName, "BIG");
  EXPECT_EQ(PlayerName, " Anna ");  // names are taken as they stand
  EXPECT_EQ(MusicVolume, 153);
  EXPECT_EQ(CursorMode, 2);
  EXPECT_TRUE(SoundOn);
  EXPECT_TRUE(picker);
  EXPECT_FALSE(SpareOption);
}

TEST_F(ConfigTest, MissingGameConfigKeepsEverySetting) {
  MusicVolume = 153;
  CursorMode = 1;
  SoundOn = true;
  bool picker = false;
  LoadGameConfig(picker);
  EXPECT_EQ(MusicVolume, 153);
  EXPECT_EQ(CursorMode, 1);
  EXPECT_TRUE(SoundOn);
  EXPECT_FALSE(picker);
  EXPECT_TRUE(MusicName.empty());
}

TEST_F(ConfigTest, GameConfigFieldsAreReadAsTheTextRulesSay) {
  auto lines = GoodGameCfg;
  // Names are cut to 255 bytes without an error, so 300 letters come back as 255.
  lines[0] = std::string(300, 'm');
  lines[4] = " 200";  // leading blanks are allowed
  lines[8] = "-1";
  WriteCodedLines("GAME.CFG", lines);
  bool picker = true;
  LoadGameConfig(picker);
  EXPECT_EQ(MusicName, std::string(255, 'm'));
  EXPECT_EQ(MusicVolume, 200);
  EXPECT_FALSE(picker);
  EXPECT_TRUE(SpareOption);
}

TEST_F(ConfigTest, StoredCursorModeOnlySaysWhetherCustomCursorsAreOn) {
  struct Case {
    const char* stored;
    std::int8_t os;
    std::uint16_t depth;
    std::uint8_t expected;
  };
  // A stored 0 stays 0. Any other number here becomes 2 with OSVersion 6 at 16 or 32 bits, and 1
  // with an older or unknown system or at 8 bits. A stored 7 on version 5 thus loads as 1, and a
  // stored 1 on version 6 at 32 bits as 2.
  for (Case c : {Case{"0", 6, 32, 0}, Case{"1", 6, 32, 2}, Case{"1", -1, 32, 1}, Case{"7", 5, 32, 1},
                 Case{"1", 6, 8, 1}, Case{"2", 6, 16, 2}}) {
    auto lines = GoodGameCfg;
    lines[5] = c.stored;
    WriteCodedLines("GAME.CFG", lines);
    OSVersion = c.os;
    ColorDepth = c.depth;
    bool picker = false;
    LoadGameConfig(picker);
    EXPECT_EQ(CursorMode, c.expected) << c.stored << " os " << int(c.os) << " depth " << c.depth;
  }
}

// Without a device sound effects are off for that session only: the player's
// setting goes back into the file whatever the session did with SoundOn, and a
// session with a device writes what it has in force.
TEST_F(ConfigTest, SoundEffectsAreOffWithoutASoundDeviceButTheSettingIsKept) {
  for (const char* stored : {"-1", "0"}) {
    auto lines = GoodGameCfg;
    lines[6] = stored;
    WriteCodedLines("GAME.CFG", lines);
    SoundAvailable = false;
    bool picker = false;
    LoadGameConfig(picker);
    EXPECT_FALSE(SoundOn) << stored;
    SoundOn = false;  // what the options page's disabled box applies
    SaveGameConfig(picker);
    EXPECT_EQ(ReadCodedLines("GAME.CFG")[6], stored);
  }
  // The loop left "0" in the file, so the "-1" expected at the end must come from the SoundOn set
  // here and not from the old line.
  SoundAvailable = true;
  bool picker = false;
  LoadGameConfig(picker);
  SoundOn = true;
  SaveGameConfig(picker);
  EXPECT_EQ(ReadCodedLines("GAME.CFG")[6], "-1");
}

TEST_F(ConfigTest, DamagedGameConfigRaisesItsErrorAndChangesNothing) {
  struct Case {
    int line;  // the line replaced, or the count kept when `cut`
    const char* text;
    bool cut;
    std::string message;
  };
  // A cut to 5 keeps indexes 0 to 4, so the first missing line is index 5 and the message reports
  // 5. The cases at index 8 fail on the last line, after the other eight have parsed, and so catch
  // a loader that assigns as it reads.
  const std::vector<Case> cases = {
      {5, "", true,
       "Listenindex \xFC"
       "berschreitet das Maximum (5)"},
      {8, "", true,
       "Listenindex \xFC"
       "berschreitet das Maximum (8)"},
      {4, "256", false,
       "Fehler bei Bereichspr\xFC"
       "fung"},
      {4, "-1", false,
       "Fehler bei Bereichspr\xFC"
       "fung"},
      {4, "200 ", false, "'200 ' ist kein g\xFCltiger Integerwert"},
      {5, "x", false, "'x' ist kein g\xFCltiger Integerwert"},
      {6, "on", false, "'on' ist kein g\xFCltiger boolescher Wert"},
      {8, "", false, "'' ist kein g\xFCltiger boolescher Wert"},
  };
  for (const auto& c : cases) {
    auto lines = GoodGameCfg;
    if (c.cut) {
      lines.resize(static_cast<std::size_t>(c.line));
    } else {
      lines[static_cast<std::size_t>(c.line)] = c.text;
    }
    WriteCodedLines("GAME.CFG", lines);
    // These values differ from GoodGameCfg, so a setting taken over before the failure would show.
    // SoundAvailable has to be true: without a device a load would turn SoundOn off anyway, and
    // its check would prove nothing.
    MusicName = "Before";
    PlayerName = "Bob";
    MusicVolume = 99;
    CursorMode = 1;
    SoundOn = false;
    SoundAvailable = true;
    bool picker = true;
    try {
      LoadGameConfig(picker);
      ADD_FAILURE() << c.message;
    } catch (const platform::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(MusicName, "Before") << c.message;
    EXPECT_EQ(PlayerName, "Bob") << c.message;
    EXPECT_EQ(MusicVolume, 99) << c.message;
    EXPECT_EQ(CursorMode, 1) << c.message;
    EXPECT_FALSE(SoundOn) << c.message;
    EXPECT_TRUE(picker) << c.message;
  }
}

TEST_F(ConfigTest, AFileThatFailedToLoadIsSetAsideBeforeTheNextSave) {
  // Four lines satisfy the four names, and the load fails on the volume at index 4. The raw bytes
  // are taken before loading so that the copies set aside can be compared byte for byte.
  WriteCodedLines("GAME.CFG", {"only", "four", "lines", "here"});
  WriteCodedLines("FIRSTINT.CFG", {"x", "0"});
  auto damagedGame = testing_support::ReadRaw("GAME.CFG");
  auto damagedFirst = testing_support::ReadRaw("FIRSTINT.CFG");
  bool picker = false;
  EXPECT_THROW(LoadGameConfig(picker), platform::EListError);
  EXPECT_THROW(LoadFirstIntCfg(), platform::EConvertError);

  SaveGameConfig(picker);
  SaveFirstIntCfg();
  EXPECT_EQ(testing_support::ReadRaw("GAME.CFG.bad"), damagedGame);
  EXPECT_EQ(testing_support::ReadRaw("FIRSTINT.CFG.bad"), damagedFirst);
  EXPECT_EQ(ReadCodedLines("GAME.CFG").size(), 9u);

  // A good load marks nothing: its next save just replaces the file.
  platform::RenameFile("GAME.CFG.bad", "OLD.bad");
  // The earlier copy was renamed away first, so a GAME.CFG.bad found after this load and save
  // could only be a new one.
  LoadGameConfig(picker);
  SaveGameConfig(picker);
  EXPECT_FALSE(platform::FileExists("GAME.CFG.bad"));
}

TEST_F(ConfigTest, LanguageTextsTakeTheNumberedFileOrFallBack) {
  WriteCodedLines("Langs\\SPLASH.txt", {"splash en"});
  WriteCodedLines("Langs\\SPLASH1.txt", {"splash de"});
  WriteCodedLines("Langs\\SPLASH2.txt", {"splash 2"});
  WriteCodedLines("Langs\\GAME.txt", {"game en"});
  WriteCodedLines("Langs\\GAME-L1.txt", {"game de"});
  // The splash set puts the number straight after the name, the game set puts -L before it. This
  // decoy would be picked up if the two forms were mixed.
  WriteCodedLines("Langs\\GAME1.txt", {"wrong form for the game set"});
  struct Case {
    std::uint8_t language;
    bool splash;
    const char* firstLine;
  };
  // Language 9 has no splash file and language 2 no game file, so both get the file without a
  // number.
  for (Case c :
       {Case{0, true, "splash en"}, Case{1, true, "splash de"}, Case{2, true, "splash 2"}, Case{9, true, "splash en"},
        Case{0, false, "game en"}, Case{1, false, "game de"}, Case{2, false, "game en"}}) {
    Language = c.language;
    LoadLanguageTexts(c.splash);
    // A count of one also shows that a load replaces the previous texts instead of adding to them.
    ASSERT_EQ(LangTexts.Count(), 1u);
    EXPECT_EQ(LangTexts[0], c.firstLine) << int(c.language) << " " << c.splash;
  }
}

TEST_F(ConfigTest, LanguageSetWithNeitherFileLeavesTheTextsEmpty) {
  WriteCodedLines("Langs\\GAME.txt", {"game en"});
  // Fills the list first, so that the empty list at the end is the work of the failed load.
  LoadLanguageTexts(false);
  ASSERT_EQ(LangTexts.Count(), 1u);
  try {
    LoadLanguageTexts(true);
    ADD_FAILURE();
  } catch (const platform::EFOpenError& e) {
    // The error names the file without a number, the last one tried.
    EXPECT_STREQ(e.what(),
                 "Datei Langs\\SPLASH.txt kann nicht ge\xF6"
                 "ffnet werden");
  }
  // The old game texts must not remain under a failed splash load. LoadCodedStrings by itself
  // keeps the list when the file is missing, so the clearing belongs to LoadLanguageTexts.
  EXPECT_TRUE(LangTexts.Empty());
}
