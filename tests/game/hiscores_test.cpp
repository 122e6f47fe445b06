// The high-score list: where a time goes, how it is written, the file round
// trip, the two menu texts, and files that must be refused.
#include "game/hiscores.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "tests/game/game_fixture.h"

using namespace game;
using namespace gamecore_test;

namespace {

class HiScoresTest : public GameCoreTest {
 protected:
  void SetUp() override {
    // The base set-up resets the whole program state, so the player name has to be set after it.
    GameCoreTest::SetUp();
    datafiles::PlayerName = "Zoe";
  }
  // Level 1 filled with the times 1 to 10 minutes, names A to J.
  static void FillLevelOne() {
    for (int i = 0; i < 10; ++i) HiScores[10 + i] = HiScoreTimeText(60 * (i + 1)) + " - " + char('A' + i);
  }
  // Returns a copy, so a snapshot taken before InsertHiScore stays as it was. Inside the class
  // this name hides the variable game::Level, which is why the tests write the qualified name.
  static std::vector<std::string> Level(int level) {
    const auto& lines = HiScores.Lines();
    return {lines.begin() + 10 * level, lines.begin() + 10 * level + 10};
  }
};

TEST_F(HiScoresTest, WithoutAFileEveryPlaceIsEmptyAndTheFirstSolveIsARecord) {
  LoadHiScores();
  EXPECT_EQ(HiScores.Lines(), std::vector<std::string>(60, "-"));
  game::Level = 3;
  // 83.999 seconds must be cut to 83, giving 00:01:23; rounding would file 00:01:24.
  PlayTimeMs = 83999;
  EXPECT_TRUE(InsertHiScore());
  EXPECT_EQ(HiScores[30], "00:01:23 - Zoe");
  EXPECT_EQ(HiScores[31], "-");
}

TEST_F(HiScoresTest, ATimeGoesBelowEveryEqualOrBetterTime) {
  struct Case {
    const char* what;
    std::uint32_t secs;
    bool record;
    int place;  // 1..10, 0 when not filed
  };
  const Case cases[] = {
      {"faster than all", 30, true, 1},     {"equal to place 1", 60, false, 2},
      {"equal to place 3", 180, false, 4},  {"just under place 10", 599, false, 10},
      {"equal to place 10", 600, false, 0}, {"slower than all", 700, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FillLevelOne();
    const auto before = Level(1);
    game::Level = 1;
    // The extra 999 ms show that whole seconds are compared: 60999 ms counts as 60 s, ties with
    // place 1 and goes below it, so it is no record.
    PlayTimeMs = c.secs * 1000 + 999;
    EXPECT_EQ(InsertHiScore(), c.record);
    const auto after = Level(1);
    if (c.place == 0) {
      EXPECT_EQ(after, before);
      continue;
    }
    // The places above the new one stay and the rest move down by one. For place 4 that is the old
    // 1 to 3, the new entry, then the old 4 to 9; for place 10 the last range is empty.
    std::vector<std::string> expected(before.begin(), before.begin() + c.place - 1);
    expected.push_back(HiScoreTimeText(c.secs) + " - Zoe");
    expected.insert(expected.end(), before.begin() + c.place - 1, before.end() - 1);  // place 10 drops out
    EXPECT_EQ(after, expected);
  }
}

TEST_F(HiScoresTest, ASlowTimeTakesTheFirstEmptyPlace) {
  HiScores[50] = "00:05:00 - A";
  HiScores[51] = "00:06:00 - B";
  game::Level = 5;
  PlayTimeMs = 3600000;
  EXPECT_FALSE(InsertHiScore());
  EXPECT_EQ(HiScores[52], "01:00:00 - Zoe");
  EXPECT_EQ(HiScores[53], "-");
  EXPECT_EQ(HiScores[51], "00:06:00 - B");
}

TEST_F(HiScoresTest, TimesAreWholeSecondsUpToTheClocksMost) {
  struct Case {
    std::uint32_t ms;
    const char* entry;
  };
  // 360000000 ms would be 100:00:00, the first time too long for two hour digits, and the largest
  // 32-bit value is about 1193 hours. Both are held at 99:59:59.
  const Case cases[] = {
      {545000, "00:09:05 - Zoe"},      {(12 * 3600 + 3 * 60 + 4) * 1000u, "12:03:04 - Zoe"},
      {999, "00:00:00 - Zoe"},         {360000000, "99:59:59 - Zoe"},
      {0xFFFFFFFFu, "99:59:59 - Zoe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Without the reset a later, slower time would land below the earlier ones and be no record.
    ResetHiScoresState();
    game::Level = 0;
    PlayTimeMs = c.ms;
    EXPECT_TRUE(InsertHiScore());
    EXPECT_EQ(HiScores[0], c.entry);
  }
}

TEST_F(HiScoresTest, ASolveFilesIntoTheLevelInPlayNotTheLevelShown) {
  game::Level = 4;
  ShownLevel = 0;
  PlayTimeMs = 10000;
  InsertHiScore();
  EXPECT_EQ(HiScores[40], "00:00:10 - Zoe");
  EXPECT_EQ(HiScores[0], "-");
}

TEST_F(HiScoresTest, TheFileRoundTripsEveryLineExtrasIncluded) {
  FillLevelOne();
  // A byte outside ASCII, a line beyond the 60 places and an empty last line are the parts a
  // careless round trip would lose.
  HiScores[59] = "99:59:59 - \xC4nne";
  HiScores.Add("an extra line");
  HiScores.Add("");
  const auto written = HiScores.Lines();
  SaveHiScores();
  EXPECT_EQ(testing_support::ReadCodedLines("HISCORE.TXT"), written);
  const auto raw = testing_support::ReadRaw("HISCORE.TXT");
  EXPECT_NE(std::string(raw.begin(), raw.end()), HiScores.Text());  // stored coded

  // Emptying the list first makes sure that the lines compared below come from the file.
  ResetHiScoresState();
  LoadHiScores();
  EXPECT_EQ(HiScores.Lines(), written);
}

TEST_F(HiScoresTest, TheTableAndTheCaptionAreComposedExactly) {
  // Entry 0 is the prefix of the level caption and entry 10 the heading of the table. Both are
  // followed by the level counted from 1, so ShownLevel 2 reads "level 3".
  datafiles::LangTexts = platform::TStringList{"Level ", "", "", "", "", "", "", "", "", "", "Best times, level "};
  HiScores[20] = "00:07:05 - Anna";
  HiScores[28] = "01:00:00 - Ben";
  ShownLevel = 2;
  ShowHiScores();
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(captions[0].label, 3);
  EXPECT_EQ(captions[0].text,
            "Best times, level 3\r\n\r\n"
            "  1:   00:07:05 - Anna\r\n"
            "  2:   -\r\n  3:   -\r\n  4:   -\r\n  5:   -\r\n  6:   -\r\n  7:   -\r\n"
            "  8:   -\r\n"
            "  9:   01:00:00 - Ben\r\n"
            "10:   -");
  // ShownLevel is still 2 here, so the heading must follow the argument. 21 characters cover the
  // 19 of the heading and its line break.
  EXPECT_EQ(HiScoreTable(5).substr(0, 21), "Best times, level 6\r\n");

  captions.clear();
  ShownLevel = 0;
  ShowLevelCaption();
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0].label, 5);
  EXPECT_EQ(captions[0].text, "Level 1");
  EXPECT_EQ(captions[1].label, 6);
  EXPECT_EQ(captions[1].text, "");
}

TEST_F(HiScoresTest, AFileTheListCannotUseIsRefusedAndKeptAsideAtTheNextSave) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;  // nullptr: any error of the run-time
  };
  std::vector<std::string> good(60, "-");
  auto with = [&](int line, const std::string& text) {
    auto lines = good;
    lines[line] = text;
    return lines;
  };
  // The literals are split after \xFC because a hex escape takes in every hex digit that follows,
  // and the next letter is b or f. The number in the list message is the count of lines the file
  // has.
  const Case cases[] = {
      {"59 lines", std::vector<std::string>(59, "-"),
       "Listenindex \xFC"
       "berschreitet das Maximum (59)"},
      {"an empty file",
       {},
       "Listenindex \xFC"
       "berschreitet das Maximum (0)"},
      {"letters for a time", with(17, "ab:cd:ef - X"), "'ab' ist kein g\xFCltiger Integerwert"},
      {"a negative time", with(3, "-1:00:00 - X"),
       "Fehler bei Bereichspr\xFC"
       "fung"},
      {"a foreign file", {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The list, the record of failed files and the kept copy all outlast a round, so each is
    // cleared to let every case show its own refusal.
    ResetHiScoresState();
    datafiles::ResetBadFilesState();
    std::filesystem::remove("HISCORE.TXT.bad");
    if (c.message) {
      testing_support::WriteCodedLines("HISCORE.TXT", c.lines);
    } else {
      testing_support::WriteRaw("HISCORE.TXT", std::vector<unsigned char>(300, 'x'));
    }
    const auto stored = testing_support::ReadRaw("HISCORE.TXT");
    HiScores[0] = "00:00:01 - Kept";
    const auto before = HiScores.Lines();
    try {
      LoadHiScores();
      ADD_FAILURE() << "accepted";
    } catch (const platform::Error& e) {
      if (c.message) {
        EXPECT_EQ(e.what(), std::string(c.message));
      }
    }
    EXPECT_EQ(HiScores.Lines(), before);

    SaveHiScores();
    EXPECT_EQ(testing_support::ReadRaw("HISCORE.TXT.bad"), stored);
    EXPECT_EQ(testing_support::ReadCodedLines("HISCORE.TXT"), before);
    // Only the file that failed is kept aside, once.
    SaveHiScores();
    // The first save left a good HISCORE.TXT behind. Setting that aside as well would overwrite
    // the copy of the refused file.
    EXPECT_EQ(testing_support::ReadRaw("HISCORE.TXT.bad"), stored);
  }
}

TEST_F(HiScoresTest, ShortEntriesOfAnyFormAreEmptyPlaces) {
  auto lines = std::vector<std::string>(60, "-");
  lines[0] = "";
  lines[1] = "1234567";
  testing_support::WriteCodedLines("HISCORE.TXT", lines);
  LoadHiScores();
  game::Level = 0;
  // A time has eight characters, so lines of none and of seven hold no time, and even 99 hours
  // goes in above them as a record. The old lines are moved down, not dropped.
  PlayTimeMs = 99 * 3600 * 1000u;
  EXPECT_TRUE(InsertHiScore());
  EXPECT_EQ(HiScores[1], "");
  EXPECT_EQ(HiScores[2], "1234567");
}

}  // namespace
