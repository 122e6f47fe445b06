// The sound start on the real mixer: which machines get sound, and that a
// machine without it runs every sound routine silently.
#include "sound/soundstart.h"

#include <gtest/gtest.h>

#include "datafiles/globals.h"
#include "datafiles/soundprobe.h"
#include "platform/audio.h"
#include "sound/eventsounds.h"
#include "sound/music.h"
#include "tests/sound/sound_fixture.h"

using namespace sound;
using sound_tests::AudioDriver;
using sound_tests::SoundTest;

// Only a count of zero means no card. A negative count says the devices could not be listed, and
// the start must still be tried then.
TEST(SoundCardPresent, CountsAnUnlistableDeviceAsPresent) {
  struct Case {
    int count;
    bool present;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{4, true}, Case{-1, true}}) {
    EXPECT_EQ(datafiles::SoundCardPresentFor(c.count), c.present) << c.count;
  }
}

// The expected values agree with game * 128 / 255 rounded to the nearest: 51 gives 25.6, so 26,
// and 254 gives 127.498, so 127. Volume 1 gives just over a half and so rounds up to 1, not down
// to silence.
TEST(MixerVolume, MapsTheGamesScaleOntoTheMixers) {
  struct Case {
    int game;
    int mixer;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{51, 26}, Case{128, 64}, Case{153, 77}, Case{254, 127},
                 Case{255, 128}}) {
    EXPECT_EQ(platform::MixerVolume(static_cast<std::uint8_t>(c.game)), c.mixer) << c.game;
  }
  // The table checks single points; this covers the whole byte range, where a louder setting may
  // never come out quieter. It starts at 1 because each step looks back at v - 1.
  for (int v = 1; v < 256; ++v) {
    EXPECT_GE(platform::MixerVolume(static_cast<std::uint8_t>(v)),
              platform::MixerVolume(static_cast<std::uint8_t>(v - 1)));
    EXPECT_GE(platform::MixerVolume(static_cast<std::uint8_t>(v)), 1) << "volume " << v << " must stay audible";
  }
}

using InitSoundTest = SoundTest;

TEST_F(InitSoundTest, StartsWithADevice) {
  AudioDriver driver("dummy");
  InitSound();
  EXPECT_TRUE(datafiles::SoundAvailable);
  EXPECT_TRUE(datafiles::SoundOn);
  EXPECT_TRUE(MusicPlaying);
  EXPECT_EQ(datafiles::MusicVolume, 153);
  EXPECT_EQ(MusicChannel, -1);
  EXPECT_TRUE(platform::AudioIsOpen());
}

// The volume keeps its starting value of 153 even without a device; only the on and playing flags
// go false.
TEST_F(InitSoundTest, NoDeviceMeansNoSound) {
  AudioDriver driver("no-such-driver");
  EXPECT_FALSE(datafiles::SoundCardPresent());
  InitSound();
  EXPECT_FALSE(datafiles::SoundAvailable);
  EXPECT_FALSE(datafiles::SoundOn);
  EXPECT_FALSE(MusicPlaying);
  EXPECT_EQ(datafiles::MusicVolume, 153);
  EXPECT_EQ(MusicChannel, -1);
  EXPECT_FALSE(platform::AudioIsOpen());
}

TEST_F(InitSoundTest, AnOlderLibraryKeepsSoundOffButIsStillClosed) {
  AudioDriver driver("dummy");
  // One above the linked version makes any installed library too old. TearDown puts the old
  // requirement back.
  platform::AudioRequiredVersion = platform::AudioLibraryVersion() + 1;
  // Result 1 comes with the device already open, unlike result 2, so the caller still owes a
  // CloseSound.
  EXPECT_EQ(InitSoundSystem(22050, 16, 0), 1);
  EXPECT_TRUE(platform::AudioIsOpen());
  CloseSound();
  EXPECT_FALSE(platform::AudioIsOpen());

  // The same case through InitSound: SoundAvailable is false while the mixer is open, so neither
  // one can stand in for the other.
  InitSound();
  EXPECT_FALSE(datafiles::SoundAvailable);
  EXPECT_FALSE(datafiles::SoundOn);
  EXPECT_FALSE(MusicPlaying);
  EXPECT_TRUE(platform::AudioIsOpen()) << "started all the same";
  CloseSound();
  EXPECT_FALSE(platform::AudioIsOpen());
}

TEST_F(InitSoundTest, ADeviceThatWillNotOpenIsResultTwo) {
  AudioDriver driver("no-such-driver");
  EXPECT_EQ(InitSoundSystem(22050, 16, 0), 2);
  CloseSound();  // the shutdown closes it whatever the start did
  // A second close must be harmless, also when nothing was ever opened.
  CloseSound();
  EXPECT_FALSE(platform::AudioIsOpen());
}

// Without a device the whole life of the game runs silently, with no file read
// and no error: not even the tune and sounds need to exist.
TEST_F(InitSoundTest, AMachineWithoutSoundRunsSilently) {
  AudioDriver driver("no-such-driver");
  InitSound();
  datafiles::BackName = "Night";
  // No tune file exists here, Autumn included, so a PlayMusic that tried to open one would throw
  // EFOpenError and fail the test.
  datafiles::MusicName = "Gone";
  LoadSoundSet();
  for (int k = 1; k <= SlotCount; ++k) EXPECT_EQ(Samples[k], nullptr);
  PlayMusic(datafiles::MusicName);
  EXPECT_EQ(datafiles::MusicName, "Gone") << "no fallback without sound";
  EXPECT_EQ(MusicStream, nullptr);
  EXPECT_EQ(MusicData.Size(), 0u);
  PlaySample(game::SoundPlace);
  // The channel is still -1 and the stream null here, and both calls must accept that.
  SetChannelVolume(MusicChannel, 0);
  StopStream(MusicStream);

  // The shutdown calls, with the stream closed before the MusicData it would read from is freed.
  FreeSounds();
  CloseStream(MusicStream);
  CloseSound();
  FreeMusicData();
  EXPECT_EQ(platform::PlayingChannels(), 0);
}
