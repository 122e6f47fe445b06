/*
 * Scales each newly stepped RandSeed into 0 .. n-1; zero n still steps it.
 */
#include "platform/random.h"

namespace platform {

std::uint32_t RandSeed = 0;

std::uint32_t Random(std::uint32_t n) {
  RandSeed = NextRandState(RandSeed);
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * RandSeed) >> 32);
}

}  // namespace platform
