// The event-sound slots on the real mixer (dummy driver), with coded sound files
// in a scratch folder. Each fixture file has a length of its own, so the size
// of the sample in a slot tells which file it came from.
#include "sound/eventsounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/seams.h"
#include "platform/audio.h"
#include "platform/errors.h"
#include "sound/soundstart.h"
#include "tests/sound/sound_fixture.h"

using namespace sound;
using sound_tests::AudioDriver;
using sound_tests::SoundTest;

namespace {

std::string SetFile(const std::string& set, int k) { return "Sounds\\" + set + "_" + EventNames[k] + ".K5V"; }

class EventSoundTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    InitSound();
    ASSERT_TRUE(datafiles::SoundAvailable);
  }

  // A file of its own length for each (set, slot), remembered for Holds().
  void Give(const std::string& set, int k) {
    double seconds = 0.01 + 0.001 * static_cast<double>(next_++);
    WriteCoded(SetFile(set, k), ToneWav(seconds));
    TSample probe = nullptr;
    LoadSample(SetFile(set, k), probe);
    bytes_[SetFile(set, k)] = platform::SampleBytes(probe);
    FreeSample(probe);
  }
  void GiveAll(const std::string& set) {
    for (int k = 1; k <= SlotCount; ++k) Give(set, k);
  }
  bool Holds(int k, const std::string& set) const {
    return Samples[k] != nullptr && platform::SampleBytes(Samples[k]) == bytes_.at(SetFile(set, k));
  }
  void LoadSet(const std::string& set) {
    datafiles::BackName = set;
    LoadSoundSet();
  }

 private:
  int next_ = 0;
  std::map<std::string, std::size_t> bytes_;
};

}  // namespace

TEST_F(EventSoundTest, EachSlotTakesTheSetsFileOrTheDefault) {
  GiveAll("Default");
  GiveAll("Night");
  Give("Sand", SlotPlace);

  LoadSet("Night");  // the set has all nine
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, "Night")) << EventNames[k];
    EXPECT_FALSE(SampleIsDefault[k]);
  }

  LoadSet("Sand");  // only its own Place; the rest fall back
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, k == SlotPlace ? "Sand" : "Default")) << EventNames[k];
    EXPECT_EQ(SampleIsDefault[k], k != SlotPlace);
  }

  LoadSet("Green");  // none of its own: Place goes back to the default
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, "Default")) << EventNames[k];
    EXPECT_TRUE(SampleIsDefault[k]);
  }
}

TEST_F(EventSoundTest, TheDefaultIsLoadedOnceAndASetsOwnFileEveryTime) {
  GiveAll("Default");
  Give("Sand", SlotMark);
  LoadSet("Green");
  TSample button = Samples[SlotButton];
  // Gone from disk, yet a set without a Button of its own needs no new read.
  std::filesystem::remove(std::filesystem::path("Sounds") / "Default_Button.K5V");
  EXPECT_NO_THROW(LoadSet("Blue"));
  EXPECT_EQ(Samples[SlotButton], button);

  LoadSet("Sand");
  ASSERT_TRUE(Holds(SlotMark, "Sand"));
  Give("Sand", SlotMark);  // the same set again, its file changed meanwhile
  LoadSet("Sand");
  EXPECT_TRUE(Holds(SlotMark, "Sand"));
  EXPECT_EQ(Samples[SlotButton], button);
}

