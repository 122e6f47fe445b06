#pragma once
// The per-frame pointer hit test: turns the last pointer position into the
// hovered cell, the digit square under the pointer and the time the pointer
// last moved to another cell. Clicks act on what the last run left here.
#include <cstdint>

namespace game {

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

// The hit test's variables at their program-start values.
struct THitTestVars {
  // The last pointer position over the scene, written by the scene's mouse handler.
  TPoint MousePos;
  // PlayTimeMs when the hovered cell last changed or the pointer was last off the board.
  std::uint32_t LastCursorMove = 0;
};

extern THitTestVars HitTestVars;

inline TPoint& MousePos = HitTestVars.MousePos;
inline std::uint32_t& LastCursorMove = HitTestVars.LastCursorMove;

// Once per frame, while the menu is hidden and the puzzle unsolved.
void UpdateCursor();

void ResetHitTestState();

}  // namespace game
