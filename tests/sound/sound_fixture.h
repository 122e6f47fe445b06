#pragma once
// What the sound tests share: a scratch data folder, the real mixer on a chosen
// SDL audio driver, and coded sound and tune files made with the builder's own
// encoders. Every test ends with the sound state back at the program start.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace sound_tests {

// Sets SDL's audio driver (and the disk driver's file) for the test's life.
class AudioDriver {
 public:
  explicit AudioDriver(const std::string& name, const std::string& diskFile = "");
  ~AudioDriver();
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `bytes` coded under `logicalName` in the scratch folder.
  static void WriteCoded(const std::string& logicalName, std::vector<std::uint8_t> bytes);
  // A short tone as a WAV file; `seconds` tells files apart by their length.
  static std::vector<std::uint8_t> ToneWav(double seconds, double frequency = 440.0);
  // A tone as an Ogg Vorbis tune.
  static std::vector<std::uint8_t> ToneOgg(double seconds, double frequency = 330.0);
  // Copies a file of the built DATAS folder into the scratch folder.
  static void CopyFromDatas(const std::string& logicalName);

  std::unique_ptr<testing_support::ScratchDir> dir_;
  std::uint32_t requiredVersion_ = 0;
};

// The 16-bit samples the disk driver wrote.
std::vector<std::int16_t> ReadDiskOutput(const std::string& path);
double OutputRms(const std::vector<std::int16_t>& samples);

}  // namespace sound_tests
