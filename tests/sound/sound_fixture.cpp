/*
 * Sets up the surroundings of a sound test and makes the files it plays. SetUp chooses the dummy
 * driver before anything opens the mixer, then enters a scratch folder; TearDown undoes the
 * program state first and drops the folder last. The writing helpers work relative to the current
 * folder, so they belong between those two calls. Tones go from a float signal through an encoder
 * to bytes, which WriteCoded codes and stores, while ReadDiskOutput and OutputRms turn recorded
 * output back into a single loudness.
 */
#include "tests/sound/sound_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shell/programstate.h"
#include "sound/soundstart.h"
#include "tools/kelvane-data/oggvorbis.h"
#include "tools/kelvane-data/synth.h"

namespace sound_tests {

namespace fs = std::filesystem;

// SDL reads these variables when audio is opened, so the object must exist before InitSound.
AudioDriver::AudioDriver(const std::string& name, const std::string& diskFile) {
  setenv("SDL_AUDIODRIVER", name.c_str(), 1);
  if (!diskFile.empty()) setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
}

AudioDriver::~AudioDriver() {
  // Goes back to the dummy driver, not to the value found at construction, so nested drivers do
  // not restore the outer one.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");
}

void SoundTest::SetUp() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a test never reaches a real device
  requiredVersion_ = platform::AudioRequiredVersion;
  dir_ = std::make_unique<testing_support::ScratchDir>();
  shell::ResetProgramState();
}

void SoundTest::TearDown() {
  shell::ResetProgramState();
  // This is a global: left raised by a test, it would make later starts in the same process refuse
  // the library.
  platform::AudioRequiredVersion = requiredVersion_;
  dir_.reset();
}

void SoundTest::WriteCoded(const std::string& logicalName, std::vector<std::uint8_t> bytes) {
  // The key depends on the name, so the file decodes only when loaded under this same logical
  // name.
  std::int32_t key = datafiles::FileNameKey(logicalName, datafiles::FileKey);
  datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode, key);
  testing_support::WriteRaw(logicalName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

namespace {

kelvane_data::Signal Tone(double seconds, double frequency) {
  // The fraction of a sample is cut off, so lengths closer than one sample period may give equal
  // files.
  kelvane_data::Signal s(static_cast<std::size_t>(seconds * kelvane_data::SynthRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<float>(
        0.5 * std::sin(2.0 * 3.14159265358979 * frequency * static_cast<double>(i) / kelvane_data::SynthRate));
  }
  return s;
}

}  // namespace

std::vector<std::uint8_t> SoundTest::ToneWav(double seconds, double frequency) {
  return kelvane_data::EncodeWav(Tone(seconds, frequency));
}

std::vector<std::uint8_t> SoundTest::ToneOgg(double seconds, double frequency) {
  kelvane_data::Signal tone = Tone(seconds, frequency);
  return kelvane_data::EncodeOggVorbis({tone, tone}, kelvane_data::SynthRate, 0.3f, 7);
}

void SoundTest::CopyFromDatas(const std::string& logicalName) {
  std::string relative = logicalName;
  for (auto& c : relative) {
    if (c == '\\') c = '/';
  }
  fs::path target = fs::current_path() / relative;
  fs::create_directories(target.parent_path());
  fs::copy_file(fs::path(KELVANE_DATAS_DIR) / relative, target, fs::copy_options::overwrite_existing);
}

std::vector<std::int16_t> ReadDiskOutput(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An odd last byte is dropped: 5 bytes give 2 samples.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Low byte first. Going through uint8_t stops a negative char from spreading its sign bits:
    // 0x00, 0x80 gives 0x8000, that is -32768.
    samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                           (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  }
  return samples;
}

double OutputRms(const std::vector<std::int16_t>& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (auto s : samples) sum += static_cast<double>(s) * s;
  // Scaled so that full range is 1: a steady 16384 gives 0.5.
  return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

}  // namespace sound_tests
