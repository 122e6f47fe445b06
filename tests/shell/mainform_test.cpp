// The main window's creation and shutdown on a copy of the built data folder:
// a resumed game, a broken saved game, a failed creation step, a close request.
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "datafiles/badfiles.h"
#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/eventloop.h"
#include "sound/soundstart.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

using namespace shell;
namespace fs = std::filesystem;

namespace shelltest {
namespace {

class MainForm : public ShellTest {
 protected:
  void SetUp() override {
    // The tests delete and overwrite files, so they work on a copy of the data folder. The copy
    // and puzzle 001, which SaveTemp starts, are in place before the base set-up runs.
    fs::copy(KELVANE_DATAS_DIR, scratch.Path(), fs::copy_options::recursive);
    testing_support::WriteCodedLines(game::PuzzleFileName("001", 8), testing_support::SamplePuzzleLines(8));
    ShellTest::SetUp();
    Reset();
  }
  void TearDown() override {
    Reset();
    ShellTest::TearDown();
  }
  // Brings the modules back to the state of a program start, so a test can close the game and
  // start it again. The files on disk and the collected errors stay, and tests call
  // datafiles::ResetGlobals themselves where the settings must be fresh.
  void Reset() {
    sound::ResetSoundState();
    ResetMainFormState();
    ResetEventLoopState();
    game::ResetHiScoresState();
    game::ResetPuzzlesState();
    datafiles::ResetBadFilesState();
    platform::ResetWindowState();
    platform::ErrorBoxCapture = [this](const std::string& text) { errors.push_back(text); };
  }
  // A saved game "Temp" made by the game's own writer.
  void SaveTemp(const std::string& player) {
    game::InitBoard();
    game::NewGame("001");
    datafiles::PlayerName = player;
    game::Board.Cells[0][1].Value = 4;
    game::SaveGame("Temp");
    // The state is wiped after saving, so whatever a test finds later, such as the 4 in cell
    // [0][1] or the player's name, must have come from the file.
    Reset();
    game::ResetBoardState();
    datafiles::ResetGlobals();
  }
  static std::string Bytes(const std::string& logical) {
    const auto raw = testing_support::ReadRaw(logical);
    return std::string(raw.begin(), raw.end());
  }

