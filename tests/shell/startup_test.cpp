// The start-up's first steps up to the data-file check, on a program folder
// made for each test; the error box is captured instead of shown.
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/programstate.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using testing_support::ScratchDir;
using testing_support::WriteCodedLines;

namespace {

// A program folder with a DATAS beside the program: start-up texts in two
// languages and a file list whose files are all there, unless a test spoils it.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    platform::ErrorBoxCapture = [this](const std::string& text) { boxes_.push_back(text); };
    MakeProgramFolder();
  }

  void MakeProgramFolder() {
    dir_.reset();
    dir_ = std::make_unique<ScratchDir>();
    boxes_.clear();
    fs::create_directories(Datas() / "Langs");
    InDatas([] {
      WriteCodedLines("Langs\\SPLASH.txt", {"Data files are missing.", "Please install the game again."});
      WriteCodedLines("Langs\\SPLASH1.txt", {"Datendateien fehlen.", "Bitte das Spiel neu installieren, \xFC"});
      WriteCodedLines("FILELIST.TXT", {"2", "Langs\\SPLASH.txt", "Langs\\SPLASH1.txt"});
    });
  }

  void TearDown() override { shell::ResetProgramState(); }

  fs::path Datas() const { return dir_->Path() / "DATAS"; }

  // Runs `what` with DATAS as the current folder, as the fixtures are written there.
  void InDatas(const std::function<void()>& what) {
    auto previous = fs::current_path();
    fs::current_path(Datas());
    what();
    fs::current_path(previous);
  }

  bool Run(int& exitCode) { return shell::RunStartupChecksIn(dir_->Path(), exitCode); }

  std::unique_ptr<ScratchDir> dir_;
  std::vector<std::string> boxes_;
};

}  // namespace

TEST_F(StartupTest, CompleteDataGoesOnWithDefaultsAndTheStartupTexts) {
  datafiles::FileKey = 1;
  int exitCode = -1;
  EXPECT_TRUE(Run(exitCode));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(fs::current_path(), fs::canonical(Datas()));
  EXPECT_EQ(datafiles::FileKey, datafiles::DefaultFileKey);
  EXPECT_EQ(datafiles::OSVersion, -1);
  EXPECT_EQ(datafiles::ColorDepth, 24);  // SDL's dummy display
  EXPECT_EQ(datafiles::Language, 0);
  EXPECT_TRUE(datafiles::FullScreen);
  EXPECT_TRUE(datafiles::WindowFrame);
  EXPECT_EQ(datafiles::LangTexts[0], "Data files are missing.");
  EXPECT_FALSE(platform::MainWindowExists());
}

TEST_F(StartupTest, LanguageComesFromFirstIntOrElseFromTheLocale) {
  setenv("LANG", "de_CH.UTF-8", 1);
  int exitCode = -1;
  ASSERT_TRUE(Run(exitCode));
  EXPECT_EQ(datafiles::Language, 1);
  EXPECT_EQ(datafiles::LangTexts[0], "Datendateien fehlen.");
  EXPECT_TRUE(datafiles::FullScreen);

  InDatas([] { WriteCodedLines("FIRSTINT.CFG", {"0", "0"}); });
  ASSERT_TRUE(Run(exitCode));
  EXPECT_EQ(datafiles::Language, 0);  // the file wins over the German locale
  EXPECT_FALSE(datafiles::FullScreen);
  EXPECT_EQ(datafiles::LangTexts[0], "Data files are missing.");
}

TEST_F(StartupTest, ADamagedFirstIntIsShownAndTheStartGoesOnAsWithoutIt) {
  setenv("LANG", "de_DE.UTF-8", 1);
  InDatas([] { WriteCodedLines("FIRSTINT.CFG", {"0"}); });
  int exitCode = -1;
  ASSERT_TRUE(Run(exitCode));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0],
            "Listenindex \xC3\xBC"
            "berschreitet das Maximum (1)");
  EXPECT_EQ(datafiles::Language, 1);  // from the locale, as without the file
  EXPECT_TRUE(datafiles::FullScreen);
  EXPECT_TRUE(datafiles::IsBadFile("FIRSTINT.CFG"));  // kept aside by the next save
  datafiles::ResetBadFilesState();
}

