#pragma once
// The settings and machine facts the whole program shares. The settings are kept
// in FIRSTINT.CFG and GAME.CFG; the probes are set once at start-up.
#include <cstdint>
#include <string>

#include "platform/stringlist.h"

namespace datafiles {

// Every shared setting and fact at its program-start value, in one place so a
// reset or a copy of them is one statement.
struct TGlobals {
  // Settings (FIRSTINT.CFG).
  std::uint8_t Language = 0;  // 0 English, 1 German; others select numbered files
  bool FullScreen = false;
  bool WindowFrame = false;

  // Settings (GAME.CFG); the input mode lives in game::Board.PickerInput.
  std::string MusicName;
  std::string BackName;
  std::string FontName;
  std::string PlayerName;
  std::uint8_t MusicVolume = 0;
  std::uint8_t CursorMode = 0;  // 0 system arrow, 1 "CURSOR_1", 2 "CURSOR_2"
  bool SoundOn = false;
  // The player's sound setting as GAME.CFG holds it. Without a sound device
  // SoundOn is off for the session only; this is what is written back.
  bool SoundOnSetting = true;
  bool SpareOption = false;

  // Machine facts, probed once at start-up.
  std::int8_t OSVersion = 0;
  std::uint16_t ColorDepth = 0;
  bool FullScreenPossible = false;
  bool SoundAvailable = false;

  // The text lines of the current language: the start-up set, then the game set.
  platform::TStringList LangTexts;

  bool operator==(const TGlobals&) const = default;
};

extern TGlobals Globals;

inline std::uint8_t& Language = Globals.Language;
inline bool& FullScreen = Globals.FullScreen;
inline bool& WindowFrame = Globals.WindowFrame;
inline std::string& MusicName = Globals.MusicName;
inline std::string& BackName = Globals.BackName;
inline std::string& FontName = Globals.FontName;
inline std::string& PlayerName = Globals.PlayerName;
inline std::uint8_t& MusicVolume = Globals.MusicVolume;
inline std::uint8_t& CursorMode = Globals.CursorMode;
inline bool& SoundOn = Globals.SoundOn;
inline bool& SoundOnSetting = Globals.SoundOnSetting;
inline bool& SpareOption = Globals.SpareOption;
inline std::int8_t& OSVersion = Globals.OSVersion;
inline std::uint16_t& ColorDepth = Globals.ColorDepth;
inline bool& FullScreenPossible = Globals.FullScreenPossible;
inline bool& SoundAvailable = Globals.SoundAvailable;
inline platform::TStringList& LangTexts = Globals.LangTexts;

// Puts every shared setting back to its program-start value (tests).
void ResetGlobals();

}  // namespace datafiles
