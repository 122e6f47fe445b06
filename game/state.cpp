/*
 * Holds the shared state; resetting assigns in place, so the reference aliases stay valid.
 */
#include "game/state.h"

namespace game {

TStateVars StateVars;

void ResetGameState() { StateVars = {}; }

}  // namespace game
