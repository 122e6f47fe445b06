/*
 * Resets the skins first, then the heads-up display, then the scene.
 */
#include "graphics/start.h"

#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"

namespace graphics {

void ResetGraphicsState() {
  ResetSkinsState();
  ResetHudState();
  ResetSceneState();
}

}  // namespace graphics
