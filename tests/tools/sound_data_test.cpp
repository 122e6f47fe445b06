// The synthesized sounds and tunes as the game gets them: the tunes decoded
// back from the built DATAS with libvorbisfile, the event sounds as made.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "datafiles/encrypt.h"
#include "platform/stringlist.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/music.h"
#include "tools/kelvane-data/sounds.h"

using namespace kelvane_data;

namespace {

namespace fs = std::filesystem;

// A file of the built DATAS, decoded with the key of its logical name.
std::vector<std::uint8_t> ReadDatas(const std::string& logicalName) {
  // Logical names separate folders with backslashes, which the path on disk needs as forward
  // slashes. Only this copy is changed.
  std::string relative = logicalName;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  std::ifstream in(fs::path(KELVANE_DATAS_DIR) / relative, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The bytes are decoded in place. The key comes from the logical name as passed in, backslashes
  // included, not from the path on disk.
  datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeDecode,
                        datafiles::FileNameKey(logicalName, datafiles::DefaultFileKey));
  return bytes;
}

// The source the vorbisfile callbacks read from. It only points at the bytes, so the vector must
// outlive the decoder. The callbacks keep pos between 0 and the size, which ReadMem's subtraction
// relies on.
struct MemoryFile {
  const std::vector<std::uint8_t>* bytes;
  std::size_t pos = 0;
};

// Follows the fread contract: it copies what is left if less than the request remains, and returns
// the number of whole items. At the end of the data n is 0 and so is the result, which the decoder
// reads as end of file.
std::size_t ReadMem(void* to, std::size_t size, std::size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  std::size_t n = std::min(size * count, f->bytes->size() - f->pos);
  std::memcpy(to, f->bytes->data() + f->pos, n);
  f->pos += n;
  return size == 0 ? 0 : n / size;
}

// Follows the fseek contract: 0 on success, -1 for a target outside the data, which leaves the
// position alone. A target equal to the size is allowed, because the decoder seeks to the end to
// learn the length.
int SeekMem(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                          : static_cast<ogg_int64_t>(f->bytes->size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
  f->pos = static_cast<std::size_t>(to);
  return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// What DecodeOgg returns. If the stream can't be opened, rate and channels stay 0 and pcm stays
// empty, so callers can tell by checking the rate.
struct DecodedTune {
  int rate = 0;
  int channels = 0;
  std::vector<std::string> comments;
  StereoSignal pcm;
};

DecodedTune DecodeOgg(const std::vector<std::uint8_t>& bytes) {
  MemoryFile file{&bytes};
  OggVorbis_File vf;
  // The close callback is null because the memory belongs to the caller.
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  DecodedTune tune;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return tune;
  tune.rate = static_cast<int>(ov_info(&vf, -1)->rate);
  tune.channels = ov_info(&vf, -1)->channels;
  vorbis_comment* vc = ov_comment(&vf, -1);
  for (int i = 0; i < vc->comments; ++i) tune.comments.emplace_back(vc->user_comments[i]);
  // ov_read_float gives the number of samples per channel, 0 at the end and a negative number on
  // an error. Either of the last two ends the loop, so a damaged stream comes out shorter and not
  // as an exception.
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n <= 0) break;
    tune.pcm.left.insert(tune.pcm.left.end(), pcm[0], pcm[0] + n);
    // The last channel serves as the right one: index 1 for stereo, and index 0 for mono, which
    // copies the single channel to both sides.
    tune.pcm.right.insert(tune.pcm.right.end(), pcm[tune.channels - 1], pcm[tune.channels - 1] + n);
  }
  ov_clear(&vf);
  return tune;
}

// The step between neighbouring samples that only one in a thousand exceeds.
double TypicalLargeStep(const Signal& s) {
  // The signal must hold at least two samples, or there is no step to choose from.
  std::vector<float> steps(s.size() - 1);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::fabs(s[i + 1] - s[i]);
  // With 1,000,000 steps this is index 999,000, so about a thousand steps are as large or larger.
  // nth_element puts the right value at that place without sorting the rest.
  auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), nth, steps.end());
  return *nth;
}

// Zero crossings per second: a rough measure of how bright a sound is.
double Brightness(const Signal& s) {
  // Counts changes of sign, with zero taken as positive. A pure tone crosses twice per period, so
  // 440 Hz gives about 880.
  int crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings * static_cast<double>(SynthRate) / static_cast<double>(s.size());
}

}  // namespace

