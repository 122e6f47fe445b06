#include "platform/random.h"

#include <chrono>

namespace platform {

std::uint32_t RandSeed = 0;

std::uint32_t Random(std::uint32_t n) {
  RandSeed = NextRandState(RandSeed);
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * RandSeed) >> 32);
}

void Randomize() {
  using namespace std::chrono;
  auto now = system_clock::now().time_since_epoch();
  RandSeed = static_cast<std::uint32_t>(duration_cast<milliseconds>(now).count());
}

}  // namespace platform
