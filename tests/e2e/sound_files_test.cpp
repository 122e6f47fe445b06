// The real program, started headless with a tune in force that it cannot use:
// the mixer would take such a file down with it (a WAV of no channels ended
// every start with SIGFPE). The game must start, play "Autumn" in its place,
// and end through its shutdown, which then keeps "Autumn" as the tune.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program once per unusable tune and judges it by exit status, output and the
// configuration it leaves behind. Each case starts from a fresh copy of a prepared base folder,
// into which the test writes a configuration naming the tune and then the tune file itself. The
// helpers write by names relative to the current directory, so that must be the copy's DATAS
// folder before they run.
struct ProgramRun {
  int exitCode = -1;
  int signal = 0;
  std::string output;
};

// Starts the program in `folder` and lets it quit after its first frame.
ProgramRun StartAndQuit(const fs::path& folder) {
  // The echo after the semicolon reports the status even when cd or the program fails. A run
  // stopped by timeout gives 124, a failure without a signal.
  const std::string command = "cd '" + folder.string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C SDL_VIDEODRIVER=dummy "
                              "SDL_AUDIODRIVER=dummy KELVANE_QUIT_AFTER_FIRST_FRAME=1 timeout 120 ./kelvane 2>&1; "
                              "echo \"exit $?\"";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  // The shell's own status is that of echo, so the program's is taken from the text instead.
  pclose(pipe);
  // The last match counts, since the program's own output comes earlier and may hold the same
  // word.
  const std::size_t at = run.output.rfind("exit ");
  if (at != std::string::npos) {
    const int code = std::stoi(run.output.substr(at + 5));
    // A shell reports death by signal n as 128 + n: SIGFPE, 8, arrives as 136, giving signal 8 and
    // exitCode 136.
    if (code > 128) run.signal = code - 128;
    run.exitCode = code;
  }
  return run;
}

std::vector<unsigned char> CorpusFile(const std::string& name) {
  std::ifstream in(std::string(KELVANE_SOURCE_DIR) + "/tests/fuzz/corpus/tune/" + name, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteCoded(const std::string& logicalName, std::vector<unsigned char> bytes) {
  // The key depends on the logical name, so bytes coded for one name must be decoded before being
  // stored under another. The by-value parameter keeps the caller's bytes plain.
  datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode,
                        datafiles::FileNameKey(logicalName, datafiles::FileKey));
  testing_support::WriteRaw(logicalName, bytes);
}

void WriteGameConfig(const std::string& tune) {
  testing_support::WriteCodedLines("GAME.CFG", {tune, "Green", "BIG", "Ann", "153", "1", "-1", "0", "0"});
}

}  // namespace

TEST(SoundFiles, ATuneTheGameCannotUseGivesAutumnAndAWholeStart) {
  datafiles::FileKey = datafiles::DefaultFileKey;
  testing_support::ScratchDir scratch;
  const fs::path base = scratch.Path() / "base";
  fs::create_directories(base);
  fs::copy_file(fs::path(KELVANE_BIN_DIR) / "kelvane", base / "kelvane");
  fs::copy(KELVANE_DATAS_DIR, base / "DATAS", fs::copy_options::recursive);
  fs::current_path(base / "DATAS");
  testing_support::WriteCodedLines("FIRSTINT.CFG", {"0", "0"});
  const std::vector<unsigned char> evening = testing_support::ReadRaw("Music\\Evening.ogg");

  struct Case {
    const char* what;
    std::string tune;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"a tune holding a WAV of no channels", "Rain",
       [] { WriteCoded("Music\\Rain.ogg", CorpusFile("zero-channels.wav")); }},
      {"a tune name leading out of the music folder", "..\\Rain",
       [&] {
         std::vector<unsigned char> tune = evening;
         // Decoded with Evening's key and recoded for the new name, the tune stays sound, leaving
         // its name as the reason to refuse it.
         datafiles::CodeBuffer(tune.data(), tune.size(), datafiles::CodeDecode,
                               datafiles::FileNameKey("Music\\Evening.ogg", datafiles::FileKey));
         WriteCoded("Music\\..\\Rain.ogg", tune);
       }},
  };
  for (const auto& c : cases) {
    const fs::path folder = scratch.Path() / "run";
    fs::remove_all(folder);
    fs::copy(base, folder, fs::copy_options::recursive);
    // From the second case on, the current directory was just deleted with the old copy, so it is
    // entered anew.
    fs::current_path(folder / "DATAS");
    WriteGameConfig(c.tune);
    c.damage();

    const ProgramRun run = StartAndQuit(folder);
    EXPECT_EQ(run.signal, 0) << c.what << "\n" << run.output;
    EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
    EXPECT_EQ(run.output.find("Kelvane: "), std::string::npos) << c.what << ": no error box\n" << run.output;
    fs::current_path(folder / "DATAS");
    // The tune is the first line, so the shutdown's save must have replaced the name written
    // before the start.
    const auto config = testing_support::ReadCodedLines("GAME.CFG");
    ASSERT_FALSE(config.empty()) << c.what;
    EXPECT_EQ(config[0], "Autumn") << c.what;
  }
  fs::current_path(scratch.Path());
}