TEST(ShippedTunes, LoopWithoutAClickAtSensibleLevels) {
  std::vector<std::string> names = TuneNames();
  // Without a minimum count, an empty list would let the loop below pass having checked nothing.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names.front(), "Autumn");
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    DecodedTune tune = DecodeOgg(ReadDatas("Music\\" + name + ".ogg"));
    // These two are assertions because a failed decode leaves both at 0, and the code below reads
    // the first and last samples.
    ASSERT_EQ(tune.rate, SynthRate);
    ASSERT_EQ(tune.channels, 2);
    double seconds = static_cast<double>(tune.pcm.left.size()) / SynthRate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    // The whole file is the loop, so no comment tag may name a loop point inside it.
    for (const auto& c : tune.comments) EXPECT_EQ(c.find("LOOP"), std::string::npos) << c;

    TuneMeasures m = MeasureTune(tune.pcm);
    EXPECT_LT(m.peak, 0.9) << "no clipping";
    EXPECT_GT(m.rms, 0.04) << "loud enough to hear under the effects";
    EXPECT_LT(m.rms, 0.25);
    // The jump from the last sample back to the first is no larger than the
    // steps the music makes anyway, and it starts from near silence.
    for (const Signal* channel : {&tune.pcm.left, &tune.pcm.right}) {
      EXPECT_LE(std::fabs(channel->back() - channel->front()), TypicalLargeStep(*channel));
      EXPECT_LT(std::fabs(channel->front()), 0.02);
    }
  }
}

// As the player hears them, after the coding: overtones up to the top of the
// band, and instruments and room spread left and right.
TEST(ShippedTunes, SoundBrightAndWideAfterCoding) {
  for (const auto& name : TuneNames()) {
    SCOPED_TRACE(name);
    TuneMeasures m = MeasureTune(DecodeOgg(ReadDatas("Music\\" + name + ".ogg")).pcm);
    EXPECT_GE(m.above2k, kLeastAbove2k);
    EXPECT_GE(m.above5k, kLeastAbove5k);
    EXPECT_GE(m.width, kLeastWidth);
    EXPECT_LT(m.width, 1.0) << "the middle stays the strongest";
  }
}

// The rendered loops before encoding: each joins its own start, and it is no
// short pattern repeated (its eight-second stretches differ, none silent).
TEST(ShippedTunes, AreExactLoopsThatVary) {
  for (const auto& name : TuneNames()) {
    SCOPED_TRACE(name);
    StereoSignal loop = RenderTune(name);
    // Before encoding the seam must be far tighter than in the decoded test: under a tenth of the
    // smaller typical step of the two channels.
    EXPECT_LT(SeamJump(loop), std::min(TypicalLargeStep(loop.left), TypicalLargeStep(loop.right)) / 10);
    std::size_t window = 8 * SynthRate;
    std::vector<double> levels;
    // Only whole windows count, so a tail shorter than eight seconds is left out. The seven levels
    // required below mean at least 56 seconds of music. The left channel alone is measured.
    for (std::size_t at = 0; at + window <= loop.left.size(); at += window) {
      levels.push_back(Rms(Signal(loop.left.begin() + static_cast<std::ptrdiff_t>(at),
                                  loop.left.begin() + static_cast<std::ptrdiff_t>(at + window))));
    }
    ASSERT_GE(levels.size(), 7u);
    // A spread between the loudest and quietest window shows that the music changes, and the floor
    // on the next line shows that no window is silent.
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()) - *std::min_element(levels.begin(), levels.end()), 0.005);
    EXPECT_GT(*std::min_element(levels.begin(), levels.end()), 0.02);
  }
  EXPECT_THROW(RenderTune("Nothing"), BuildError);
}

