// The event-sound slots on the real mixer (dummy driver), with coded sound files
// in a scratch folder. Each fixture file has a length of its own, so the size
// of the sample in a slot tells which file it came from.
#include "sound/eventsounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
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
  Give("Sand", game::SoundPlace);

  LoadSet("Night");  // the set has all nine
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, "Night")) << EventNames[k];
    EXPECT_FALSE(SampleIsDefault[k]);
  }

  LoadSet("Sand");  // only its own Place; the rest fall back
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, k == game::SoundPlace ? "Sand" : "Default")) << EventNames[k];
    EXPECT_EQ(SampleIsDefault[k], k != game::SoundPlace);
  }

  LoadSet("Green");  // none of its own: Place goes back to the default
  for (int k = 1; k <= SlotCount; ++k) {
    EXPECT_TRUE(Holds(k, "Default")) << EventNames[k];
    EXPECT_TRUE(SampleIsDefault[k]);
  }
}

TEST_F(EventSoundTest, TheDefaultIsLoadedOnceAndASetsOwnFileEveryTime) {
  GiveAll("Default");
  Give("Sand", game::SoundMark);
  LoadSet("Green");
  TSample button = Samples[game::SoundButton];
  // Gone from disk, yet a set without a Button of its own needs no new read.
  std::filesystem::remove(std::filesystem::path("Sounds") / "Default_Button.K5V");
  EXPECT_NO_THROW(LoadSet("Blue"));
  EXPECT_EQ(Samples[game::SoundButton], button);

  LoadSet("Sand");
  ASSERT_TRUE(Holds(game::SoundMark, "Sand"));
  Give("Sand", game::SoundMark);  // the same set again, its file changed meanwhile
  LoadSet("Sand");
  EXPECT_TRUE(Holds(game::SoundMark, "Sand"));
  EXPECT_EQ(Samples[game::SoundButton], button);
}

TEST_F(EventSoundTest, UndecodableOrEmptyFilesLeaveTheSlotSilent) {
  GiveAll("Default");
  // The right WAV coded under another name decodes to noise.
  std::vector<std::uint8_t> wav = ToneWav(0.05);
  std::int32_t wrongKey = datafiles::FileNameKey("Sounds\\Other.K5V", datafiles::FileKey);
  datafiles::CodeBuffer(wav.data(), wav.size(), datafiles::CodeEncode, wrongKey);
  testing_support::WriteRaw(SetFile("Odd", game::SoundPlace), std::vector<unsigned char>(wav.begin(), wav.end()));
  testing_support::WriteRaw(SetFile("Odd", game::SoundMark), {});

  EXPECT_NO_THROW(LoadSet("Odd"));
  EXPECT_EQ(Samples[game::SoundPlace], nullptr);
  EXPECT_EQ(Samples[game::SoundMark], nullptr);
  EXPECT_FALSE(SampleIsDefault[game::SoundPlace]);
  EXPECT_TRUE(Holds(game::SoundButton, "Default"));
  PlaySample(game::SoundPlace);  // silent, and no harm
  EXPECT_EQ(platform::PlayingChannels(), 0);
}

