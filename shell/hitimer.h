#pragma once
// The high-resolution frame timer: measures the time between two frames.
#include <cstdint>

#include "platform/clock.h"

namespace shell {

class THiTimer {
 public:
  explicit THiTimer(platform::TTimeSource& source = platform::SystemTimeSource()) : source_(&source) {}

  // Chooses the clock and starts measuring from now; Delta is kept.
  void Reset();
  // Measures the time since the last Update (or Reset) into Delta.
  void Update();
  // Seconds between the last two Updates; 0 until the first.
  double GetDelta() const { return Delta; }

  bool UsePerf = false;
  std::int64_t Frequency = 0;
  std::int64_t NowCount = 0;
  std::int64_t LastCount = 0;
  double Delta = 0.0;
  double TickSeconds = 0.0;

 private:
  std::int64_t Read();
  platform::TTimeSource* source_;
};

}  // namespace shell
