/*
 * Reads SDL's performance counter and millisecond ticks, either through the replaceable
 * TTimeSource or directly.
 */
#include "platform/clock.h"

#include <SDL.h>

namespace platform {

namespace {

class TSdlTimeSource final : public TTimeSource {
 public:
  bool QueryFrequency(std::int64_t& frequency) override {
    frequency = static_cast<std::int64_t>(SDL_GetPerformanceFrequency());
    return frequency > 0;
  }
  std::int64_t QueryCounter() override { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }
  // The cast drops the upper half, so this wraps after about 49.7 days while TickCount64 runs on.
  std::uint32_t MilliTicks() override { return static_cast<std::uint32_t>(SDL_GetTicks64()); }
};

}  // namespace

TTimeSource& SystemTimeSource() {
  static TSdlTimeSource source;
  return source;
}

std::uint64_t TickCount64() { return SDL_GetTicks64(); }

double SecondsNow() {
  // The frequency is fixed while the program runs, so one division serves all calls.
  static const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<double>(SDL_GetPerformanceCounter()) * tick;
}

}  // namespace platform
