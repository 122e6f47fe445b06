#pragma once
// The calls the shell makes into the drawing, the game core's new games and
// hints, the screen modes and the menu pages. The program installs the real
// routines at start (shell/wiring.cpp); until a routine is installed the call
// does nothing, and tests install recorders. Sounds go through
// game::GameSeams.PlaySample like every other caller's.
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// A scene button's place on the scene and its size, from the background set.
struct TButtonRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

struct TShellCalls {
  // Drawing.
  std::function<void(std::uint32_t seconds)> DrawClock;
  std::function<void()> DrawPicker;
  std::function<void()> DrawCellCandidates;
  std::function<void()> DrawSolvedFade;
  std::function<void(bool show)> DrawFPS;
  std::function<void()> ClearPickerArea;
  std::function<void()> DrawSceneButtons;
  // Scene button i (1..3) as the loaded background set places it.
  std::function<TButtonRect(int i)> SceneButton;
  // Game core.
  std::function<void(bool free)> GiveHint;
  std::function<void()> RestartBoard;
  std::function<void(const std::string& name)> NewGame;
  // Screen modes.
  std::function<void(int width, int height, bool toggle)> SetScreenMode;
  // Menu pages.
  std::function<void(bool namePage)> ToggleMenu;
  std::function<void(int page)> BuildMenuPage;
  std::function<void()> Button1Click;  // a click on the page's first button
  std::function<int()> Button1Tag;
  std::function<std::string()> GetLabel1Caption;
  std::function<void(const std::string& caption)> SetLabel1Caption;
  std::function<void()> ApplySkinFonts;
  std::function<void()> FillFileLists;

  // Start-up and shutdown of the drawing.
  std::function<void()> SetupScene;
  std::function<void(const std::string& name)> LoadBackSet;
  std::function<void(const std::string& name)> LoadNumberSet;
  std::function<void()> LoadSolvedPicture;
  std::function<void()> RedrawScene;
  std::function<void()> FreeSkinBitmaps;
  // Shows the scene in the window; false when nothing could be shown.
  std::function<bool()> PresentScene;
};

extern TShellCalls Calls;

// Calls `fn` with `args` when it is installed.
template <typename Fn, typename... Args>
void Call(const Fn& fn, Args&&... args) {
  if (fn) fn(std::forward<Args>(args)...);
}

}  // namespace shell
