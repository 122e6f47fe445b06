#pragma once
// The calls the game core makes into drawing, sound and the menu labels. The
// game core sits below those subsystems; each program's wiring fills these in
// before anything runs (the game's in shell/wiring.cpp), and a call left
// unwired ends the program with its name (platform/seam.h).
#include <string>
#include <tuple>

#include "platform/seam.h"

namespace game {

struct TGameSeams {
  // Creates the empty skin bitmaps (graphics), once, from InitBoard.
  platform::TSeam<void()> CreateSkinBitmaps{"CreateSkinBitmaps"};
  // Draws the cells of the given column and row ranges into the scene.
  platform::TSeam<void(int firstX, int firstY, int lastX, int lastY)> DrawCells{"DrawCells"};
  // Draws the level strip cell of Level.
  platform::TSeam<void()> DrawLevel{"DrawLevel"};
  // Plays event sound slot 1..9; callers test SoundOn first.
  platform::TSeam<void(int slot)> PlaySample{"PlaySample"};
  // Sets the caption of the menu label Label<n> (3, 5 or 6).
  platform::TSeam<void(int label, const std::string& caption)> SetLabelCaption{"SetLabelCaption"};

  auto Entries() { return std::tie(CreateSkinBitmaps, DrawCells, DrawLevel, PlaySample, SetLabelCaption); }
};

extern TGameSeams GameSeams;

}  // namespace game
