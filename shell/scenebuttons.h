#pragma once
// The three scene buttons: polled once per frame, lit under the pointer, drawn
// pressed while a mouse button is held, acting when they become pressed.
#include <array>
#include <cstdint>

#include "graphics/hud.h"

namespace shell {

constexpr int SceneButtonHint = 1;
constexpr int SceneButtonNewGame = 2;
constexpr int SceneButtonMenu = 3;
using graphics::SceneButtonsReload;

// +i hovered, -i pressed, 0 none; [1..3]: button i may show a lit state.
// One state with the button drawing, which lives below the shell and is reset
// with it (graphics::ResetHudState).
using graphics::SceneButtonDirty;
using graphics::SceneButtonHover;

void UpdateSceneButtons();

}  // namespace shell
