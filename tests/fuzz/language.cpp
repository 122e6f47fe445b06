// The language files: the start-up and game text sets, in their numbered and
// unnumbered forms. The first input byte picks the set and the language; the
// lines the game uses are then composed as the game composes them.
#include "datafiles/config.h"
#include "datafiles/globals.h"
#include "game/hiscores.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (size == 0) return 0;
  const bool splash = data[0] & 1;
  datafiles::Language = (data[0] >> 1) & 1;
  const std::string number = datafiles::Language ? "1" : "";
  const std::string name = splash ? "Langs\\SPLASH" + number + ".txt"
                                  : (number.empty() ? std::string("Langs\\GAME.txt") : "Langs\\GAME-L1.txt");
  fuzzing::WriteCoded(name, fuzzing::AsText(data + 1, size - 1));
  if (name != "Langs\\SPLASH.txt") fuzzing::WriteCoded("Langs\\SPLASH.txt", "a\r\nb\r\n");
  if (name != "Langs\\GAME.txt") fuzzing::WriteCoded("Langs\\GAME.txt", "a\r\nb\r\n");
  if (fuzzing::Refused([&] { datafiles::LoadLanguageTexts(splash); })) return 0;
  // A short file fails only as the list-index error, at the use of a line.
  fuzzing::Refused([] { (void)(datafiles::LangTexts[0] + "\r\n" + datafiles::LangTexts[1]); });
  fuzzing::Refused([] { (void)game::LevelCaption(0); });
  fuzzing::Refused([] { (void)game::HiScoreTable(5); });
  return 0;
}