// The builder's check on a two-second loop of notes: the bright, placed one
// passes; the muffled, the mono, the clipping and the jumping ones (what the
// tunes were, or could become) are refused.
TEST(TuneCheck, RefusesMuffledMonoClippingAndJumpingLoops) {
  // The two timbres share their last group of four numbers and differ in the partials: the bright
  // one reaches up to 19, the dull one stops at 3.
  const Timbre bright{{{1, 1, 0}, {2, 0.5, 0}, {3, 0.33, 0}, {5, 0.2, 0}, {8, 0.12, 0}, {13, 0.08, 0}, {19, 0.06, 0}},
                      {0.05, 0.0, 1.0, 0.3}};
  const Timbre dull{{{1, 1, 0}, {2, 0.3, 0}, {3, 0.1, 0}}, {0.05, 0.0, 1.0, 0.3}};
  auto chords = [](const Timbre& timbre, double spread) {
    StereoSignal loop{Signal(2 * SynthRate, 0.0f), Signal(2 * SynthRate, 0.0f)};
    for (int i = 0; i < 4; ++i) {
      double pan = (i % 2 == 0 ? -spread : spread);
      // The notes start 0.4 seconds apart, at 0, 0.4, 0.8 and 1.2 seconds, and alternate between
      // the sides. A spread of 0 puts all four in the middle, which makes the mono case.
      AddNote(loop, i * SynthRate * 2 / 5, NoteFrequency(57 + 4 * i), 0.3, 0.2, timbre, pan, true);
    }
    return loop;
  };
  StereoSignal good = chords(bright, 0.7);
  // The good loop has to pass first. The clipping and jumping cases are copies of it with one
  // thing spoilt, so their refusal can then only come from that change.
  ASSERT_NO_THROW(CheckTune("Good", good));

  StereoSignal clipping = good;
  Normalize(clipping, 1.2);
  StereoSignal jumping = good;
  // Only the last sample of the right channel moves, so a check that looked at the left channel
  // alone would miss it.
  jumping.right.back() += 0.1f;
  const struct {
    const char* name;
    StereoSignal loop;
    const char* why;
  } refused[] = {
      {"Muffled", chords(dull, 0.7), "muffled"},
      {"Mono", chords(bright, 0.0), "mono"},
      {"Clipping", clipping, "clips"},
      {"Jumping", jumping, "clicks"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    try {
      CheckTune(c.name, c.loop);
      ADD_FAILURE() << "not refused";
    } catch (const BuildError& e) {
      // The message must give the reason as well as the name of the tune, so a refusal for some
      // other fault does not count.
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
}

TEST(EventSounds, FitTheirEvents) {
  struct Limits {
    double shortest, longest;  // seconds
  };
  // The allowed lengths by event, the same for both sets. An event name that is not listed here
  // fails the test.
  const std::map<std::string, Limits> limits = {
      {"Button", {0.02, 0.06}}, {"Mark", {0.02, 0.06}},   {"Place", {0.06, 0.15}},
      {"Delete", {0.06, 0.15}}, {"ShowBS", {0.06, 0.15}}, {"Pinned", {0.06, 0.15}},
      {"Help", {0.2, 0.4}},     {"Solved", {0.6, 1.0}},   {"HiScore", {0.9, 1.5}}};
  std::map<std::string, std::map<std::string, Signal>> sets;
  for (const auto& sound : SynthesizeEventSounds()) {
    SCOPED_TRACE(sound.logicalName);
    const std::string& file = sound.logicalName;
    ASSERT_EQ(file.rfind("Sounds\\", 0), 0u);
    ASSERT_EQ(file.substr(file.size() - 4), ".K5V");
    // The prefix takes 7 characters and the extension 4, hence 11. "Sounds\Default_Button.K5V" has
    // 25 characters, so 14 are kept: "Default_Button", which splits at the underscore into set and
    // event.
    std::string base = file.substr(7, file.size() - 11);
    std::string set = base.substr(0, base.find('_'));
    std::string event = base.substr(base.find('_') + 1);
    ASSERT_TRUE(limits.count(event)) << event;
    double seconds = static_cast<double>(sound.signal.size()) / SynthRate;
    EXPECT_GE(seconds, limits.at(event).shortest);
    EXPECT_LE(seconds, limits.at(event).longest);
    EXPECT_LT(Peak(sound.signal), 0.9);
    EXPECT_GT(Peak(sound.signal), 0.2);
    EXPECT_LT(std::fabs(sound.signal.front()), 0.01) << "starts without a click";
    EXPECT_LT(std::fabs(sound.signal.back()), 0.01) << "ends without a click";
    EXPECT_LT(EncodeWav(sound.signal).size(), 60000u);
    sets[set][event] = sound.signal;
  }
  // Events are map keys and were checked against the nine limits above, so nine entries mean that
  // the set has every event.
  ASSERT_EQ(sets["Default"].size(), 9u);
  ASSERT_EQ(sets["Night"].size(), 9u);
  for (auto& [set, sounds] : sets) {
    SCOPED_TRACE(set);
    // The knock on a clue is the dullest sound; the button click brighter than a placed digit.
    for (const auto& [event, signal] : sounds) {
      if (event != "Pinned") {
        EXPECT_LT(Brightness(sounds["Pinned"]), Brightness(signal)) << event;
      }
    }
    EXPECT_GT(Brightness(sounds["Button"]), Brightness(sounds["Place"]));
  }
  // The two sets may not share a sound: for each event the samples must differ.
  for (const auto& [event, signal] : sets["Default"]) EXPECT_NE(signal, sets["Night"][event]) << event;
}

TEST(EventSounds, TheDefaultsAndAutumnAreInTheFileList) {
  // The list is stored coded like the other data files, so it goes through the same decoding
  // before it is split into lines.
  auto bytes = ReadDatas("FILELIST.TXT");
  platform::TStringList list;
  list.SetText(std::string(bytes.begin(), bytes.end()));
  auto lines = list.Lines();
  for (const char* event : {"Button", "ShowBS", "Help", "Delete", "Solved", "Mark", "Place", "HiScore", "Pinned"}) {
    std::string name = std::string("Sounds\\Default_") + event + ".K5V";
    EXPECT_NE(std::find(lines.begin(), lines.end(), name), lines.end()) << name;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Music\\Autumn.ogg"), lines.end());
}
