#pragma once
// The calls the shell's parts make into the drawing, the screen modes, the menu
// pages, sound, cursors, texts, printing and the shutdown, through one table so
// that the shell's tests can record them. Each program's wiring fills every
// entry in before anything runs (the game's in shell/wiring.cpp); a call left
// unwired ends the program with its name (platform/seam.h). Event sounds go
// through game::GameSeams.PlaySample like every other caller's; the game core's
// own routines (new games, restarts, hints) sit below the shell and are called
// directly.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/seam.h"

namespace shell {

// A scene button's place on the scene and its size, from the background set.
struct TButtonRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

template <typename Signature>
using TSeam = platform::TSeam<Signature>;

struct TShellCalls {
  // Drawing.
  TSeam<void(std::uint32_t seconds)> DrawClock{"DrawClock"};
  TSeam<void()> DrawPicker{"DrawPicker"};
  TSeam<void()> DrawCellCandidates{"DrawCellCandidates"};
  TSeam<void()> DrawSolvedFade{"DrawSolvedFade"};
  TSeam<void(bool show)> DrawFPS{"DrawFPS"};
  TSeam<void()> ClearPickerArea{"ClearPickerArea"};
  TSeam<void()> DrawSceneButtons{"DrawSceneButtons"};
  // Scene button i (1..3) as the loaded background set places it.
  TSeam<TButtonRect(int i)> SceneButton{"SceneButton"};
  // Draws the preview of a background set with a digit set into Image1.
  TSeam<void(const std::string& backSet, const std::string& numberSet)> DrawStylePreview{"DrawStylePreview"};

  // Start-up and shutdown of the drawing.
  TSeam<void()> SetupScene{"SetupScene"};
  TSeam<void(const std::string& name)> LoadBackSet{"LoadBackSet"};
  TSeam<void(const std::string& name)> LoadNumberSet{"LoadNumberSet"};
  TSeam<void()> LoadSolvedPicture{"LoadSolvedPicture"};
  TSeam<void()> RedrawScene{"RedrawScene"};
  TSeam<void()> FreeSkinBitmaps{"FreeSkinBitmaps"};
  // Shows the scene in the window; false when nothing could be shown.
  TSeam<bool()> PresentScene{"PresentScene"};

  // Screen modes.
  TSeam<void(int width, int height, bool toggle)> SetScreenMode{"SetScreenMode"};

  // Menu pages.
  TSeam<void(bool namePage)> ToggleMenu{"ToggleMenu"};
  TSeam<void(int page)> BuildMenuPage{"BuildMenuPage"};
  TSeam<void()> Button1Click{"Button1Click"};  // a click on the page's first button
  TSeam<int()> Button1Tag{"Button1Tag"};
  TSeam<std::string()> GetLabel1Caption{"GetLabel1Caption"};
  TSeam<void(const std::string& caption)> SetLabel1Caption{"SetLabel1Caption"};
  TSeam<void()> ApplySkinFonts{"ApplySkinFonts"};
  TSeam<void()> FillFileLists{"FillFileLists"};

  // Sound and music of the options page.
  TSeam<void(const std::string& name)> PlayMusic{"PlayMusic"};
  TSeam<void(std::uint8_t volume)> SetMusicVolume{"SetMusicVolume"};  // the music channel's volume
  TSeam<void()> StopMusic{"StopMusic"};                               // stops the music stream
  TSeam<void()> LoadSoundSet{"LoadSoundSet"};
  // Cursors and texts of the options page.
  TSeam<void(std::uint8_t cursor)> SetCursors{"SetCursors"};
  TSeam<void()> LoadLanguageTexts{"LoadLanguageTexts"};
  // Printing and the shutdown, from the pages.
  TSeam<void()> PrintManual{"PrintManual"};
  TSeam<void(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale)> PrintBoard{"PrintBoard"};
  TSeam<void()> QuitGame{"QuitGame"};

  auto Entries() {
    return std::tie(DrawClock, DrawPicker, DrawCellCandidates, DrawSolvedFade, DrawFPS, ClearPickerArea,
                    DrawSceneButtons, SceneButton, DrawStylePreview, SetupScene, LoadBackSet, LoadNumberSet,
                    LoadSolvedPicture, RedrawScene, FreeSkinBitmaps, PresentScene, SetScreenMode, ToggleMenu,
                    BuildMenuPage, Button1Click, Button1Tag, GetLabel1Caption, SetLabel1Caption, ApplySkinFonts,
                    FillFileLists, PlayMusic, SetMusicVolume, StopMusic, LoadSoundSet, SetCursors, LoadLanguageTexts,
                    PrintManual, PrintBoard, QuitGame);
  }
};

extern TShellCalls Calls;

}  // namespace shell
