#pragma once
// The game state the frame loop, the input and the game core share.
#include <cstdint>

namespace game {

constexpr std::uint8_t GamePlaying = 100;  // a game is being played
constexpr std::uint8_t GameInMenu = 10;    // the menu was opened: clock and fade stand

extern std::uint8_t GameState;
// The play clock in milliseconds.
extern std::uint32_t PlayTimeMs;

void ResetGameState();

}  // namespace game
