// The real program, started headless with each file the game writes replaced
// in turn by garbage, a truncated copy, an empty file and a copy coded with
// another file's key. It must show the error (on standard error, where no box
// can be shown), go on to its first frame, end through its ordinary shutdown,
// and leave the damaged file beside a valid new one as <name>.bad.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "datafiles/badfiles.h"
#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "platform/files.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Starts the program in `folder` and lets it quit after its first frame.
ProgramRun StartAndQuit(const fs::path& folder) {
  const std::string command = "cd '" + folder.string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C SDL_VIDEODRIVER=dummy "
                              "SDL_AUDIODRIVER=dummy KELVANE_QUIT_AFTER_FIRST_FRAME=1 timeout 120 ./kelvane 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The four files each load with the game's own readers.
void ExpectAllLoad(const std::string& context) {
  datafiles::ResetGlobals();
  datafiles::ResetBadFilesState();
  game::ResetBoardState();
  game::ResetHiScoresState();
  game::InitBoard();
  bool picker = false;
  EXPECT_NO_THROW(datafiles::LoadFirstIntCfg()) << context;
  EXPECT_NO_THROW(datafiles::LoadGameConfig(picker)) << context;
  EXPECT_NO_THROW(game::LoadHiScores()) << context;
  ASSERT_TRUE(platform::FileExists("SAVED\\Temp.G8")) << context;
  EXPECT_NO_THROW(game::LoadGame("Temp")) << context;
}

struct Damage {
  const char* what;
  std::function<Bytes(const std::string& name, const Bytes& good)> make;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"garbage",
       [](const std::string&, const Bytes&) {
         Bytes b(300);
         for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 151 + 7);
         return b;
       }},
      {"truncated",
       [](const std::string&, const Bytes& good) { return Bytes(good.begin(), good.begin() + good.size() / 2); }},
      {"empty", [](const std::string&, const Bytes&) { return Bytes{}; }},
      {"another key",
       [](const std::string& name, const Bytes& good) {
         std::vector<std::uint8_t> b(good.begin(), good.end());
         datafiles::CodeBuffer(b.data(), b.size(), datafiles::CodeDecode,
                               datafiles::FileNameKey(name, datafiles::FileKey));
         datafiles::CodeBuffer(b.data(), b.size(), datafiles::CodeEncode,
                               datafiles::FileNameKey("Langs\\GAME.txt", datafiles::FileKey));
         return Bytes(b.begin(), b.end());
       }},
  };
  return damages;
}

class DamagedStart : public ::testing::Test {
 protected:
  void SetUp() override {
    datafiles::FileKey = datafiles::DefaultFileKey;
    base = scratch.Path() / "base";
    fs::create_directories(base);
    fs::copy_file(fs::path(KELVANE_BIN_DIR) / "kelvane", base / "kelvane");
    fs::copy(KELVANE_DATAS_DIR, base / "DATAS", fs::copy_options::recursive);
    fs::current_path(base / "DATAS");
    // What a started game needs that the data folder may not have yet.
    if (!platform::FileExists("Graphics\\Backs\\Green.K5G")) testing_support::WriteSkinSet();
    if (!platform::FileExists(game::PuzzleFileName("001", 8))) {
      testing_support::WriteCodedLines(game::PuzzleFileName("001", 8), testing_support::SamplePuzzleLines(8));
    }
    // A first run writes the four files the way the game writes them.
    datafiles::Language = 0;
    datafiles::FullScreen = false;
    datafiles::SaveFirstIntCfg();
    const ProgramRun first = StartAndQuit(base);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(Count(first.output, "Kelvane: "), 0) << first.output;  // no error box
    fs::current_path(base / "DATAS");
    ExpectAllLoad("after the first run");
  }
  void TearDown() override {
    datafiles::ResetGlobals();
    datafiles::ResetBadFilesState();
    game::ResetBoardState();
    game::ResetHiScoresState();
  }

  testing_support::ScratchDir scratch;
  fs::path base;
};

TEST_F(DamagedStart, EachDamagedFileIsShownKeptAsideAndReplaced) {
  for (const char* name : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT", "SAVED\\Temp.G8"}) {
    for (const auto& damage : Damages()) {
      const std::string context = std::string(name) + ", " + damage.what;
      const fs::path folder = scratch.Path() / "run";
      fs::remove_all(folder);
      fs::copy(base, folder, fs::copy_options::recursive);
      fs::current_path(folder / "DATAS");
      const Bytes damaged = damage.make(name, testing_support::ReadRaw(name));
      testing_support::WriteRaw(name, damaged);

      const ProgramRun run = StartAndQuit(folder);
      EXPECT_EQ(run.exitCode, 0) << context << "\n" << run.output;
      EXPECT_EQ(Count(run.output, "Kelvane: "), 1) << context << ": the error must be shown once\n" << run.output;

      fs::current_path(folder / "DATAS");
      if (!platform::FileExists(std::string(name) + ".bad")) {
        ADD_FAILURE() << context << ": the damaged file was not kept";
        continue;
      }
      EXPECT_EQ(testing_support::ReadRaw(std::string(name) + ".bad"), damaged) << context;
      ExpectAllLoad(context);
    }
  }
}

}  // namespace
