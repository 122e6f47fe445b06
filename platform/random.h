#pragma once
// The run-time's one pseudo-random generator: a 32-bit linear congruential
// generator whose state is RandSeed. The game draws puzzles, disguises and hints
// from it; the coded-file transform borrows it and gives the state back.
#include <cstdint>

namespace platform {

extern std::uint32_t RandSeed;

// One step of the generator: state := state * 134775813 + 1 (mod 2^32).
inline std::uint32_t NextRandState(std::uint32_t state) { return state * 134775813u + 1u; }

// Steps the generator and returns the high 32 bits of N * new state: 0 .. N-1.
std::uint32_t Random(std::uint32_t n);

}  // namespace platform
