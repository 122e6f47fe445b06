/*
 * Turns the pointer's position and the mouse button into one signed number and compares it with
 * the number kept from the poll before. Only a difference leads on to the redraw, the hover sound
 * or the action. So a press held over button 2 acts once: the number goes from 2 to -2 and stays
 * there until something moves.
 */
#include "shell/scenebuttons.h"

#include <cstdlib>

#include "game/board.h"
#include "game/hints.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"

namespace shell {

namespace {

bool PointerOver(const TButtonRect& r) {
  const auto& p = game::MousePos;
  // Both edges count: the area is one pixel larger each way than the drawing.
  return r.X <= p.X && p.X <= r.X + r.W && r.Y <= p.Y && p.Y <= r.Y + r.H;
}

int HoveredButton() {
  int hover = 0;
  // With hints off the hint button is not tested at all.
  for (int i = game::HelpOn ? SceneButtonHint : SceneButtonNewGame; i <= SceneButtonMenu; ++i) {
    if (PointerOver(Calls.SceneButton(i))) hover = MouseDown ? -i : i;
  }
  return hover;
}

bool AnyEntry() {
  for (int x = 0; x <= game::MaxIndex; ++x) {
    for (int y = 0; y <= game::MaxIndex; ++y) {
      const auto& cell = game::CellAt(x, y);
      if (!cell.Given && cell.Value != 0) return true;
    }
  }
  return false;
}

void Act(int hover) {
  switch (hover) {
    case -SceneButtonHint:
      game::GiveHint(false);
      break;
    case -SceneButtonNewGame:
      // Entries on an unsolved board choose the restart; an untouched or a solved board gives a
      // new game.
      if (AnyEntry() && !game::PuzzleSolved) {
        game::RestartBoard();
      } else {
        game::NewGame(std::string());
      }
      break;
    case -SceneButtonMenu:
      Calls.ToggleMenu(false);
      break;
    default:
      break;
  }
}

}  // namespace

void UpdateSceneButtons() {
  const int hover = HoveredButton();
  ScenePressPolled();
  if (hover == SceneButtonHover) return;
  // Stored before the redraw, because the button drawing shares this variable.
  SceneButtonHover = static_cast<std::int8_t>(hover);
  if (hover != 0) SceneButtonDirty[static_cast<std::size_t>(std::abs(hover))] = true;
  Calls.DrawSceneButtons();
  if (hover > 0) PlayIfSoundOn(SoundButton);
  Act(hover);
}

}  // namespace shell
