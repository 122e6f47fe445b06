// Writes the fuzz programs' seed corpora: the text files of a built DATAS
// decoded, as the readers see them, its small pictures, sounds and the
// beginnings of its tunes decoded, and samples
// of the files the game itself writes, made by the game's own writers.
// Usage: kelvane_fuzz_seeds DATAS OUT; OUT/<program>/ receives the seeds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "game/state.h"
#include "platform/bitmap32.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "platform/strings.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/sample_data.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pictures above this size would only slow the fuzzing down.
constexpr std::uintmax_t kMaxSeedBytes = 8 * 1024;
constexpr std::size_t kTuneSeedBytes = 16 * 1024;

// Made absolute in main before the current folder changes. Seeds are written while the process
// stands first in DATAS and then in the scratch folder, so a relative path would send them there.
fs::path outRoot;
int written = 0;

// A prefix of 0 or more becomes one byte in front of the content, for programs that take their
// choice from data[0]; the default -1 adds nothing. A bool becomes 0 or 1, so a .g3 puzzle starts
// with 1 and puzzle_file picks maxIndex 3. A second seed of the same target and name replaces the
// first.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes, int prefix = -1) {
  Bytes out;
  if (prefix >= 0) out.push_back(static_cast<std::uint8_t>(prefix));
  out.insert(out.end(), bytes.begin(), bytes.end());
  fs::create_directories(outRoot / target);
  std::string file = name;
  // The logical name is flattened, Menu\1.txt into Menu_1.txt, so that each seed lies directly in
  // its program's folder.
  for (char& c : file) {
    if (c == '\\' || c == '/') c = '_';
  }
  std::ofstream(outRoot / target / file, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  ++written;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A data file of DATAS by its logical name, decoded.
Bytes Decoded(const std::string& logical) {
  // The name is looked up from the current folder and decoded with FileKey, so both must be set
  // first: main does it for DATAS, EnterScratchFolder for the files SeedGameWritten makes.
  return datafiles::LoadCodedFile(logical, datafiles::CodeDecode, datafiles::FileKey).Memory;
}

// Every file of the data folder goes to the programs that read its kind.
void SeedFromDatas(const fs::path& datas) {
  for (const auto& entry : fs::recursive_directory_iterator(datas)) {
    if (!entry.is_regular_file()) continue;
    // The name gets the backslashes that the folder tests below compare against and Decoded is
    // given. Its letter case stays as on disk; only ext and name are lowered.
    std::string logical = fs::relative(entry.path(), datas).generic_string();
    for (char& c : logical) {
      if (c == '/') c = '\\';
    }
    const std::string ext = platform::LowerCase(entry.path().extension().string());
    const std::string name = platform::LowerCase(entry.path().filename().string());
    const bool small = entry.file_size() <= kMaxSeedBytes;
    if (ext == ".txt" && logical.rfind("Langs\\", 0) == 0) {
      const Bytes plain = Decoded(logical);
      Seed("coded_text", logical, plain);
      // In the language program bit 0 picks the splash set and bit 1 the language. With 3, splash
      // is true and (3 >> 1) & 1 is 1, which gives Langs\SPLASH1.txt; 2 gives Langs\GAME-L1.txt.
      Seed("language", logical, plain,
           name.rfind("splash", 0) == 0 ? (name == "splash.txt" ? 1 : 3) : (name == "game.txt" ? 0 : 2));
    } else if (ext == ".txt" && logical.rfind("Menu\\", 0) == 0) {
      Seed("page_file", logical, Decoded(logical));
    } else if (ext == ".rtf") {
      Seed("rtf_reader", logical, Decoded(logical));
    } else if (ext == ".txt" && logical.rfind("Info\\", 0) == 0) {
      Seed("info_text", logical, Decoded(logical));
    } else if (name == "filelist.txt") {
      Seed("file_list", logical, Decoded(logical));
    } else if (ext == ".g8" || ext == ".g3") {
      if (written % 40 == 0 || name.rfind("default", 0) == 0)
        Seed("puzzle_file", logical, Decoded(logical), ext == ".g3");
    } else if (ext == ".crd") {
      // layout_files takes its file from data[0] % 3 and the small board from bit 2: 2 stands for
      // the reward picture's layout, 0 for the set's .crd, both with maxIndex 8.
      Seed("layout_files", logical, Decoded(logical), name == "gs.crd" || name.rfind("gs-", 0) == 0 ? 2 : 0);
    } else if (ext == ".crb") {
      Seed("layout_files", logical, Decoded(logical), name.find('3') != std::string::npos ? 5 : 1);
    } else if (ext == ".k5b" && small) {
      Seed("bmp_picture", logical, Decoded(logical));
    } else if (ext == ".k5g" && small) {
      Seed("jpeg_picture", logical, Decoded(logical));
    } else if (ext == ".k5v" && logical.rfind("Sounds\\Default_", 0) == 0 && entry.file_size() <= 2 * kMaxSeedBytes) {
      Seed("event_sound", logical, Decoded(logical));
    } else if (ext == ".ogg") {
      // The headers and the first pages: enough to open, small enough to fuzz
      // fast; one whole tune besides.
      Bytes tune = Decoded(logical);
      // Must come before the cut below; the suffix keeps the cut seed from replacing this one.
      if (name == "autumn.ogg") Seed("tune", logical + ".whole", tune);
      // The minimum keeps a shorter tune at its length; resize alone would pad it with zero bytes
      // up to 16384.
      tune.resize(std::min<std::size_t>(tune.size(), kTuneSeedBytes));
      Seed("tune", logical, tune);
    }
  }
}

std::string SamplePuzzle(int maxIndex) {
  std::string text;
  for (const auto& line : testing_support::SamplePuzzleLines(maxIndex)) text += line + "\r\n";
  return text;
}

// The files the game writes, made by its own writers in a scratch folder.
void SeedGameWritten() {
  // Leaves DATAS for the scratch folder, so the writers below do not overwrite the data files.
  fuzzing::EnterScratchFolder();
  datafiles::Language = 1;
  datafiles::FullScreen = false;
  datafiles::SaveFirstIntCfg();
  Seed("settings_files", "FIRSTINT.CFG", Decoded("FIRSTINT.CFG"), 0);
  datafiles::BackName = "Green";
  datafiles::FontName = "BIG";
  datafiles::MusicName = "Autumn";
  datafiles::PlayerName = "Ann";
  datafiles::SoundOn = true;
  datafiles::CursorMode = 2;
  datafiles::SaveGameConfig(true);
  Seed("settings_files", "GAME.CFG", Decoded("GAME.CFG"), 1);

  for (int maxIndex : {8, 3}) {
    fuzzing::WriteCoded(game::PuzzleFileName("S", maxIndex), SamplePuzzle(maxIndex));
    Seed("puzzle_file", "sample" + std::to_string(maxIndex), Text(SamplePuzzle(maxIndex)), maxIndex == 3);
    game::ResetBoardState();
    game::InitBoard();
    // Set after InitBoard, which leaves the size at 8, and before NewGame, which picks the puzzle
    // file by it.
    game::MaxIndex = static_cast<std::uint8_t>(maxIndex);
    game::NewGame("S");
    game::CellAt(0, 0).Marks[1] = 1;
    // Above 2147483647, so the saved time does not fit a signed 32-bit number.
    game::PlayTimeMs = 3000000000u;
    game::SaveGame("Temp");
    const std::string saved = game::SavedGameFileName("Temp", maxIndex);
    Seed("saved_game", saved, Decoded(saved), maxIndex == 3);
  }

  game::ResetHiScoresState();
  game::HiScores[0] = "00:01:02 - Ann";
  game::HiScores[11] = "99:59:59 - Bob";
  game::SaveHiScores();
  Seed("hiscores", "HISCORE.TXT", Decoded("HISCORE.TXT"));

  Seed("layout_files", "sample.crd", Text(testing_support::SampleCrd()), 0);
  Seed("layout_files", "sample.crb", Text(testing_support::SampleCrb()), 1);
  Seed("layout_files", "sample3.crb", Text(testing_support::SampleCrb()), 5);
  Seed("layout_files", "sampleGS.CRD", Text(testing_support::SampleSolvedCrd()), 2);
  Seed("file_list", "sample", Text("2\r\nFIRSTINT.CFG\r\nGAME.CFG\r\n"));

  // x * 19 reaches 228 and y * 36 reaches 216, so each channel stays within 255. Neither side is a
  // multiple of 8, so the JPEG has blocks the picture only partly fills.
  platform::TBitmap32 picture(13, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 13; ++x) picture.SetPixel(x, y, platform::Color32(x * 19, y * 36, 128));
  }
  Seed("bmp_picture", "sample.bmp", platform::WriteBmp(picture));
  Seed("jpeg_picture", "sample.jpg", platform::EncodeJpeg(picture, 75));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATAS OUT\n", argv[0]);
    return 2;
  }
  const fs::path datas = fs::absolute(argv[1]);
  outRoot = fs::absolute(argv[2]);
  datafiles::FileKey = datafiles::DefaultFileKey;
  try {
    fs::current_path(datas);
    SeedFromDatas(datas);
    SeedGameWritten();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "seeding failed: %s\n", e.what());
    return 1;
  }
  std::printf("%d seeds written to %s\n", written, outRoot.c_str());
  return 0;
}
