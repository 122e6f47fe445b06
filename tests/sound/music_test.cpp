// The background music on the real mixer (dummy driver), with coded tunes in a
// scratch folder.
#include "sound/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "datafiles/globals.h"
#include "platform/audio.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "sound/eventsounds.h"
#include "sound/soundstart.h"
#include "tests/sound/sound_fixture.h"

using namespace sound;
using sound_tests::SoundTest;

namespace {

class MusicTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    InitSound();
    ASSERT_TRUE(datafiles::SoundAvailable);
  }
  // A tune whose coded size tells it apart from the others.
  std::size_t GiveTune(const std::string& name, double seconds) {
    auto bytes = ToneOgg(seconds);
    WriteCoded("Music\\" + name + ".ogg", bytes);
    return bytes.size();
  }
};

}  // namespace

TEST_F(MusicTest, AMissingTuneFallsBackToAutumn) {
  std::size_t autumn = GiveTune("Autumn", 1.0);
  std::size_t rain = GiveTune("Rain", 2.0);
  struct Case {
    std::string name;
    std::string nameAfter;
    std::size_t bytes;
  };
  for (const Case& c : {Case{"Rain", "Rain", rain}, Case{"Snow", "Autumn", autumn}, Case{"", "Autumn", autumn}}) {
    datafiles::MusicName = c.name;
    PlayMusic(c.name);
    EXPECT_EQ(datafiles::MusicName, c.nameAfter) << c.name;
    EXPECT_EQ(MusicData.Size(), c.bytes) << "only the current tune is held: " << c.name;
    EXPECT_NE(MusicStream, nullptr);
    EXPECT_EQ(MusicChannel, platform::MusicChannelNumber);
    EXPECT_TRUE(platform::MusicIsPlaying());
  }
}

TEST_F(MusicTest, WithoutAutumnTheErrorLeavesNoStreamBehind) {
  GiveTune("Rain", 0.5);
  PlayMusic("Rain");
  ASSERT_NE(MusicStream, nullptr);
  try {
    PlayMusic("Snow");
    FAIL() << "no error";
  } catch (const platform::EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("Music\\Autumn.ogg"), std::string::npos) << e.what();
  }
  EXPECT_EQ(MusicStream, nullptr);
  EXPECT_EQ(MusicChannel, -1);
  EXPECT_FALSE(platform::MusicIsPlaying());
  // What the options page and the shutdown then do must find nothing to free twice.
  SetChannelVolume(MusicChannel, 100);
  StopStream(MusicStream);
  CloseStream(MusicStream);
  CloseSound();
  FreeMusicData();
}

namespace {

std::vector<std::uint8_t> CorpusFile(const std::string& name) {
  std::ifstream in(std::string(KELVANE_SOURCE_DIR) + "/tests/fuzz/corpus/tune/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> Text(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

}  // namespace

// A tune is an Ogg Vorbis stream and is opened as nothing else: left to guess,
// the mixer takes a WAV of no channels and divides by zero. Anything else is
// taken as a tune that cannot be opened: "Autumn" plays in its place.
TEST_F(MusicTest, ATuneThatIsNoOggVorbisStreamGivesAutumn) {
  const std::size_t autumn = GiveTune("Autumn", 1.0);
  std::vector<std::uint8_t> cut = ToneOgg(1.0);
  cut.resize(60);  // the first page only, the Vorbis headers not whole
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"a WAV of no channels", CorpusFile("zero-channels.wav")},
      {"a WAV of 1 Hz", CorpusFile("one-hertz.wav")},
      {"a tone as WAV", ToneWav(0.2)},
      {"a Creative voice file", CorpusFile("creative-voice.voc")},
      {"a MIDI file", CorpusFile("endless.mid")},
      {"text", Text("Autumn leaves, not a tune\r\n")},
      {"an Ogg stream cut in its headers", cut},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    WriteCoded("Music\\Rain.ogg", c.bytes);
    datafiles::MusicName = "Rain";
    PlayMusic("Rain");
    EXPECT_EQ(datafiles::MusicName, "Autumn") << c.what;
    EXPECT_EQ(MusicData.Size(), autumn) << c.what;
    EXPECT_TRUE(platform::MusicIsPlaying()) << c.what;

    platform::TMemoryStream mem;
    TStream stream = nullptr;
    EXPECT_THROW(OpenStream("Music\\Rain.ogg", mem, stream), platform::EFOpenError) << c.what;
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(mem.Size(), 0u) << c.what;
  }
}

