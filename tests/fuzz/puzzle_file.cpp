// A puzzle file of SUDOKUS\, read by a new game. The first input byte picks the
// board size the game asks for. A refused file leaves the game in play as it
// was; an accepted one gives a board whose every cell holds a digit of its size.
#include "game/puzzles.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/fuzz/support/game_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (size == 0) return 0;
  const std::uint8_t maxIndex = (data[0] & 1) ? 3 : 8;
  fuzzing::StartKnownGame(maxIndex);
  fuzzing::WriteCoded(game::PuzzleFileName("F", maxIndex), fuzzing::AsText(data + 1, size - 1));
  const auto before = fuzzing::GameSnapshot::Take();
  if (fuzzing::Refused([] { game::NewGame("F"); })) {
    fuzzing::Check(fuzzing::GameSnapshot::Take() == before, "a refused puzzle changed the game");
    return 0;
  }
  fuzzing::Check(fuzzing::BoardIsSound(true), "an accepted puzzle left a cell without a digit of the board");
  return 0;
}
