// The machine probes: their logic over injected data, and the real calls on
// SDL's dummy display.
#include "datafiles/probes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window.h"

using namespace datafiles;
using platform::DisplayModeInfo;

// Locale names, mode lists and depths are passed in as plain values to test the decisions, and
// then the probes that read the environment and SDL are run. Those depend on process-wide state:
// the variables must be set before the call, and the window state is reset after the display tests
// so that the next one starts with its own driver.
TEST(Probes, LocaleLanguageTable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The first variable that is not empty decides, even when it is not German. Its language part
  // ends at "_", "." or "@" and must be "de" or "german" in either case; "deu" is not accepted as
  // a longer form of "de".
  for (Case c : {
           Case{"", "", "de_DE.UTF-8", "1"},
           Case{"", "", "de_AT", "1"},
           Case{"", "", "de_CH.utf8", "1"},
           Case{"", "", "de_DE@euro", "1"},
           Case{"", "", "de", "1"},
           Case{"", "", "DE_de", "1"},
           Case{"", "", "german", "1"},
           Case{"", "", "en_US.UTF-8", "0"},
           Case{"", "", "fr_FR", "0"},
           Case{"", "", "deu", "0"},
           Case{"", "", "C", "0"},
           Case{"", "", "POSIX", "0"},
           Case{"", "", "", "0"},
           Case{"en_GB.UTF-8", "de_DE", "de_DE", "0"},  // LC_ALL first
           Case{"de_DE", "en_GB", "en_GB", "1"},
           Case{"", "de_DE.UTF-8", "en_US", "1"},  // then LC_MESSAGES
           Case{"", "en_US", "de_DE", "0"},
       }) {
    EXPECT_STREQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang).c_str(), c.expected)
        << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
  }
}

TEST(Probes, SystemLanguageReadsTheEnvironment) {
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "de_AT.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(GetSystemLanguage(), "1");
  // "C" is a value like any other, so it hides the German LC_MESSAGES and gives "0".
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(GetSystemLanguage(), "0");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
  EXPECT_EQ(GetSystemLanguage(), "0");
}

TEST(Probes, DisplayModeMatchTable) {
  using Modes = std::vector<DisplayModeInfo>;
  struct Case {
    const char* what;
    std::optional<Modes> modes;
    int bpp;
    bool expected;
  };
  // Width, height and depth must all match, while the refresh rate is ignored. A depth of 0 means
  // unknown and matches nothing, not even a mode that also reports 0.
  const std::vector<Case> cases = {
      {"exact mode at the current depth", Modes{{1024, 768, 32, 60}, {800, 600, 32, 75}}, 32, true},
      {"any refresh rate", Modes{{800, 600, 16, 0}}, 16, true},
      {"800x600 only at another depth", Modes{{800, 600, 32, 60}, {1024, 768, 16, 60}}, 16, false},
      {"only other sizes", Modes{{1024, 768, 24, 60}, {800, 601, 24, 60}, {600, 800, 24, 60}}, 24, false},
      {"empty list", Modes{}, 24, false},
      {"the list could not be read", std::nullopt, 24, false},
      {"the depth is unknown", Modes{{800, 600, 0, 0}}, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindDisplayMode(c.modes, 800, 600, c.bpp).has_value(), c.expected) << c.what;
  }
  // Both modes fit and differ only in refresh rate, which shows that list order decides.
  auto found = FindDisplayMode(Modes{{800, 600, 24, 60}, {800, 600, 24, 50}}, 800, 600, 24);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->RefreshRate, 60);  // the first match
}

TEST(Probes, RealCallsOnTheDummyDisplay) {
  // SDL's dummy display is one 1024x768 mode at 24 bits.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // -1 stands for a system without a version number here; the cursor mode table in the settings
  // tests covers the same value.
  EXPECT_EQ(GetOSVersion(), -1);
  EXPECT_EQ(GetColorDepth(), 24);
  EXPECT_TRUE(DisplayModeAvailable(1024, 768));
  EXPECT_FALSE(DisplayModeAvailable(800, 600));
  platform::ResetWindowState();
}

TEST(Probes, NoDisplayGivesTheSafeAnswers) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  // A failed display start is reported as depth 0, for which no mode matches, and not as an error.
  EXPECT_EQ(GetColorDepth(), 0);
  EXPECT_FALSE(DisplayModeAvailable(800, 600));
  platform::ResetWindowState();
  // Puts the dummy driver back for tests that run later in this process.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
}
