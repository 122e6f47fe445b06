#pragma once
// Everything on the scene that is not the board: the play clock, the level
// strip, the three scene buttons, the frame-rate text and the solved fade, and
// the static items (help indicator, clock colons) painted into the backdrop.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/seam.h"

namespace graphics {

// Stored by a background-set load: matches no button, so the next poll and
// drawing show all three normal.
constexpr std::int8_t SceneButtonsReload = 127;

// The HUD's variables at their program-start values.
struct THudVars {
  // The scene-button state, shared with the shell's button poll: +i button i
  // hovered, -i pressed, 0 none (127 after a background-set load, no button);
  // SceneButtonDirty[i] (1..3): button i may still show a lit state.
  std::int8_t SceneButtonHover = 0;
  std::array<bool, 4> SceneButtonDirty{};
};

extern THudVars HudVars;

inline std::int8_t& SceneButtonHover = HudVars.SceneButtonHover;
inline std::array<bool, 4>& SceneButtonDirty = HudVars.SceneButtonDirty;

// The previous frame's length in seconds, from the shell's frame timer: a
// call upward, wired by each program like game::GameSeams.
extern platform::TSeam<double()> FrameDelta;

// Draws hh mm ss glyphs at the clock position, 99:59:59 at most.
void DrawClock(std::uint32_t seconds);
// Draws the level strip cell of Level.
void DrawLevel();
// Paints the help indicator (for HelpOn) and the two clock colons into BackBmp.
void DrawStaticHud();
// Draws the active button lit and every other possibly lit button normal.
void DrawSceneButtons();
// One step of the solved fade for SolvedTimer, capped at 1000 ms.
void DrawSolvedFade();
// Erases the frame-rate box and, with `show`, writes the rate into it.
void DrawFPS(bool show);

// The frame-rate text for a frame of `delta` seconds.
std::string FpsText(double delta);
// The master alphas of the digits and of the reward picture at fade time `t` ms (0..1000).
std::uint8_t FadeDigitAlpha(std::uint32_t t);
std::uint8_t FadePictureAlpha(std::uint32_t t);

void ResetHudState();

}  // namespace graphics
