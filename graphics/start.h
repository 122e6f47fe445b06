#pragma once
// The scene graphics as a whole.

namespace graphics {

// Puts every graphics module back to its program-start state (tests).
void ResetGraphicsState();

}  // namespace graphics
