#pragma once
// Hooks the scene graphics into the game core, which calls drawing through seams.

namespace graphics {

// Installs CreateSkinBitmaps, DrawCells and DrawLevel into game::GameSeams.
void InstallGraphicsSeams();

// Puts every graphics module back to its program-start state (tests).
void ResetGraphicsState();

}  // namespace graphics
