#pragma once
// What the menu pages do: each page's start action, its button actions, its
// list clicks and the track bar, registered in the pages' action table. The
// options page is in shell/options.h; this module holds the other pages and
// the calls out of the shell that the pages make.
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// The pages' calls into sound, cursors, texts, previews, printing and the
// shutdown: the real routines unless a test records them.
struct TPageCalls {
  std::function<void(const std::string& name)> PlayMusic;
  std::function<void(std::uint8_t volume)> SetMusicVolume;  // the music channel's volume
  std::function<void()> StopMusic;                          // stops the music stream
  std::function<void()> LoadSoundSet;
  std::function<void(std::uint8_t cursor)> SetCursors;
  std::function<void()> LoadLanguageTexts;
  // Draws the preview of a background set with a digit set into Image1.
  std::function<void(const std::string& backSet, const std::string& numberSet)> DrawStylePreview;
  std::function<void()> PrintManual;
  std::function<void(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale)> PrintBoard;
  std::function<void()> QuitGame;
};

extern TPageCalls PageCalls;
// The calls bound to the game's own routines.
TPageCalls RealPageCalls();

// The name stored when the player typed none.
inline constexpr const char* DefaultPlayerName = "John Doe";

// Print page, Label1: game text 6, the size, "%".
std::string PrintSizeCaption(int percent);

// Registers every page's actions and the track bar's handler, and gives the
// main window's creation the option lists' filling.
void InstallPageActions();

}  // namespace shell
