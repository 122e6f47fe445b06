#pragma once
// The two settings files and the language texts. FIRSTINT.CFG holds what the
// start-up needs before any window exists (language, full screen); GAME.CFG
// holds the player's other choices. Both are read at start-up and written at
// shutdown. A reader checks the whole file before it changes any setting, so a
// damaged file raises its error and leaves every setting as it was.
#include <cstdint>

namespace datafiles {

// Reads FIRSTINT.CFG into Language and FullScreen. Called only when it exists.
void LoadFirstIntCfg();
void SaveFirstIntCfg();

// Reads GAME.CFG when it exists, then fits the cursor mode to this machine and
// turns sound effects off without a sound device, for this session only: the
// setting itself is kept and written back. The input mode lives in the
// board record, so it comes in and goes out through `pickerInput`.
void LoadGameConfig(bool& pickerInput);
void SaveGameConfig(bool pickerInput);

// Fills LangTexts with the start-up set (splash) or the game set of Language:
// the numbered file when it exists, else the unnumbered one.
void LoadLanguageTexts(bool splash);

// The custom cursor a machine gets: 2 on system code 6 or more (a signed test,
// so -1 never qualifies) with 16 or more bits of colour, else 1.
std::uint8_t CustomCursorMode(std::int8_t osVersion, std::uint16_t colorDepth);

}  // namespace datafiles
