#include "graphics/start.h"

#include "game/seams.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"

namespace graphics {

void InstallGraphicsSeams() {
  game::GameSeams.CreateSkinBitmaps = CreateSkinBitmaps;
  game::GameSeams.DrawCells = DrawCells;
  game::GameSeams.DrawLevel = DrawLevel;
}

void ResetGraphicsState() {
  ResetSkinsState();
  ResetHudState();
  ResetSceneState();
}

}  // namespace graphics
