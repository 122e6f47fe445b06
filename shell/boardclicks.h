#pragma once
// The scene's mouse events: a move records the pointer, a press acts on the
// board with the cell and digit of the last frame's hit test, a release ends
// the hold that the scene buttons look at.
#include <cstdint>

#include "game/soundslots.h"
#include "platform/events.h"

namespace shell {

using platform::TMouseButton;

using enum game::TSound;
using game::PlayIfSoundOn;

// The board clicks' shared variable at its program-start value; the press
// bookkeeping behind it is the module's own.
struct TBoardClicksVars {
  // A mouse button went down on the scene while the menu was hidden and is still held.
  bool MouseDown = false;
};

extern TBoardClicksVars BoardClicksVars;

inline bool& MouseDown = BoardClicksVars.MouseDown;

void SceneMouseMove(int x, int y);
void SceneMouseDown(TMouseButton button);
// Any release ends the hold, wherever it came; one that comes before the next
// scene-button poll ends it just after that poll, so the poll sees the press.
void SceneMouseUp();
// Called by the scene-button poll once it has looked at MouseDown.
void ScenePressPolled();
// The button's state is no longer known (focus lost, the menu opened or
// closed): the hold ends at once.
void EndScenePress();

void ResetBoardClickState();

}  // namespace shell