TEST_F(EventSoundTest, AMissingDefaultRaisesTheFileOpenErrorAndLeavesNoStaleHandle) {
  GiveAll("Default");
  LoadSet("Green");
  std::filesystem::remove(std::filesystem::path("Sounds") / "Default_Help.K5V");
  Give("Sand", game::SoundHelp);
  LoadSet("Sand");
  try {
    LoadSet("Green");  // Help must come from the default again, which is gone
    FAIL() << "no error";
  } catch (const platform::EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("Sounds\\Default_Help.K5V"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Samples[game::SoundHelp], nullptr);
  EXPECT_FALSE(SampleIsDefault[game::SoundHelp]);
  PlaySample(game::SoundHelp);
  FreeSounds();
}

// A set file that passes the exists test but cannot be read (as one deleted
// in between would): the slot ends empty, never holding the freed sample, and
// the next set fills it from the default again.
TEST_F(EventSoundTest, AnUnreadableSetFileLeavesTheSlotEmptyNotDangling) {
  GiveAll("Default");
  LoadSet("Green");
  ASSERT_TRUE(SampleIsDefault[game::SoundPlace]);
  std::filesystem::create_symlink("/proc/self/mem", std::filesystem::path("Sounds") / "Broken_Place.K5V");
  EXPECT_THROW(LoadSet("Broken"), platform::EFOpenError);
  EXPECT_EQ(Samples[game::SoundPlace], nullptr);
  EXPECT_FALSE(SampleIsDefault[game::SoundPlace]);
  PlaySample(game::SoundPlace);

  LoadSet("Green");
  EXPECT_TRUE(Holds(game::SoundPlace, "Default"));
}

TEST_F(EventSoundTest, PlaySampleOverlapsItselfOnFreeChannels) {
  WriteCoded(SetFile("Default", game::SoundPlace), ToneWav(2.0));
  LoadSound(SetFile("Green", game::SoundPlace), SetFile("Default", game::SoundPlace), game::SoundPlace);
  PlaySample(game::SoundPlace);
  PlaySample(game::SoundPlace);
  EXPECT_EQ(platform::PlayingChannels(), 2);
  PlaySample(game::SoundHelp);  // an empty slot
  PlaySample(0);
  PlaySample(10);
  EXPECT_EQ(platform::PlayingChannels(), 2);

  FreeSounds();  // stops what still plays, and the handles go
  EXPECT_EQ(Samples[game::SoundPlace], nullptr);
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

namespace {

struct WavSpec {
  std::uint16_t format = 1, channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  double seconds = 0.2;
  int blockAlign = -1;            // -1: what the format needs
  std::int64_t claimedData = -1;  // -1: the data's true length
};

void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> MakeWav(const WavSpec& s) {
  const std::uint32_t align = s.blockAlign >= 0 ? static_cast<std::uint32_t>(s.blockAlign) : s.channels * s.bits / 8u;
  const auto dataBytes = static_cast<std::uint32_t>(s.seconds * s.rate) * align;
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  Put(out, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
  Put(out, 16, 4);
  Put(out, s.format, 2);
  Put(out, s.channels, 2);
  Put(out, s.rate, 4);
  Put(out, s.rate * align, 4);
  Put(out, align, 2);
  Put(out, s.bits, 2);
  for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
  Put(out, s.claimedData >= 0 ? static_cast<std::uint32_t>(s.claimedData) : dataBytes, 4);
  for (std::uint32_t i = 0; i < dataBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 37));
  return out;
}

std::vector<std::uint8_t> CorpusFile(const std::string& name) {
  std::ifstream in(std::string(KELVANE_SOURCE_DIR) + "/tests/fuzz/corpus/event_sound/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Only what an event sound is reaches the mixer, which would decode anything it
// recognises whole: a WAV claiming 1 Hz grows to half a gigabyte there, a MIDI
// file without end. The rest leaves its slot silent, judged from the header.
TEST_F(EventSoundTest, OnlyShortPcmWavsBecomeSamples) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool loads;
  };
  const std::vector<Case> cases = {
      {"16-bit mono at 22050 Hz", MakeWav({}), true},
      {"8-bit mono at 8 kHz", MakeWav({.rate = 8000, .bits = 8}), true},
      {"16-bit stereo at 48 kHz", MakeWav({.channels = 2, .rate = 48000}), true},
      {"five seconds", MakeWav({.rate = 8000, .seconds = 5.0}), true},
      {"no channels", CorpusFile("zero-channels.wav"), false},
      {"1 Hz", CorpusFile("one-hertz.wav"), false},
      {"a Creative voice file", CorpusFile("creative-voice.voc"), false},
      {"a MIDI file", CorpusFile("endless.mid"), false},
      {"three channels", MakeWav({.channels = 3}), false},
      {"24 bits", MakeWav({.bits = 24}), false},
      {"floating point", MakeWav({.format = 3, .bits = 32}), false},
      {"below 8 kHz", MakeWav({.rate = 7999}), false},
      {"above 48 kHz", MakeWav({.rate = 96000}), false},
      {"over five seconds", MakeWav({.rate = 8000, .seconds = 5.01}), false},
      {"a block size that is not the sample's", MakeWav({.blockAlign = 4}), false},
      {"data past the end of the file", MakeWav({.claimedData = 100000}), false},
  };
  for (const auto& c : cases) {
    WriteCoded("Sounds\\Test.K5V", c.bytes);
    TSample sample = nullptr;
    EXPECT_EQ(LoadSample("Sounds\\Test.K5V", sample), c.loads) << c.what;
    if (c.loads) {
      // Five seconds at the mixer's 22050 Hz in 16-bit stereo, and a little.
      EXPECT_LE(platform::SampleBytes(sample), 22050u * 4 * 6) << c.what;
    }
    FreeSample(sample);
  }
}
