/*
 * Moves settings between the shared globals and two coded text files, one value per line, known
 * only by its position. Both loaders parse into locals inside WatchedLoad and assign the globals
 * after it returns, so an error halfway changes no setting and marks the file for SetAsideBadFile
 * at the next save. LoadGameConfig uses OSVersion, ColorDepth and SoundAvailable, which must be
 * probed before it; LoadLanguageTexts builds its file name from Language, so that must be set
 * first.
 */
#include "datafiles/config.h"

#include <string>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/convert.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace datafiles {

namespace {

const char* const FirstIntName = "FIRSTINT.CFG";
const char* const GameConfigName = "GAME.CFG";

// Everything GAME.CFG holds, read into here before any of it is taken.
struct GameConfig {
  std::string MusicName, BackName, FontName, PlayerName;
  std::uint8_t MusicVolume = 0;
  std::uint8_t CursorMode = 0;
  bool SoundOn = false;
  bool PickerInput = false;
  bool SpareOption = false;
};

platform::TStringList ReadSettings(const char* name) {
  platform::TStringList lines;
  LoadCodedStrings(name, CodeDecode, FileKey, lines);
  return lines;
}

void WriteSettings(const char* name, const platform::TStringList& lines) {
  SetAsideBadFile(name);
  SaveCodedStrings(name, CodeEncode, FileKey, lines);
}

std::uint8_t ByteField(const std::string& line) {
  return platform::RangeChecked<std::uint8_t>(platform::StrToInt(line));
}

// A name longer than NameFieldLength is cut, not refused; an empty line gives an empty name.
std::string NameField(const std::string& line) { return line.substr(0, platform::NameFieldLength); }

// The indexes are the file format: they must match the order of the list in SaveGameConfig, and an
// entry inserted in only one of them shifts all later fields.
GameConfig ParseGameConfig(const platform::TStringList& lines) {
  GameConfig c;
  c.MusicName = NameField(lines[0]);
  c.BackName = NameField(lines[1]);
  c.FontName = NameField(lines[2]);
  c.PlayerName = NameField(lines[3]);
  c.MusicVolume = ByteField(lines[4]);
  c.CursorMode = ByteField(lines[5]);
  c.SoundOn = platform::StrToBool(lines[6]);
  c.PickerInput = platform::StrToBool(lines[7]);
  c.SpareOption = platform::StrToBool(lines[8]);
  return c;
}

}  // namespace

std::uint8_t CustomCursorMode(std::int8_t osVersion, std::uint16_t colorDepth) {
  return osVersion >= 6 && colorDepth >= 16 ? 2 : 1;
}

void LoadFirstIntCfg() {
  std::uint8_t language = 0;
  bool fullScreen = false;
  WatchedLoad(FirstIntName, [&] {
    auto lines = ReadSettings(FirstIntName);
    language = ByteField(lines[0]);
    fullScreen = platform::StrToBool(lines[1]);
  });
  Language = language;
  FullScreen = fullScreen;
}

void SaveFirstIntCfg() { WriteSettings(FirstIntName, {platform::IntToStr(Language), platform::BoolToStr(FullScreen)}); }

void LoadGameConfig(bool& pickerInput) {
  if (!platform::FileExists(GameConfigName)) return;
  GameConfig c;
  WatchedLoad(GameConfigName, [&] { c = ParseGameConfig(ReadSettings(GameConfigName)); });
  MusicName = c.MusicName;
  BackName = c.BackName;
  FontName = c.FontName;
  PlayerName = c.PlayerName;
  MusicVolume = c.MusicVolume;
  // The stored number only says whether custom cursors are on; which one is
  // decided again on every start.
  CursorMode = c.CursorMode == 0 ? 0 : CustomCursorMode(OSVersion, ColorDepth);
  // With the setting on but no device, SoundOn is false while SoundOnSetting stays true, and
  // SaveGameConfig writes that true back.
  SoundOnSetting = c.SoundOn;
  SoundOn = c.SoundOn && SoundAvailable;
  pickerInput = c.PickerInput;
  SpareOption = c.SpareOption;
}

void SaveGameConfig(bool pickerInput) {
  // A session without a sound device could not use or change the setting: the
  // player's own goes back into the file.
  if (SoundAvailable) SoundOnSetting = SoundOn;
  WriteSettings(GameConfigName, {MusicName, BackName, FontName, PlayerName, platform::IntToStr(MusicVolume),
                                 platform::IntToStr(CursorMode), platform::BoolToStr(SoundOnSetting),
                                 platform::BoolToStr(pickerInput), platform::BoolToStr(SpareOption)});
}

void LoadLanguageTexts(bool splash) {
  // Emptied before loading because LoadCodedStrings keeps the old lines when it raises; a failure
  // then leaves no texts of the previous set.
  LangTexts.Clear();
  std::string number = platform::IntToStr(Language);
  std::string numbered = splash ? "Langs\\SPLASH" + number + ".txt" : "Langs\\GAME-L" + number + ".txt";
  std::string name = platform::FileExists(numbered) ? numbered : splash ? "Langs\\SPLASH.txt" : "Langs\\GAME.txt";
  // The name also feeds the key, so a numbered file has to be coded under its own name, not copied
  // from the unnumbered one.
  LoadCodedStrings(name, CodeDecode, FileKey, LangTexts);
}

}  // namespace datafiles
