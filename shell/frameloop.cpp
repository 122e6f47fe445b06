#include "shell/frameloop.h"

#include <cmath>
#include <limits>

#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hittest.h"
#include "game/seams.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "shell/calls.h"
#include "shell/cursors.h"
#include "shell/keyboard.h"
#include "shell/menustate.h"
#include "shell/printdialog.h"
#include "shell/scenebuttons.h"

namespace shell {

TFrameLoopVars FrameLoopVars;

namespace {

// The frame loop's own variables at their program-start values.
struct TFrameLoopOwnVars {
  bool idleInstalled = false;
  // Milliseconds measured while playing, unrounded, and that total as rounded
  // when it was last added.
  double playedMs = 0.0;
  std::int64_t playedRoundedMs = 0;
} ownVars;

bool& idleInstalled = ownVars.idleInstalled;
double& playedMs = ownVars.playedMs;
std::int64_t& playedRoundedMs = ownVars.playedRoundedMs;

// Closes the frame's update bracket and asks for a repaint, also after a frame
// failed part-way, so the next frames are shown normally.
struct SceneUpdate {
  ~SceneUpdate() { RepaintRequested = true; }
};

void UpdateCaret() {
  if (!NameEntryPage) return;
  const std::string caption = Calls.GetLabel1Caption();
  const bool shown = !caption.empty() && caption.back() == '_';
  const bool blinkOn = MenuVisible && NameEditing && (CaretTicks() / 500) % 2 == 0;
  if (blinkOn) {
    if (!shown) Calls.SetLabel1Caption(EditedName + "_");
  } else if (shown) {
    Calls.SetLabel1Caption(EditedName);
  }
}

void DrawCell(int x, int y) { game::GameSeams.DrawCells(x, y, x, y); }

void DrawBoardChanges() {
  const auto& b = game::Board;
  Calls.DrawClock(game::PlayTimeMs / 1000);
  const bool prevShown = b.PrevCursorX >= 0 && b.PrevCursorY >= 0;
  if (prevShown) DrawCell(b.PrevCursorX, b.PrevCursorY);
  // A resting cursor is its own previous cell: drawn once, not twice the same.
  const bool samePlace = prevShown && b.PrevCursorX == b.CursorX && b.PrevCursorY == b.CursorY;
  if (b.CursorX >= 0 && !samePlace) DrawCell(b.CursorX, b.CursorY);
  if (b.PickerInput) {
    if (b.PickerOpen) Calls.DrawPicker();
  } else if (b.CursorX >= 0 &&
             static_cast<std::uint64_t>(game::PlayTimeMs) > static_cast<std::uint64_t>(game::LastCursorMove) + 100) {
    Calls.DrawCellCandidates();
  }
  game::UpdateCursor();
}

void DrawScene() {
  UpdateSceneButtons();
  if (game::PuzzleSolved) {
    if (game::SolvedAnim) Calls.DrawSolvedFade();
  } else {
    DrawBoardChanges();
  }
  if (ShowFPS) Calls.DrawFPS(true);
}

}  // namespace

void InstallIdleHandler() { idleInstalled = true; }
void RemoveIdleHandler() { idleInstalled = false; }
bool IdleHandlerInstalled() { return idleInstalled; }

void AdvanceClocks(double deltaSeconds) {
  if (game::GameState != game::GamePlaying) return;
  const double total = playedMs + deltaSeconds * 1000.0;
  // nearbyint rounds halves to even in the default rounding mode.
  const auto rounded = static_cast<std::int64_t>(std::nearbyint(total));
  const std::int64_t added = rounded - playedRoundedMs;
  std::uint32_t& clock = game::PuzzleSolved ? game::SolvedTimer : game::PlayTimeMs;
  const std::int64_t sum = static_cast<std::int64_t>(clock) + added;
  if (sum < 0 || sum > std::numeric_limits<std::uint32_t>::max()) throw platform::ERangeError();
  clock = static_cast<std::uint32_t>(sum);
  playedMs = total;
  playedRoundedMs = rounded;
}

void IdleLoop() {
  AdvanceClocks(HiTimer ? HiTimer->GetDelta() : 0.0);
  {
    SceneUpdate update;
    UpdateCaret();
    if (MenuVisible) {
      SetScreenCursor(datafiles::CursorMode);
      TakePrintQueuesAnswer();
    } else {
      DrawScene();
    }
  }
  if (HiTimer) HiTimer->Update();
}

void ResetFrameLoopState() {
  FrameLoopVars = {};
  ownVars = {};
}

}  // namespace shell
