// FIRSTINT.CFG and GAME.CFG, the two settings files the game writes and reads
// back. The first input byte picks the file. A refused file must leave every
// setting as it was; an accepted one must survive a save and a second read.
#include <string>
#include <tuple>

#include "datafiles/badfiles.h"
#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

using namespace datafiles;

auto FirstInt() { return std::make_tuple(Language, FullScreen); }

auto GameSettings(bool picker) {
  return std::make_tuple(MusicName, BackName, FontName, PlayerName, MusicVolume, CursorMode, SoundOn, SpareOption,
                         picker);
}

void FuzzFirstInt(std::string_view text) {
  fuzzing::WriteCoded("FIRSTINT.CFG", text);
  Language = 7;
  FullScreen = true;
  const auto before = FirstInt();
  if (fuzzing::Refused([] { LoadFirstIntCfg(); })) {
    fuzzing::Check(FirstInt() == before, "a refused FIRSTINT.CFG changed a setting");
    return;
  }
  const auto read = FirstInt();
  SaveFirstIntCfg();
  Language = 0;
  LoadFirstIntCfg();
  fuzzing::Check(FirstInt() == read, "FIRSTINT.CFG did not read back as written");
}

void FuzzGameConfig(std::string_view text) {
  fuzzing::WriteCoded("GAME.CFG", text);
  ResetGlobals();
  OSVersion = 6;
  ColorDepth = 32;
  SoundAvailable = true;
  bool picker = false;
  const auto before = GameSettings(picker);
  if (fuzzing::Refused([&] { LoadGameConfig(picker); })) {
    fuzzing::Check(GameSettings(picker) == before, "a refused GAME.CFG changed a setting");
    return;
  }
  const auto read = GameSettings(picker);
  SaveGameConfig(picker);
  ResetGlobals();
  OSVersion = 6;
  ColorDepth = 32;
  SoundAvailable = true;
  picker = false;
  LoadGameConfig(picker);
  fuzzing::Check(GameSettings(picker) == read, "GAME.CFG did not read back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (size == 0) return 0;
  ResetBadFilesState();
  const std::string_view text = fuzzing::AsText(data + 1, size - 1);
  if (data[0] & 1) {
    FuzzGameConfig(text);
  } else {
    FuzzFirstInt(text);
  }
  return 0;
}
