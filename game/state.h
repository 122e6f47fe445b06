#pragma once
// The game state the frame loop, the input and the game core share.
#include <cstdint>

namespace game {

constexpr std::uint8_t GamePlaying = 100;  // a game is being played
constexpr std::uint8_t GameInMenu = 10;    // the menu was opened: clock and fade stand

// The shared game state at its program-start values.
struct TStateVars {
  std::uint8_t GameState = 0;
  std::uint32_t PlayTimeMs = 0;  // the play clock in milliseconds

  bool operator==(const TStateVars&) const = default;
};

extern TStateVars StateVars;

inline std::uint8_t& GameState = StateVars.GameState;
inline std::uint32_t& PlayTimeMs = StateVars.PlayTimeMs;

void ResetGameState();

}  // namespace game
