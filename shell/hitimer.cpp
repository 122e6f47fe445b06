#include "shell/hitimer.h"

namespace shell {

std::int64_t THiTimer::Read() {
  if (UsePerf) return source_->QueryCounter();
  return static_cast<std::int64_t>(source_->MilliTicks());
}

void THiTimer::Reset() {
  UsePerf = false;
  std::int64_t frequency = 0;
  if (source_->QueryFrequency(frequency) && frequency > 0) {
    Frequency = frequency;
    UsePerf = true;
    TickSeconds = 1.0 / static_cast<double>(Frequency);
  } else {
    TickSeconds = 0.001;
  }
  LastCount = Read();
  NowCount = LastCount;
}

void THiTimer::Update() {
  NowCount = Read();
  std::int64_t ticks = NowCount - LastCount;
  // The millisecond count wraps after 2^32: the modular difference stays the
  // true, small and positive frame length across the wrap.
  if (!UsePerf) ticks = static_cast<std::uint32_t>(NowCount - LastCount);
  Delta = static_cast<double>(ticks) * TickSeconds;
  LastCount = NowCount;
}

}  // namespace shell
