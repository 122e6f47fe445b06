// The saved game SAVED\Temp.G8 (or .G3), read at start-up. The first input byte
// picks the board size. A refused file leaves the game in play as it was; an
// accepted one gives a sound board, and saving it and reading it again gives
// the same game.
#include "datafiles/badfiles.h"
#include "game/savedgame.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/fuzz/support/game_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (size == 0) return 0;
  datafiles::ResetBadFilesState();
  const std::uint8_t maxIndex = (data[0] & 1) ? 3 : 8;
  fuzzing::StartKnownGame(maxIndex);
  fuzzing::WriteCoded(game::SavedGameFileName("Temp", maxIndex), fuzzing::AsText(data + 1, size - 1));
  const auto before = fuzzing::GameSnapshot::Take();
  if (fuzzing::Refused([] { game::LoadGame("Temp"); })) {
    fuzzing::Check(fuzzing::GameSnapshot::Take() == before, "a refused saved game changed the game");
    return 0;
  }
  fuzzing::Check(fuzzing::BoardIsSound(false), "an accepted saved game left a cell without a digit of the board");
  const auto loaded = fuzzing::GameSnapshot::Take();
  game::SaveGame("Temp");
  fuzzing::StartKnownGame(maxIndex);
  game::LoadGame("Temp");
  fuzzing::Check(fuzzing::GameSnapshot::Take() == loaded, "a saved game did not read back as written");
  return 0;
}