TEST_F(EventSoundTest, UndecodableOrEmptyFilesLeaveTheSlotSilent) {
  GiveAll("Default");
  // The right WAV coded under another name decodes to noise.
  std::vector<std::uint8_t> wav = ToneWav(0.05);
  std::int32_t wrongKey = datafiles::FileNameKey("Sounds\\Other.K5V", datafiles::FileKey);
  datafiles::CodeBuffer(wav.data(), wav.size(), datafiles::CodeEncode, wrongKey);
  testing_support::WriteRaw(SetFile("Odd", SlotPlace), std::vector<unsigned char>(wav.begin(), wav.end()));
  testing_support::WriteRaw(SetFile("Odd", SlotMark), {});

  EXPECT_NO_THROW(LoadSet("Odd"));
  EXPECT_EQ(Samples[SlotPlace], nullptr);
  EXPECT_EQ(Samples[SlotMark], nullptr);
  EXPECT_FALSE(SampleIsDefault[SlotPlace]);
  EXPECT_TRUE(Holds(SlotButton, "Default"));
  PlaySample(SlotPlace);  // silent, and no harm
  EXPECT_EQ(platform::PlayingChannels(), 0);
}

TEST_F(EventSoundTest, AMissingDefaultRaisesTheFileOpenErrorAndLeavesNoStaleHandle) {
  GiveAll("Default");
  LoadSet("Green");
  std::filesystem::remove(std::filesystem::path("Sounds") / "Default_Help.K5V");
  Give("Sand", SlotHelp);
  LoadSet("Sand");
  try {
    LoadSet("Green");  // Help must come from the default again, which is gone
    FAIL() << "no error";
  } catch (const platform::EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("Sounds\\Default_Help.K5V"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Samples[SlotHelp], nullptr);
  EXPECT_FALSE(SampleIsDefault[SlotHelp]);
  PlaySample(SlotHelp);
  FreeSounds();
}

// A set file that passes the exists test but cannot be read (as one deleted
// in between would): the slot ends empty, never holding the freed sample, and
// the next set fills it from the default again.
TEST_F(EventSoundTest, AnUnreadableSetFileLeavesTheSlotEmptyNotDangling) {
  GiveAll("Default");
  LoadSet("Green");
  ASSERT_TRUE(SampleIsDefault[SlotPlace]);
  std::filesystem::create_symlink("/proc/self/mem", std::filesystem::path("Sounds") / "Broken_Place.K5V");
  EXPECT_THROW(LoadSet("Broken"), platform::EFOpenError);
  EXPECT_EQ(Samples[SlotPlace], nullptr);
  EXPECT_FALSE(SampleIsDefault[SlotPlace]);
  PlaySample(SlotPlace);

  LoadSet("Green");
  EXPECT_TRUE(Holds(SlotPlace, "Default"));
}

TEST_F(EventSoundTest, PlaySampleOverlapsItselfOnFreeChannels) {
  WriteCoded(SetFile("Default", SlotPlace), ToneWav(2.0));
  LoadSound(SetFile("Green", SlotPlace), SetFile("Default", SlotPlace), SlotPlace);
  PlaySample(SlotPlace);
  game::GameSeams.PlaySample(SlotPlace);  // the game core's way in
  EXPECT_EQ(platform::PlayingChannels(), 2);
  PlaySample(SlotHelp);  // an empty slot
  PlaySample(0);
  PlaySample(10);
  EXPECT_EQ(platform::PlayingChannels(), 2);

  FreeSounds();  // stops what still plays, and the handles go
  EXPECT_EQ(Samples[SlotPlace], nullptr);
  EXPECT_EQ(platform::PlayingChannels(), 0);
  FreeSounds();
}

TEST_F(EventSoundTest, TheShippedSetsLoadWhole) {
  for (const char* set : {"Default", "Night"}) {
    for (int k = 1; k <= SlotCount; ++k) CopyFromDatas(SetFile(set, k));
  }
  for (const char* set : {"Night", "Green"}) {
    LoadSet(set);
    for (int k = 1; k <= SlotCount; ++k) {
      ASSERT_NE(Samples[k], nullptr) << set << " " << EventNames[k];
      EXPECT_EQ(SampleIsDefault[k], std::string(set) == "Green");
      // Short sounds: at 22050 Hz, 16-bit stereo, under 1.5 s each.
      EXPECT_LT(platform::SampleBytes(Samples[k]), 22050u * 4 * 3 / 2) << EventNames[k];
    }
  }
}
