// The event sounds (.K5V): any bytes give a sample of at most a few seconds or
// an empty slot, decided from the header before the mixer decodes anything; a
// sample is made only of what the header check accepts.
#include <cstdlib>

#include "datafiles/encrypt.h"
#include "platform/audio.h"
#include "platform/wav.h"
#include "sound/eventsounds.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

const char* const Name = "Sounds\\Default_Place.K5V";
// The mixer may run at any rate up to 48 kHz, in 16-bit stereo.
constexpr std::size_t kMaxSampleBytes = std::size_t{platform::MaxEventSoundSeconds} * 48000 * 2 * 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (!platform::AudioIsOpen()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fuzzing::Check(platform::AudioOpen(22050, 16), "the mixer did not open");
  }
  fuzzing::WriteCoded(Name, std::vector<std::uint8_t>(data, data + size));
  sound::TSample sample = nullptr;
  if (fuzzing::Refused([&] { sound::LoadSample(Name, sample); })) fuzzing::Fail("a readable sound file raised");
  const auto header = platform::ReadWavHeader(data, size);
  if (sample != nullptr) {
    fuzzing::Check(header && platform::IsEventSound(*header), "a sample was made of a refused sound");
    fuzzing::Check(platform::SampleBytes(sample) <= kMaxSampleBytes, "a sample longer than an event sound");
  }
  sound::FreeSample(sample);
  return 0;
}
