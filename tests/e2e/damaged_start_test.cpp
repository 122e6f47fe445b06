// The real program, started headless with each file the game writes replaced
// in turn by garbage, a truncated copy, an empty file and a copy coded with
// another file's key. It must show the error (on standard error, where no box
// can be shown), go on to its first frame, end through its ordinary shutdown,
// and leave the damaged file beside a valid new one as <name>.bad.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "datafiles/badfiles.h"
#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "platform/files.h"
#include "shell/programstate.h"
#include "tests/support/sample_data.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Starts the program in `folder` and lets it quit after its first frame.
// `environment` adds or replaces variables; `limits` runs before it in the shell.
ProgramRun StartAndQuit(const fs::path& folder, const std::string& environment = "", const std::string& limits = "") {
  const std::string command = "cd '" + folder.string() + "' && " + limits +
                              " env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C SDL_VIDEODRIVER=dummy "
                              "SDL_AUDIODRIVER=dummy KELVANE_QUIT_AFTER_FIRST_FRAME=1 " +
                              environment + " timeout 120 ./kelvane 2>&1";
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

// Every file below `folder` with its bytes.
std::map<std::string, Bytes> Tree(const fs::path& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[fs::relative(e.path(), folder).generic_string()] = Bytes(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The program started headless in `folder` and left running, as a player's
// copy is; `stderrFd` receives its standard error (-1: /dev/null).
class RunningCopy {
 public:
  RunningCopy(const fs::path& folder, int stderrFd = -1, bool quitAfterFirstFrame = false) : ready_(folder / "ready") {
    fs::remove(ready_);
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(127);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      setenv("LC_ALL", "C", 1);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("KELVANE_READY_FILE", ready_.c_str(), 1);
      if (quitAfterFirstFrame) setenv("KELVANE_QUIT_AFTER_FIRST_FRAME", "1", 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(stderrFd >= 0 ? stderrFd : null, STDERR_FILENO);
      execl("./kelvane", "./kelvane", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~RunningCopy() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Waits for its first handled frame; false when it ended before.
  bool WaitReady() {
    for (int i = 0; i < 12000; ++i) {
      std::ifstream in(ready_);
      std::uint64_t frame = 0;
      if (in >> frame && frame > 0) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  bool Ended() {
    if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ <= 0;
  }
  // Sends `signal` (0: none) and waits for the end: the wait status.
  int End(int signal) {
    if (signal != 0 && pid_ > 0) kill(pid_, signal);
    if (pid_ > 0 && waitpid(pid_, &status_, 0) == pid_) pid_ = -1;
    return status_;
  }

 private:
  fs::path ready_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// The names of the files that differ between two trees: added, gone or changed.
std::vector<std::string> Differences(const std::map<std::string, Bytes>& a, const std::map<std::string, Bytes>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a) {
    if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names.push_back(name);
  }
  return names;
}

class DamagedStart : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WireQuietly(game::GameSeams);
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
  void TearDown() override { shell::ResetProgramState(); }

  // A fresh copy of the first run's folder; the data folder becomes current.
  fs::path Run(const std::string& name = "run") {
    const fs::path folder = scratch.Path() / name;
    fs::remove_all(folder);
    fs::copy(base, folder, fs::copy_options::recursive);
    fs::current_path(folder / "DATAS");
    return folder;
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

// A file damaged again after its first damaged copy was kept: both copies stay.
TEST_F(DamagedStart, ASecondDamagedCopyKeepsTheFirst) {
  const fs::path folder = Run();
  const Bytes first(40, 1), second(50, 2);
  for (const Bytes* damaged : {&first, &second}) {
    testing_support::WriteRaw("GAME.CFG", *damaged);
    const ProgramRun run = StartAndQuit(folder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    fs::current_path(folder / "DATAS");
  }
  EXPECT_EQ(testing_support::ReadRaw("GAME.CFG.bad"), first);
  EXPECT_EQ(testing_support::ReadRaw("GAME.CFG.bad.2"), second);
  ExpectAllLoad("after two damaged copies");
}

// Temporaries of saves that were killed go at the next start; other files stay.
TEST_F(DamagedStart, StaleSaveTemporariesAreRemovedAtTheStart) {
  const fs::path folder = Run();
  const std::vector<std::string> stale = {".GAME.CFG.Ab12Cd", ".FIRSTINT.CFG.zz99ZZ", "SAVED/.Temp.G8.x1y2z3"};
  const std::vector<std::string> kept = {".GAME.CFG.kept-it", ".player-notes.Ab12Cd", "SAVED/.Other.G8.x1y2z3"};
  for (const auto& name : stale) testing_support::WriteRaw(name, {1});
  for (const auto& name : kept) testing_support::WriteRaw(name, {2});
  const ProgramRun run = StartAndQuit(folder);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / "DATAS" / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / "DATAS" / name)) << name;
}

// Under a file-size limit every save fails with its error, shown to the
// player, and leaves the previous files whole and no temporary behind.
TEST_F(DamagedStart, AFileSizeLimitShowsEachFailedSaveAndKeepsTheOldFiles) {
  const fs::path folder = Run();
  const auto before = Tree(folder / "DATAS");
  const ProgramRun run = StartAndQuit(folder, "", "ulimit -f 0 &&");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* name : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT", "SAVED\\Temp.G8"}) {
    EXPECT_EQ(Count(run.output, std::string("Kelvane: Datei ") + name + " kann nicht erstellt werden"), 1)
        << name << "\n"
        << run.output;
  }
  EXPECT_EQ(Differences(Tree(folder / "DATAS"), before), std::vector<std::string>{});
}

// Standard error that nobody reads any more (a closed terminal or pipe) is no
// reason to end: the damaged file's error is lost, the session is not.
TEST_F(DamagedStart, AClosedStandardErrorDoesNotEndTheGame) {
  const fs::path folder = Run();
  testing_support::WriteRaw("GAME.CFG", Bytes(30, 7));
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  RunningCopy copy(folder, fds[1], true);
  close(fds[1]);
  const int status = copy.End(0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  fs::current_path(folder / "DATAS");
  EXPECT_EQ(testing_support::ReadRaw("GAME.CFG.bad"), Bytes(30, 7));
  ExpectAllLoad("after a start with a closed standard error");
}

// A second copy on the same data folder is refused in the player's language
// and writes nothing; the first copy ends as usual. A killed copy keeps
// nobody out.
TEST_F(DamagedStart, ASecondCopyOnTheDataFolderIsRefused) {
  const fs::path folder = Run();
  {
    RunningCopy first(folder);
    ASSERT_TRUE(first.WaitReady());
    const auto before = Tree(folder / "DATAS");
    const ProgramRun second = StartAndQuit(folder);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_EQ(Count(second.output, "Kelvane: Kelvane is already running on this data folder."), 1) << second.output;
    auto after = Tree(folder / "DATAS");
    after.erase("ready");
    auto expected = before;
    expected.erase("ready");
    EXPECT_EQ(Differences(after, expected), std::vector<std::string>{})
        << "the refused copy wrote into the data folder";
    const int status = first.End(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  {
    RunningCopy killed(folder);
    ASSERT_TRUE(killed.WaitReady());
    killed.End(SIGKILL);
  }
  const ProgramRun next = StartAndQuit(folder);
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(Count(next.output, "Kelvane: "), 0) << next.output;
}

// A chosen background set whose picture does not load: the error is shown,
// the start goes on with the built-in sets for this session (the game in play
// is resumed and saved again), and GAME.CFG keeps the player's choice.
TEST_F(DamagedStart, ADamagedChosenSetFallsBackForTheSessionAndIsKeptInTheSettings) {
  const fs::path folder = Run();
  ASSERT_TRUE(platform::FileExists("Graphics\\Backs\\Sand.K5G"));
  datafiles::ResetGlobals();
  datafiles::SoundAvailable = true;
  bool picker = false;
  datafiles::LoadGameConfig(picker);
  datafiles::BackName = "Sand";
  datafiles::SaveGameConfig(picker);
  testing_support::WriteRaw("Graphics\\Backs\\Sand.K5G", Bytes(500, 9));
  fs::remove("SAVED/Temp.G8");

  const ProgramRun run = StartAndQuit(folder);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "Kelvane: "), 1) << run.output;
  fs::current_path(folder / "DATAS");
  ExpectAllLoad("after the fallback");
  datafiles::ResetGlobals();
  datafiles::SoundAvailable = true;
  datafiles::LoadGameConfig(picker);
  EXPECT_EQ(datafiles::BackName, "Sand");
}

// Without a sound device sound effects are off for that session, and GAME.CFG
// keeps the player's setting.
TEST_F(DamagedStart, NoSoundDeviceKeepsTheSoundSetting) {
  const fs::path folder = Run();
  ASSERT_EQ(testing_support::ReadCodedLines("GAME.CFG")[6], "-1");
  const ProgramRun run = StartAndQuit(folder, "SDL_AUDIODRIVER=no-such-driver");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  fs::current_path(folder / "DATAS");
  EXPECT_EQ(testing_support::ReadCodedLines("GAME.CFG")[6], "-1");
}

}  // namespace
