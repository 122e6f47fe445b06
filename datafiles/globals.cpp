#include "datafiles/globals.h"

namespace datafiles {

std::uint8_t Language = 0;
bool FullScreen = false;
bool WindowFrame = false;
std::string MusicName;
std::string BackName;
std::string FontName;
std::string PlayerName;
std::uint8_t MusicVolume = 0;
std::uint8_t CursorMode = 0;
bool SoundOn = false;
bool SoundOnSetting = true;
bool SpareOption = false;
std::int8_t OSVersion = 0;
std::uint16_t ColorDepth = 0;
bool FullScreenPossible = false;
bool SoundAvailable = false;
platform::TStringList LangTexts;

void ResetGlobals() {
  Language = 0;
  FullScreen = false;
  WindowFrame = false;
  MusicName.clear();
  BackName.clear();
  FontName.clear();
  PlayerName.clear();
  MusicVolume = 0;
  CursorMode = 0;
  SoundOn = false;
  SoundOnSetting = true;
  SpareOption = false;
  OSVersion = 0;
  ColorDepth = 0;
  FullScreenPossible = false;
  SoundAvailable = false;
  LangTexts.Clear();
}

}  // namespace datafiles
