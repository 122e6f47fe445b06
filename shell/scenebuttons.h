#pragma once
// The three scene buttons: polled once per frame, lit under the pointer, drawn
// pressed while a mouse button is held, acting when they become pressed.
#include <array>
#include <cstdint>

namespace shell {

constexpr int SceneButtonHint = 1;
constexpr int SceneButtonNewGame = 2;
constexpr int SceneButtonMenu = 3;
// Stored by a background-set load: matches no button, so the next poll redraws.
constexpr std::int8_t SceneButtonsReload = 127;

// +i hovered, -i pressed, 0 none.
extern std::int8_t SceneButtonHover;
// [1..3]: button i may show a lit state.
extern std::array<bool, 4> SceneButtonDirty;

void UpdateSceneButtons();

void ResetSceneButtonState();

}  // namespace shell
