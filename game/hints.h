#pragma once
// Hints: one cell of the board repaired, first a wrong entry, else an empty cell
// with the fewest pencil marks. The player's hint costs play time; a free hint
// makes one of the extra clues of a new game on the two easiest levels.
#include <cstdint>

namespace game {

// The time a player's hint adds on `level`: two minutes per level shown.
inline std::uint32_t HintPenaltyMs(int level) { return static_cast<std::uint32_t>(level + 1) * 2u * 60000u; }

// Free clear: the player's hint (refused unless HelpOn, unsolved and
// HintCounter above 0). Free set: the filled cell becomes a clue, at no cost.
void GiveHint(bool free);

}  // namespace game
