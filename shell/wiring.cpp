#include "shell/wiring.h"

#include "game/hints.h"
#include "game/puzzles.h"
#include "platform/bitmap32.h"
#include "platform/present.h"
#include "platform/clock.h"
#include "shell/calls.h"
#include "shell/menunav.h"
#include "shell/screenmode.h"

namespace shell {

namespace {

// Shown until the scene drawing has its own bitmap.
platform::TBitmap32& PlainScene() {
  static platform::TBitmap32 scene(800, 600, platform::Color32(16, 64, 40));
  return scene;
}

}  // namespace

void InstallSubsystems() {
  Calls.GiveHint = [](bool free) { game::GiveHint(free); };
  Calls.RestartBoard = [] { game::RestartBoard(); };
  Calls.NewGame = [](const std::string& name) { game::NewGame(name); };
  Calls.SetScreenMode = [](int w, int h, bool toggle) {
    SetScreenMode(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), toggle);
  };
  InstallMenuHandlers();
  Calls.PresentScene = [] {
    return platform::PresentBitmap(
        ComposeMenuFrame(PlainScene(), static_cast<std::uint32_t>(platform::TickCount64())));
  };
}

}  // namespace shell
