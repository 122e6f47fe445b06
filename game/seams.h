#pragma once
// The calls the game core makes into drawing, sound and the menu labels. The
// game core sits below those subsystems, so they install their routines here
// when they start; until then each call does nothing. Tests install recorders.
#include <cstdint>
#include <functional>
#include <string>

namespace game {

struct TGameSeams {
  // Creates the empty skin bitmaps (graphics), once, from InitBoard.
  std::function<void()> CreateSkinBitmaps;
  // Draws the cells of the given column and row ranges into the scene.
  std::function<void(int firstX, int firstY, int lastX, int lastY)> DrawCells;
  // Draws the level strip cell of Level.
  std::function<void()> DrawLevel;
  // Plays event sound slot 1..9; callers test SoundOn first.
  std::function<void(int slot)> PlaySample;
  // Sets the caption of the menu label Label<n> (3, 5 or 6).
  std::function<void(int label, const std::string& caption)> SetLabelCaption;
};

extern TGameSeams GameSeams;

}  // namespace game