  testing_support::ScratchDir scratch;
  std::vector<std::string> errors;
};

TEST_F(MainForm, ResumesTheSavedGameWithItsPlayer) {
  SaveTemp("Ann");
  FormCreate();
  // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  // 28 is the count after a creation that ran to its end; a smaller number tells where it stopped.
  EXPECT_EQ(CreationStepsDone(), 28);
  EXPECT_EQ(datafiles::PlayerName, "Ann");
  EXPECT_EQ(EditedName, "Ann");
  EXPECT_EQ(game::GameState, game::GamePlaying);
  EXPECT_EQ(game::Board.Cells[0][1].Value, 4);
  EXPECT_TRUE(IdleHandlerInstalled());
  EXPECT_EQ(std::count(log.begin(), log.end(), "MenuName"), 0);
}

TEST_F(MainForm, NoSavedGameStartsTheDefaultAndOpensTheNamePage) {
  FormCreate();
  EXPECT_EQ(CreationStepsDone(), 28);
  EXPECT_TRUE(datafiles::PlayerName.empty());
  EXPECT_EQ(game::PuzzleName, "Default");
  EXPECT_EQ(std::count(log.begin(), log.end(), "MenuName"), 1);
  EXPECT_EQ(game::GameState, game::GameInMenu);
}

TEST_F(MainForm, ABrokenSavedGameIsReportedKeptAsideAndReplaced) {
  testing_support::WriteRaw("SAVED\\Temp.G8", {'n', 'o', 't', ' ', 'a', ' ', 'g', 'a', 'm', 'e'});
  FormCreate();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(CreationStepsDone(), 28);
  EXPECT_EQ(game::PuzzleName, "Default");
  // The close request saves the new game under the same name, Temp, so the broken file must have
  // been moved to the .bad name by then or its bytes would be lost.
  FormCloseQuery();
  EXPECT_EQ(Bytes("SAVED\\Temp.G8.bad"), "not a game");
  Reset();
  game::LoadGame("Temp");  // the new one reads back
  EXPECT_EQ(game::PuzzleName, "Default");
}

TEST_F(MainForm, AFailedCreationStepSavesNothingThatWasNotLoaded) {
  SaveTemp("Ann");
  game::InitBoard();
  game::LoadHiScores();
  game::PlayTimeMs = 61'000;
  datafiles::PlayerName = "Bob";
  game::InsertHiScore();
  game::SaveHiScores();
  Reset();
  const std::string hiscores = Bytes("HISCORE.TXT");
  const std::string temp = Bytes("SAVED\\Temp.G8");
  fs::remove("Langs/GAME.txt");  // the game texts, which must be there
  FormCreate();
  ASSERT_EQ(errors.size(), 1u);
  // Creation stops here before the high scores and the saved game are read, so the shutdown holds
  // nothing of theirs that may be written.
  EXPECT_EQ(CreationStepsDone(), 18);
  QuitGame();
  QuitGame();
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(Bytes("HISCORE.TXT"), hiscores);
  EXPECT_EQ(Bytes("SAVED\\Temp.G8"), temp);
  EXPECT_TRUE(platform::FileExists("GAME.CFG"));  // rewritten whole for the next start
}

TEST_F(MainForm, AStepFailingBeforeTheSettingsLoadKeepsTheSettingsFile) {
  datafiles::MusicName = "Tune";
  datafiles::PlayerName = "Ann";
  datafiles::SaveGameConfig(true);
  datafiles::ResetGlobals();
  const std::string settings = Bytes("GAME.CFG");
  Calls.ApplySkinFonts = [] { throw std::runtime_error("no fonts"); };
  FormCreate();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_LT(CreationStepsDone(), 9);
  QuitGame();
  EXPECT_TRUE(Terminated());
  EXPECT_EQ(Bytes("GAME.CFG"), settings);
}

// Whichever creation step fails, the shutdown writes a file only when the step
// that loads it has run: a file the start never read keeps what the player had.
struct FailedStep {
  const char* what;
  // The table is built before the tests start, so the fault is kept as a function and run once the
  // hooks and the scratch folder are set up.
  std::function<void()> fault;  // makes one step fail, before the creation
  int stepsDone;                // the steps done before it
  // Whether the quit rewrites GAME.CFG, HISCORE.TXT and the saved game Temp, in this order.
  bool gameConfig, hiScores, game;
};

// GoogleTest finds this by the argument's type and uses it to print the row; without it the row
// would be shown as raw bytes.
void PrintTo(const FailedStep& row, std::ostream* os) { *os << row.what; }

class QuitAfterFailedStep : public MainForm, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(QuitAfterFailedStep, WritesOnlyWhatLoaded) {
  const FailedStep& row = GetParam();
  SaveTemp("Ann");
  datafiles::MusicName = "Tune";
  datafiles::PlayerName = "Ann";
  datafiles::SaveGameConfig(true);
  game::InitBoard();
  game::LoadHiScores();
  game::PlayTimeMs = 61'000;
  game::InsertHiScore();
  game::SaveHiScores();
  Reset();
  datafiles::ResetGlobals();
  const std::vector<std::string> files{"GAME.CFG", "HISCORE.TXT", "SAVED\\Temp.G8"};
  const std::vector<bool> written{row.gameConfig, row.hiScores, row.game};
  // The fault comes before the bytes are read because one row deletes the saved game itself. A
  // missing file counts as empty, so creating it would show as a change.
  row.fault();
  std::vector<std::string> before;
  for (const auto& f : files) before.push_back(platform::FileExists(f) ? Bytes(f) : "");
  FormCreate();
  EXPECT_EQ(CreationStepsDone(), row.stepsDone);
  // Whatever a save writes now differs from the file as it was.
  datafiles::MusicName = "Other";
  datafiles::PlayerName = "Bob";
  game::PlayTimeMs = 5'000;
  game::InsertHiScore();
  game::Board.Cells[0][1].Value = 7;
  QuitGame();
  EXPECT_TRUE(Terminated());
  EXPECT_TRUE(platform::FileExists("FIRSTINT.CFG"));
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string now = platform::FileExists(files[i]) ? Bytes(files[i]) : "";
    EXPECT_EQ(now != before[i], written[i]) << files[i];
  }
}

// The steps done rise from row to row and the flags follow them: the settings are written from 13
// steps on, the high scores from 23 and the game from 25. Moving or adding a creation step means
// going through these counts again.
INSTANTIATE_TEST_SUITE_P(
    MainForm, QuitAfterFailedStep,
    ::testing::Values(
        FailedStep{"fonts", [] { Calls.ApplySkinFonts = [] { throw std::runtime_error("no fonts"); }; }, 2, false,
                   false, false},
        FailedStep{"scene", [] { Calls.SetupScene = [] { throw std::runtime_error("no scene"); }; }, 13, true, false,
                   false},
        FailedStep{"sets, the built-in ones too",
                   [] { Calls.LoadBackSet = [](const std::string&) { throw std::runtime_error("no set"); }; }, 16, true,
                   false, false},
        FailedStep{"game texts", [] { fs::remove("Langs/GAME.txt"); }, 18, true, false, false},
        FailedStep{"file lists", [] { Calls.FillFileLists = [] { throw std::runtime_error("no lists"); }; }, 20, true,
                   false, false},
        FailedStep{"no game to resume or start",
                   [] {
                     // With the saved game, the default puzzle and puzzle 001 gone there is
                     // nothing to play, so no Temp may be written, though the settings and high
                     // scores were read.
                     fs::remove("SAVED/Temp.G8");
                     fs::remove("SUDOKUS/Default.G8");
                     fs::remove("SUDOKUS/001.G8");
                   },
                   23, true, true, false},
        FailedStep{"redraw", [] { Calls.RedrawScene = [] { throw std::runtime_error("no redraw"); }; }, 25, true, true,
                   true},
        FailedStep{"none", [] {}, 28, true, true, true}),
    [](const ::testing::TestParamInfo<FailedStep>& info) {
      // GoogleTest takes letters, digits and underscores in a test name, so other signs are
      // dropped: "game texts" becomes "gametexts". Two descriptions that differ in such signs
      // alone would collide.
      std::string name;
      for (const char* c = info.param.what; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST_F(MainForm, CloseRequestCommitsTheTypedNameAndSavesEverything) {
  FormCreate();
  EditedName = " Zoe\t ";
  FormCloseQuery();
  EXPECT_TRUE(Terminated());
  EXPECT_FALSE(IdleHandlerInstalled());
  EXPECT_EQ(datafiles::PlayerName, "Zoe");
  for (const char* f : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT", "SAVED\\Temp.G8"}) {
    EXPECT_TRUE(platform::FileExists(f)) << f;
  }
  Reset();
  // Emptied so that the name read next can come from the saved game alone.
  datafiles::PlayerName.clear();
  game::LoadGame("Temp");
  EXPECT_EQ(datafiles::PlayerName, "Zoe");
}

TEST_F(MainForm, QuitLeavesFullScreenHoweverItWasEntered) {
  datafiles::FullScreen = false;  // the start was in a window
  FormCreate();
  datafiles::FullScreen = true;  // then Alt+Enter or the options switched
  QuitGame();
  EXPECT_FALSE(datafiles::FullScreen);  // the shutdown switched back
  // Cleared by hand so the true below must come from the file, which keeps the mode as it was
  // before the shutdown switched back.
  datafiles::FullScreen = false;
  datafiles::LoadFirstIntCfg();
  EXPECT_TRUE(datafiles::FullScreen);  // and the next start returns to it
}

// A chosen set that does not load: shown once, the built-in sets load in its
// place, the creation runs to its end, and GAME.CFG keeps the player's choice
// until the player picks sets of their own.
TEST_F(MainForm, AChosenSetThatDoesNotLoadFallsBackAndIsKeptInTheSettings) {
  datafiles::BackName = "Broken";
  datafiles::FontName = "Script";
  datafiles::SaveGameConfig(false);
  datafiles::ResetGlobals();
  std::vector<std::string> loads;
  // Notes the name before failing, so loads also holds the attempt that failed. BackName is set
  // after a good load and stays unchanged on a failed one.
  Calls.LoadBackSet = [&](const std::string& name) {
    loads.push_back(name);
    if (name == "Broken") throw platform::EDecodeError("damaged picture");
    datafiles::BackName = name;
  };
  Calls.LoadNumberSet = [&](const std::string& name) {
    loads.push_back(name);
    datafiles::FontName = name;
  };
  FormCreate();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "damaged picture");
  EXPECT_EQ(CreationStepsDone(), 28);
  // The failed background gives up the chosen pair: Script is not tried, and both built-in sets
  // are loaded instead.
  EXPECT_EQ(loads, (std::vector<std::string>{"Broken", "Green", "BIG"}));
  EXPECT_EQ(datafiles::LangTexts[0], testing_support::ReadCodedLines("Langs\\GAME.txt")[0]);  // the game texts
  SaveSession();
  datafiles::ResetGlobals();
  bool picker = false;
  datafiles::LoadGameConfig(picker);
  EXPECT_EQ(datafiles::BackName, "Broken");
  EXPECT_EQ(datafiles::FontName, "Script");

  // Once the player picks sets, those are theirs.
  Reset();
  // This start reads the kept choice again and falls back again. After ForgetKeptSetChoice the
  // sets in use are what gets saved.
  FormCreate();
  ForgetKeptSetChoice();
  SaveSession();
  datafiles::ResetGlobals();
  datafiles::LoadGameConfig(picker);
  EXPECT_EQ(datafiles::BackName, "Green");
  EXPECT_EQ(datafiles::FontName, "BIG");
}

}  // namespace
}  // namespace shelltest
