#pragma once
// The settings and machine facts the whole program shares. The settings are kept
// in FIRSTINT.CFG and GAME.CFG; the probes are set once at start-up.
#include <cstdint>
#include <string>

#include "platform/stringlist.h"

namespace datafiles {

// Settings (FIRSTINT.CFG).
extern std::uint8_t Language;  // 0 English, 1 German; others select numbered files
extern bool FullScreen;
extern bool WindowFrame;

// Settings (GAME.CFG); the input mode lives in game::Board.PickerInput.
extern std::string MusicName;
extern std::string BackName;
extern std::string FontName;
extern std::string PlayerName;
extern std::uint8_t MusicVolume;
extern std::uint8_t CursorMode;  // 0 system arrow, 1 "CURSOR_1", 2 "CURSOR_2"
extern bool SoundOn;
// The player's sound setting as GAME.CFG holds it. Without a sound device
// SoundOn is off for the session only; this is what is written back.
extern bool SoundOnSetting;
extern bool SpareOption;

// Machine facts, probed once at start-up.
extern std::int8_t OSVersion;
extern std::uint16_t ColorDepth;
extern bool FullScreenPossible;
extern bool SoundAvailable;

// The text lines of the current language: the start-up set, then the game set.
extern platform::TStringList LangTexts;

// Puts every shared setting back to its program-start value (tests).
void ResetGlobals();

}  // namespace datafiles
