#include "game/state.h"

namespace game {

std::uint8_t GameState = 0;
std::uint32_t PlayTimeMs = 0;

void ResetGameState() {
  GameState = 0;
  PlayTimeMs = 0;
}

}  // namespace game
