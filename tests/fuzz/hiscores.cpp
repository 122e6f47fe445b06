// HISCORE.TXT, the high-score list. A refused file leaves the list as it was;
// an accepted one must show and take new times on every level without an
// error, since those happen in the middle of play.
#include "game/hiscores.h"

#include "datafiles/badfiles.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/state.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  datafiles::ResetBadFilesState();
  game::ResetHiScoresState();
  datafiles::LangTexts.Clear();
  for (int i = 0; i < 12; ++i) datafiles::LangTexts.Add("text " + std::to_string(i));
  fuzzing::WriteCoded("HISCORE.TXT", fuzzing::AsText(data, size));
  game::HiScores[0] = "00:00:01 - before";
  const platform::TStringList before = game::HiScores;
  if (fuzzing::Refused([] { game::LoadHiScores(); })) {
    fuzzing::Check(game::HiScores == before, "a refused high-score file changed the list");
    return 0;
  }
  for (int level = 0; level < game::HiScoreLevels; ++level) {
    game::HiScoreTable(level);
    game::Level = static_cast<std::uint8_t>(level);
    game::PlayTimeMs = 1000;
    game::InsertHiScore();
  }
  return 0;
}