TEST_F(StartupTest, FailedCheckShowsTheTwoStartupLinesAndEndsWithCodeZero) {
  setenv("LANG", "de_DE.UTF-8", 1);
  InDatas([] { WriteCodedLines("FILELIST.TXT", {"3", "Langs\\SPLASH.txt", "Langs\\SPLASH1.txt", "Music\\Gone.ogg"}); });
  int exitCode = -1;
  EXPECT_FALSE(Run(exitCode));
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Datendateien fehlen.\nBitte das Spiel neu installieren, \xC3\xBC");
  EXPECT_FALSE(platform::MainWindowExists());
  EXPECT_FALSE(fs::exists(Datas() / "FIRSTINT.CFG"));  // nothing is written
}

TEST_F(StartupTest, ErrorsBeforeTheCheckAreShownAndEndTheProgram) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& datas)> spoil;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no data folder", [](const fs::path& datas) { fs::remove_all(datas); }, "E/A-Fehler 3"},
      {"no start-up texts", [](const fs::path& datas) { fs::remove_all(datas / "Langs"); },
       "Datei Langs\\SPLASH.txt kann nicht ge\xC3\xB6"
       "ffnet werden"},
      {"start-up texts short of a line",
       [](const fs::path& datas) {
         fs::current_path(datas);
         WriteCodedLines("Langs\\SPLASH.txt", {"only one line"});
         WriteCodedLines("FILELIST.TXT", {"1", "Langs\\Missing.txt"});
       },
       "Listenindex \xC3\xBC"
       "berschreitet das Maximum (1)"},
  };
  for (const auto& c : cases) {
    MakeProgramFolder();
    auto previous = fs::current_path();
    c.spoil(Datas());
    fs::current_path(previous);
    int exitCode = -1;
    EXPECT_FALSE(Run(exitCode)) << c.what;
    EXPECT_EQ(exitCode, 1) << c.what;
    ASSERT_EQ(boxes_.size(), 1u) << c.what;
    EXPECT_EQ(boxes_[0], c.message) << c.what;
    fs::current_path(previous);
  }
}

TEST(StartupSeed, MillisecondsSinceMidnightUniversalTime) {
  using namespace std::chrono;
  auto day = sys_days(year(2024) / 3 / 15);
  EXPECT_EQ(shell::TimeOfDaySeed(day), 0u);
  EXPECT_EQ(shell::TimeOfDaySeed(day + hours(1) + minutes(2) + seconds(3) + milliseconds(4)), 3723004u);
  EXPECT_EQ(shell::TimeOfDaySeed(day + days(1) - milliseconds(1)), 86399999u);
}

// The real program, copied beside a damaged data folder: it must say why and
// end with code 0 before it opens any window. With no display to show a box on,
// the message goes to standard error.
TEST(StartupProgram, FailedCheckEndsTheRealProgramWithCodeZero) {
  ScratchDir dir;
  fs::copy_file(fs::path(KELVANE_BIN_DIR) / "kelvane", dir.Path() / "kelvane");
  fs::create_directories("DATAS");
  fs::current_path("DATAS");
  WriteCodedLines("Langs\\SPLASH.txt", {"Line zero.", "Line one."});
  WriteCodedLines("FILELIST.TXT", {"1", "Graphics\\Backs\\Green.K5G"});
  fs::current_path(dir.Path());

  std::string command = "cd '" + dir.Path().string() +
                        "' && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C SDL_VIDEODRIVER=dummy ./kelvane 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string output;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(output, "Kelvane: Line zero.\nLine one.\n");
}
