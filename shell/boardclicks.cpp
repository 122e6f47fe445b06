#include "shell/boardclicks.h"

#include "game/board.h"
#include "game/hittest.h"
#include "game/state.h"
#include "platform/errors.h"
#include "shell/calls.h"
#include "shell/menustate.h"

namespace shell {

TBoardClicksVars BoardClicksVars;

namespace {

// A press the scene-button poll has not yet seen, and a release that came
// before it did: a click between two frames must still work a scene button.
bool pressUnpolled = false;
bool releaseDeferred = false;

}  // namespace

namespace {

game::TCell& CursorCell() { return game::CellAt(game::Board.CursorX, game::Board.CursorY); }

bool ValidDigit(int digit) { return digit >= 1 && digit <= game::MaxIndex + 1; }

void Place() {
  const int digit = game::Board.CursorDigit;
  // A value holds only 0 and +-1..MaxIndex+1: any other digit is refused.
  if (!ValidDigit(digit)) return;
  CursorCell().Value = static_cast<std::int8_t>(digit);
  game::CheckSolved(true);
  if (game::PuzzleSolved) {
    game::SolvedAnim = true;
    PlayIfSoundOn(game::NewRecord ? SoundHiScore : SoundSolved);
  } else {
    PlayIfSoundOn(SoundPlace);
  }
  game::RecalcBoard();
}

void Clear() {
  CursorCell().Value = 0;
  game::RecalcBoard();
}

void Toggle() {
  const int digit = game::Board.CursorDigit;
  if (digit < 1 || digit > 9) throw platform::ERangeError();
  auto& mark = CursorCell().Marks[static_cast<std::size_t>(digit)];
  mark = static_cast<std::uint8_t>(1 - mark);
}

void Open() { game::Board.PickerOpen = true; }

void Close() {
  Calls.ClearPickerArea();
  game::Board.PickerOpen = false;
}

void DirectClick(TMouseButton button, bool filled) {
  if (button == TMouseButton::Middle) return;
  if (filled) {
    Clear();
    PlayIfSoundOn(SoundDelete);
  } else if (button == TMouseButton::Left) {
    Place();
  } else if (game::Board.CursorDigit != 0) {  // a strip between squares: nothing, as for the left button
    Toggle();
    PlayIfSoundOn(SoundMark);
  }
}

void ClosedPickerClick(TMouseButton button, bool filled) {
  if (!filled || button == TMouseButton::Middle) {
    Open();
    PlayIfSoundOn(SoundShowBS);
    return;
  }
  Clear();
  if (button == TMouseButton::Left) Open();
  PlayIfSoundOn(SoundDelete);
}

void OpenPickerClick(TMouseButton button, bool filled) {
  if (game::Board.CursorDigit == 0) {
    Close();
    return;
  }
  if (button == TMouseButton::Middle) return;
  if (button == TMouseButton::Left) {
    if (filled) {
      Clear();
    } else {
      Place();
    }
    Close();
  } else if (filled) {
    Clear();
  } else {
    Toggle();
    PlayIfSoundOn(SoundMark);
  }
}

}  // namespace

void SceneMouseMove(int x, int y) { game::MousePos = game::TPoint{x, y}; }

void SceneMouseDown(TMouseButton button) {
  if (MenuVisible) return;
  MouseDown = true;
  pressUnpolled = true;
  releaseDeferred = false;
  if (game::Board.CursorX < 0 || game::Board.CursorY < 0) return;
  if (game::GameState != game::GamePlaying || game::PuzzleSolved) return;
  const game::TCell& cell = CursorCell();
  // A new puzzle may have put a clue under the open picker, which holds the
  // cursor on that cell: the click only closes it, or the board would be dead.
  if (cell.Given && game::Board.PickerInput && game::Board.PickerOpen) {
    Close();
    return;
  }
  if (cell.Given) {
    PlayIfSoundOn(SoundPinned);
    return;
  }
  const bool filled = cell.Value != 0;
  if (!game::Board.PickerInput) {
    DirectClick(button, filled);
  } else if (!game::Board.PickerOpen) {
    ClosedPickerClick(button, filled);
  } else {
    OpenPickerClick(button, filled);
  }
}

void SceneMouseUp() {
  if (pressUnpolled) {
    releaseDeferred = true;
    return;
  }
  MouseDown = false;
}

void ScenePressPolled() {
  pressUnpolled = false;
  if (releaseDeferred) MouseDown = false;
  releaseDeferred = false;
}

void EndScenePress() {
  MouseDown = false;
  pressUnpolled = false;
  releaseDeferred = false;
}

void ResetBoardClickState() { EndScenePress(); }

}  // namespace shell
