// What reaches the speakers, on SDL's "disk" driver, which writes the mixed
// output to a file as it plays (in real time): the shipped sounds and tunes
// sound where they should and are silent where they should be.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "datafiles/globals.h"
#include "game/seams.h"
#include "game/soundslots.h"
#include "platform/audio.h"
#include "sound/eventsounds.h"
#include "sound/music.h"
#include "sound/soundstart.h"
#include "tests/sound/sound_fixture.h"
#include "tests/support/test_seams.h"

using namespace sound;
using sound_tests::AudioDriver;
using sound_tests::SoundTest;

namespace {

class OutputTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    game::GameSeams.PlaySample = PlaySample;  // the game core's way in, as the game wires it
    output_ = (dir_->Path() / "output.raw").string();
    driver_ = std::make_unique<AudioDriver>("disk", output_);
    InitSound();
    ASSERT_TRUE(datafiles::SoundAvailable);
    for (int k = 1; k <= SlotCount; ++k) CopyFromDatas(std::string("Sounds\\Default_") + EventNames[k] + ".K5V");
    CopyFromDatas("Music\\Autumn.ogg");
    datafiles::BackName = "Green";
    LoadSoundSet();
  }
  void TearDown() override {
    driver_.reset();
    testing_support::Unwire(game::GameSeams);
    SoundTest::TearDown();
  }
  // Lets the mixer run, closes it and returns the RMS of what it wrote.
  double PlayFor(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    CloseStream(MusicStream);
    FreeSounds();
    CloseSound();
    auto samples = sound_tests::ReadDiskOutput(output_);
    EXPECT_GT(samples.size(), 1000u) << "the driver wrote nothing";
    return sound_tests::OutputRms(samples);
  }

  std::string output_;
  std::unique_ptr<AudioDriver> driver_;
};

}  // namespace

TEST_F(OutputTest, AnEventSoundReachesTheOutput) {
  game::PlayIfSoundOn(game::SoundSolved);
  EXPECT_GT(PlayFor(500), 0.01);
}

TEST_F(OutputTest, SoundEffectsOffAreSilent) {
  datafiles::SoundOn = false;
  game::PlayIfSoundOn(game::SoundSolved);
  EXPECT_EQ(PlayFor(300), 0.0);
}

TEST_F(OutputTest, TheMusicReachesTheOutputAtItsVolume) {
  datafiles::MusicVolume = 153;
  PlayMusic("Autumn");
  EXPECT_GT(PlayFor(700), 0.005);
}

TEST_F(OutputTest, MusicAtVolumeZeroIsSilentThoughItPlays) {
  datafiles::MusicVolume = 0;
  PlayMusic("Autumn");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(platform::MusicIsPlaying());
  EXPECT_EQ(PlayFor(300), 0.0);
}
