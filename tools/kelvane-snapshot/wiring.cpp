#include "tools/kelvane-snapshot/wiring.h"

#include <string>

#include "game/seams.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/skins.h"

namespace snapshot {

void WireSnapshot() {
  auto& g = game::GameSeams;
  g.CreateSkinBitmaps = graphics::CreateSkinBitmaps;
  g.DrawCells = graphics::DrawCells;
  g.DrawLevel = graphics::DrawLevel;
  // A solved saved game rings its sound, and a new game writes its level
  // caption; the snapshot shows neither.
  g.PlaySample = [](int) {};
  g.SetLabelCaption = [](int, const std::string&) {};
}

}  // namespace snapshot
