#pragma once
// The machine's clocks: a high-resolution counter with its frequency, the
// 32-bit millisecond tick count and the milliseconds since the system started.
// The frame timer reads them through a source that tests replace.
#include <cstdint>

namespace platform {

class TTimeSource {
 public:
  virtual ~TTimeSource() = default;
  // False when the machine has no high-resolution counter.
  virtual bool QueryFrequency(std::int64_t& frequency) = 0;
  virtual std::int64_t QueryCounter() = 0;
  // Milliseconds, wrapping after 2^32.
  virtual std::uint32_t MilliTicks() = 0;
};

// SDL's performance counter and tick count.
TTimeSource& SystemTimeSource();

// Seconds of the high-resolution counter, for pacing.
double SecondsNow();

// Milliseconds since the program's clock started; never wraps.
std::uint64_t TickCount64();

}  // namespace platform