TEST_F(MusicTest, AnAutumnThatIsNoTuneIsTheFileOpenError) {
  WriteCoded("Music\\Autumn.ogg", CorpusFile("zero-channels.wav"));
  for (const char* name : {"Autumn", "Rain"}) {
    try {
      PlayMusic(name);
      FAIL() << "no error for " << name;
    } catch (const platform::EFOpenError& e) {
      EXPECT_NE(std::string(e.what()).find("Music\\Autumn.ogg"), std::string::npos) << e.what();
    }
    EXPECT_EQ(MusicStream, nullptr);
    EXPECT_EQ(MusicChannel, -1);
    EXPECT_EQ(MusicData.Size(), 0u);
  }
}

// The tune name comes from GAME.CFG: like a set name, one with a folder part
// names no tune, and nothing outside the music folder is opened.
TEST_F(MusicTest, ATuneNameLeadingOutOfTheMusicFolderGivesAutumn) {
  const std::size_t autumn = GiveTune("Autumn", 1.0);
  std::filesystem::create_directories("Music/Sub");
  for (const char* logical : {"Music\\..\\Rain.ogg", "Music\\Sub\\Rain.ogg"}) {
    WriteCoded(logical, ToneOgg(2.0));
  }
  for (const std::string& name : {std::string("..\\Rain"), std::string("../Rain"), std::string("Sub\\Rain"),
                                  std::string("Sub/Rain"), std::string("Autumn\0x", 8)}) {
    datafiles::MusicName = name;
    PlayMusic(name);
    EXPECT_EQ(datafiles::MusicName, "Autumn") << name;
    EXPECT_EQ(MusicData.Size(), autumn) << name;
  }
}

TEST_F(MusicTest, StopKeepsTheStreamAndVolumeZeroKeepsItPlaying) {
  GiveTune("Autumn", 3.0);
  datafiles::MusicVolume = 0;
  PlayMusic("Autumn");
  EXPECT_TRUE(platform::MusicIsPlaying()) << "volume 0 streams on silently";
  SetChannelVolume(MusicChannel, 200);
  EXPECT_TRUE(platform::MusicIsPlaying());
  StopStream(MusicStream);
  EXPECT_NE(MusicStream, nullptr);
  EXPECT_FALSE(platform::MusicIsPlaying());
  PlayMusic("Autumn");  // only PlayMusic starts it again
  EXPECT_TRUE(platform::MusicIsPlaying());
}

TEST_F(MusicTest, ATuneLoopsWithoutEnd) {
  GiveTune("Autumn", 0.3);
  PlayMusic("Autumn");
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_TRUE(platform::MusicIsPlaying());
}

// The stream reads from MusicData while it plays; switching tunes again and
// again must never leave it reading freed memory (ASan watches this one).
TEST_F(MusicTest, SwitchingTunesNeverReadsFreedMemory) {
  GiveTune("Autumn", 0.4);
  GiveTune("Rain", 0.6);
  for (int i = 0; i < 20; ++i) {
    PlayMusic(i % 2 == 0 ? "Rain" : "Autumn");
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  EXPECT_TRUE(platform::MusicIsPlaying());
  FreeSounds();
  CloseStream(MusicStream);
  CloseSound();
  FreeMusicData();
}

TEST_F(MusicTest, TheShippedTunesPlay) {
  auto tunes = platform::ListFiles(std::string(KELVANE_DATAS_DIR) + "/Music", ".ogg");
  ASSERT_GE(tunes.size(), 3u);
  for (const auto& file : tunes) {
    CopyFromDatas("Music\\" + file);
    std::string name = file.substr(0, file.size() - 4);
    datafiles::MusicName = name;
    PlayMusic(name);
    EXPECT_EQ(datafiles::MusicName, name);
    EXPECT_NE(MusicStream, nullptr) << name;
    EXPECT_TRUE(platform::MusicIsPlaying()) << name;
  }
  EXPECT_NE(std::find(tunes.begin(), tunes.end(), "Autumn.ogg"), tunes.end());
}
