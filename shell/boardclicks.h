#pragma once
// The scene's mouse events: a move records the pointer, a press acts on the
// board with the cell and digit of the last frame's hit test, a release ends
// the hold that the scene buttons look at.
#include <cstdint>

namespace shell {

enum class TMouseButton { Left, Right, Middle };

// Event sound slots.
enum TSound : int {
  SoundButton = 1,
  SoundShowBS = 2,
  SoundHelp = 3,
  SoundDelete = 4,
  SoundSolved = 5,
  SoundMark = 6,
  SoundPlace = 7,
  SoundHiScore = 8,
  SoundPinned = 9,
};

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

// Plays event sound `slot` when sound effects are on.
void PlaySound(int slot);

void ResetBoardClickState();

}  // namespace shell
