#include "shell/wiring.h"

#include "game/hints.h"
#include "game/puzzles.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "platform/clock.h"
#include "platform/present.h"
#include "shell/calls.h"
#include "shell/frameloop.h"
#include "shell/menucontrols.h"
#include "shell/menuframe.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/pageactions.h"
#include "shell/screenmode.h"

namespace shell {

namespace {

void InstallDrawing() {
  graphics::InstallGraphicsSeams();
  graphics::FrameDelta = [] { return HiTimer ? HiTimer->GetDelta() : 0.0; };
  Calls.DrawClock = graphics::DrawClock;
  Calls.DrawPicker = graphics::DrawPicker;
  Calls.DrawCellCandidates = graphics::DrawCellCandidates;
  Calls.DrawSolvedFade = graphics::DrawSolvedFade;
  Calls.DrawFPS = graphics::DrawFPS;
  Calls.ClearPickerArea = graphics::ClearPickerArea;
  Calls.DrawSceneButtons = graphics::DrawSceneButtons;
  Calls.SceneButton = [](int i) {
    const auto& h = graphics::HudLayout;
    return TButtonRect{h.ButtonPos[i].X, h.ButtonPos[i].Y, h.ButtonW, h.ButtonH};
  };
  Calls.SetupScene = graphics::SetupScene;
  Calls.LoadBackSet = graphics::LoadBackSet;
  Calls.LoadNumberSet = graphics::LoadNumberSet;
  Calls.LoadSolvedPicture = graphics::LoadSolvedPicture;
  Calls.RedrawScene = graphics::RedrawScene;
  Calls.FreeSkinBitmaps = graphics::FreeSkinBitmaps;
}

// The menu and the message box are drawn over a kept copy of the scene, never
// into the scene itself; only the rectangles that changed are shown.
bool PresentScene() {
  const TMenuFrame frame = ComposeMenuFrame(graphics::Scene.Bitmap, graphics::TakeSceneChanges(),
                                            static_cast<std::uint32_t>(platform::TickCount64()));
  return platform::PresentBitmap(*frame.Bitmap, frame.Changed);
}

}  // namespace

void InstallSubsystems() {
  InstallDrawing();
  // The menu's routines, its controls' handlers and the labels the game core writes.
  InstallMenuHandlers();
  InstallPageActions();
  Calls.GiveHint = [](bool free) { game::GiveHint(free); };
  Calls.RestartBoard = [] { game::RestartBoard(); };
  Calls.NewGame = [](const std::string& name) { game::NewGame(name); };
  Calls.SetScreenMode = [](int w, int h, bool toggle) {
    SetScreenMode(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), toggle);
  };
  Calls.PresentScene = PresentScene;
}

}  // namespace shell
