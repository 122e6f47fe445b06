#pragma once
// The test programs' wiring of the seams (game::GameSeams, shell::Calls,
// graphics::FrameDelta). A fixture starts from every entry wired to do
// nothing, then puts its recorders on the entries it watches; an entry a test
// needs real is wired to the game's own routine here. Header-only, so a test
// program links only the layers whose tables it wires.
#include <string>
#include <vector>

#include "game/seams.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/skins.h"
#include "platform/seam.h"

namespace testing_support {

// Wires every entry of the table to a routine that does nothing and answers
// the default value.
template <typename Table>
void WireQuietly(Table& table) {
  table = Table{};
  platform::ForEachSeam(table, [](auto& entry) { entry.InstallQuiet(); });
}

// Clears every entry, so a call nobody wired shows up as the failure it is.
template <typename Table>
void Unwire(Table& table) {
  table = Table{};
}

// The names of the table's entries that nothing has wired.
template <typename Table>
std::vector<std::string> UnwiredEntries(Table& table) {
  std::vector<std::string> names;
  platform::ForEachSeam(table, [&](auto& entry) {
    if (!entry.Installed()) names.emplace_back(entry.Name());
  });
  return names;
}

// The game core's drawing entries wired to the real drawing, as the game does.
inline void WireRealDrawing() {
  game::GameSeams.CreateSkinBitmaps = graphics::CreateSkinBitmaps;
  game::GameSeams.DrawCells = graphics::DrawCells;
  game::GameSeams.DrawLevel = graphics::DrawLevel;
}

}  // namespace testing_support
