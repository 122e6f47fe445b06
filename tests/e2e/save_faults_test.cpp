// The four files the game writes, saved while the save is made to fail at each
// of its steps in turn (creating the temporary, every write, the flush, the
// rename) and on a disk that fills up: the previous file stays byte for byte,
// no temporary is left behind, and the error names the file. At shutdown the
// same errors reach the player's error box.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "datafiles/badfiles.h"
#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/calls.h"
#include "shell/eventloop.h"
#include "shell/mainform.h"
#include "shell/programstate.h"
#include "sound/soundstart.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using platform::WriteStep;

namespace {

struct GameFile {
  const char* name;
  std::function<void()> save;
};

const std::vector<GameFile>& GameFiles() {
  static const std::vector<GameFile> files = {
      {"FIRSTINT.CFG", [] { datafiles::SaveFirstIntCfg(); }},
      {"GAME.CFG", [] { datafiles::SaveGameConfig(true); }},
      {"HISCORE.TXT", [] { game::SaveHiScores(); }},
      {"SAVED\\Temp.G8", [] { game::SaveGame("Temp"); }},
  };
  return files;
}

// Every file name below the data folder, to see that nothing was left behind.
std::set<std::string> Entries() {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(".")) names.insert(e.path().generic_string());
  return names;
}

class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WireQuietly(game::GameSeams);
    testing_support::WireQuietly(shell::Calls);
    fs::copy(KELVANE_DATAS_DIR, scratch.Path(), fs::copy_options::recursive);
    testing_support::WriteCodedLines(game::PuzzleFileName("001", 8), testing_support::SamplePuzzleLines(8));
    shell::ResetProgramState();
    // A first save of every file, the one that must survive.
    datafiles::Language = 1;
    datafiles::PlayerName = "Ann";
    game::InitBoard();
    game::NewGame("001");
    for (const auto& f : GameFiles()) f.save();
    for (const auto& f : GameFiles()) before[f.name] = testing_support::ReadRaw(f.name);
    // What the failing saves would write instead.
    datafiles::Language = 0;
    datafiles::PlayerName = "Bob";
    game::PlayTimeMs = 42'000;
    game::InsertHiScore();
    game::Board.Cells[0][1].Value = 4;
    entries = Entries();
  }
  void TearDown() override {
    platform::InjectWriteFault = nullptr;
    shell::ResetProgramState();
  }
  // Each file as first saved, and nothing else in the folder.
  void ExpectUntouched(const std::string& context) {
    for (const auto& f : GameFiles()) {
      EXPECT_EQ(testing_support::ReadRaw(f.name), before[f.name]) << f.name << " changed, " << context;
    }
    EXPECT_EQ(Entries(), entries) << "a file was left behind, " << context;
  }

  testing_support::ScratchDir scratch;
  std::map<std::string, std::vector<unsigned char>> before;
  std::set<std::string> entries;
};

// The steps one save takes, in order, as the file layer reports them.
std::vector<WriteStep> StepsOf(const std::function<void()>& save) {
  std::vector<WriteStep> steps;
  platform::InjectWriteFault = [&](WriteStep s) {
    steps.push_back(s);
    return false;
  };
  save();
  platform::InjectWriteFault = nullptr;
  return steps;
}

TEST_F(SaveFaults, AFailureAtAnyStepKeepsThePreviousFileWhole) {
  for (const auto& f : GameFiles()) {
    // The counting save writes the file; its first save is put back after it.
    const auto steps = StepsOf(f.save);
    for (const auto& g : GameFiles()) testing_support::WriteRaw(g.name, before[g.name]);
    ASSERT_GE(steps.size(), 4u) << f.name;  // create, at least one write, flush, rename
    for (std::size_t k = 0; k < steps.size(); ++k) {
      std::size_t seen = 0;
      platform::InjectWriteFault = [&](WriteStep) { return seen++ == k; };
      try {
        f.save();
        ADD_FAILURE() << f.name << ": the save reported success with step " << k << " failing";
      } catch (const platform::EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Datei ") + f.name + " kann nicht erstellt werden");
      }
      platform::InjectWriteFault = nullptr;
      ExpectUntouched(std::string(f.name) + " step " + std::to_string(k));
    }
  }
}

TEST_F(SaveFaults, AFullDiskKeepsThePreviousFileWhole) {
  // The kernel refuses every byte beyond the limit, as a full disk would,
  // after part of the file went out.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
  for (rlim_t limit : {rlim_t{0}, rlim_t{5}}) {
    struct rlimit small = old;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (const auto& f : GameFiles()) {
      EXPECT_THROW(f.save(), platform::EFCreateError) << f.name << " with room for " << limit << " bytes";
    }
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    ExpectUntouched("room for " + std::to_string(limit) + " bytes");
  }
  signal(SIGXFSZ, oldHandler);
}

TEST_F(SaveFaults, TheShutdownShowsEachFailedSaveToThePlayer) {
  std::vector<std::string> shown;
  shell::ResetProgramState();
  platform::ErrorBoxCapture = [&](const std::string& text) { shown.push_back(text); };
  shell::FormCreate();
  ASSERT_TRUE(shown.empty()) << shown.front();
  ASSERT_EQ(shell::CreationStepsDone(), 28);
  datafiles::PlayerName = "Bob";
  platform::InjectWriteFault = [](WriteStep s) { return s == WriteStep::Rename; };
  shell::QuitGame();
  platform::InjectWriteFault = nullptr;
  std::vector<std::string> expected;
  for (const auto& f : GameFiles()) expected.push_back(std::string("Datei ") + f.name + " kann nicht erstellt werden");
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(shell::Terminated());
  ExpectUntouched("after the shutdown");
}

}  // namespace
