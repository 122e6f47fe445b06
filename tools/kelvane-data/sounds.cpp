/*
 * Builds short mono effects from synthesized notes and noise bursts, one recipe per event, and
 * runs each recipe once per theme. A recipe starts from a silent buffer of fixed length, adds its
 * notes at sample offsets and scales the sum to a peak of its own. The theme shifts pitches,
 * mellows the partials and seeds the noise. SynthesizeEventSounds adds a last short fade and the
 * file name, and BuildSounds writes the signals out as WAV data.
 */
#include "tools/kelvane-data/sounds.h"

#include <string>
#include <vector>

#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

namespace {

// What tells one sound set from another.
struct SoundTheme {
  const char* name;
  double pitch;      // semitones up (down when negative) from the Default set
  double bellRatio;  // the inharmonic partial of its bells
  double softness;   // 0 bright .. 1 mellow
  std::uint32_t seed;
};

std::int64_t At(double seconds) { return static_cast<std::int64_t>(seconds * SynthRate); }

// The length is final: the recipes add notes without wrapping, so whatever runs past it is
// dropped. It has to hold the release too, as in ShowBS, where 0.08 s held and 0.02 s of release
// fit into 0.11 s.
Signal Silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * SynthRate), 0.0f); }

double Hz(const SoundTheme& theme, double midiNote) { return NoteFrequency(midiNote + theme.pitch); }

Timbre Bell(const SoundTheme& theme, double decay) {
  return Timbre{{{1.0, 1.0, 0},
                 {2.0, 0.35 * (1 - 0.5 * theme.softness), decay * 0.5},
                 {theme.bellRatio, 0.25 * (1 - 0.6 * theme.softness), decay * 0.25},
                 {4.2, 0.08 * (1 - theme.softness), decay * 0.12}},
                {0.003, decay, 0.0, 0.05}};
}

Timbre Wood(double decay) {
  return Timbre{{{1.0, 1.0, 0}, {3.9, 0.3, decay * 0.2}, {9.2, 0.1, decay * 0.08}}, {0.001, decay, 0.0, 0.01}};
}

Timbre Brass(const SoundTheme& theme) {
  Timbre t{{}, {0.025, 0.9, 0.75, 0.08}};
  int count = theme.softness > 0.5 ? 4 : 7;
  for (int n = 1; n <= count; ++n) t.partials.push_back({static_cast<double>(n), 1.0 / n, 0});
  t.brightAttack = 0.05;
  t.vibratoHz = 5.5;
  t.vibratoDepth = 0.12;
  // The short notes of HiScore last 0.18 s with their release and so stay straight; only its held
  // notes are long enough to waver.
  t.vibratoDelay = 0.25;
  return t;
}

Signal Button(const SoundTheme& theme) {
  Signal s = Silence(0.045);
  AddNote(s, 0, Hz(theme, 90), 0.03, 0.6, Wood(0.008 + 0.004 * theme.softness), false);
  // Each noisy event adds a number of its own to the theme's seed, so no two bursts share a seed:
  // 12, 15, 17 and 20 for Default, 24, 27, 29 and 32 for Night.
  AddNoiseBurst(s, 0, 0.02, 0.25, 3000 - 1200 * theme.softness, 0.003, theme.seed + 1);
  Normalize(s, 0.35);
  return s;
}

Signal ShowBS(const SoundTheme& theme) {
  Signal s = Silence(0.11);
  Timbre pop{{{1.0, 1.0, 0}, {2.0, 0.2, 0.02}}, {0.004, 0.04, 0.0, 0.02}};
  // The last argument is the pitch to glide to, here nine semitones up by the end of the 0.08 s
  // hold.
  AddNote(s, 0, Hz(theme, 79), 0.08, 1.0, pop, false, Hz(theme, 88));
  Normalize(s, 0.4);
  return s;
}

Signal Help(const SoundTheme& theme) {
  Signal s = Silence(0.33);
  double second = theme.softness > 0.5 ? 3 : 4;  // a minor third at night, a major third by day
  AddNote(s, 0, Hz(theme, 84), 0.12, 0.8, Bell(theme, 0.12), false);
  AddNote(s, At(0.12), Hz(theme, 84 + second), 0.16, 1.0, Bell(theme, 0.15), false);
  Normalize(s, 0.45);
  return s;
}

Signal Delete(const SoundTheme& theme) {
  Signal s = Silence(0.12);
  Timbre slide{{{1.0, 1.0, 0}, {3.0, 0.12, 0.03}}, {0.004, 0.05, 0.0, 0.02}};
  AddNote(s, 0, Hz(theme, 81), 0.09, 1.0, slide, false, Hz(theme, 65));
  AddNoiseBurst(s, 0, 0.08, 0.12, 1800, 0.03, theme.seed + 4);
  Normalize(s, 0.4);
  return s;
}

// The chord is picked by softness and goes straight to NoteFrequency, so theme.pitch does not
// shift it. The notes enter 0.07 s apart at levels 1.0, 0.9, 0.8 and 0.7.
Signal Solved(const SoundTheme& theme) {
  Signal s = Silence(0.85);
  std::vector<double> chord =
      theme.softness > 0.5 ? std::vector<double>{81, 84, 88, 93} : std::vector<double>{84, 88, 91, 96};
  for (std::size_t i = 0; i < chord.size(); ++i) {
    AddNote(s, At(0.07 * static_cast<double>(i)), NoteFrequency(chord[i]), 0.5, 1.0 - 0.1 * static_cast<double>(i),
            Bell(theme, 0.3), false);
  }
  FadeOut(s, 0.08);
  Normalize(s, 0.55);
  return s;
}

Signal Mark(const SoundTheme& theme) {
  Signal s = Silence(0.04);
  AddNote(s, 0, Hz(theme, 100), 0.02, 0.5, Wood(0.004), false);
  AddNoiseBurst(s, 0, 0.015, 0.3, 5000 - 2000 * theme.softness, 0.002, theme.seed + 6);
  Normalize(s, 0.3);
  return s;
}

Signal Place(const SoundTheme& theme) {
  Signal s = Silence(0.11);
  AddNote(s, 0, Hz(theme, 81), 0.09, 1.0, Wood(0.035 + 0.02 * theme.softness), false);
  Normalize(s, 0.45);
  return s;
}

Signal HiScore(const SoundTheme& theme) {
  Signal s = Silence(1.25);
  Timbre brass = Brass(theme);
  // Three rising notes of the chord, then its octave held over the chord.
  std::vector<double> call = theme.softness > 0.5 ? std::vector<double>{62, 66, 69} : std::vector<double>{67, 72, 76};
  double t = 0.0;
  for (double note : call) {
    AddNote(s, At(t), NoteFrequency(note), 0.1, 0.8, brass, false);
    t += 0.13;
  }
  // The loop leaves t at 0.39 s. For Default the held chord is 79 over 72 and 76, with the lower
  // two at less than half the level.
  AddNote(s, At(t), NoteFrequency(call[0] + 12), 0.6, 1.0, brass, false);
  AddNote(s, At(t), NoteFrequency(call[1]), 0.6, 0.45, brass, false);
  AddNote(s, At(t), NoteFrequency(call[2]), 0.6, 0.45, brass, false);
  FadeOut(s, 0.1);
  Normalize(s, 0.6);
  return s;
}

Signal Pinned(const SoundTheme& theme) {
  Signal s = Silence(0.11);
  Timbre knock{{{1.0, 1.0, 0}, {2.3, 0.25, 0.01}}, {0.002, 0.025, 0.0, 0.02}};
  AddNote(s, 0, Hz(theme, 57), 0.06, 1.0, knock, false, Hz(theme, 48));
  AddNoiseBurst(s, 0, 0.03, 0.35, 600, 0.008, theme.seed + 9);
  Normalize(s, 0.5);
  return s;
}

using Recipe = Signal (*)(const SoundTheme&);
// In slot order, as the game names the events.
const std::vector<std::pair<const char*, Recipe>> kEvents = {
    {"Button", Button}, {"ShowBS", ShowBS}, {"Help", Help},       {"Delete", Delete}, {"Solved", Solved},
    {"Mark", Mark},     {"Place", Place},   {"HiScore", HiScore}, {"Pinned", Pinned}};

const std::vector<SoundTheme> kThemes = {{"Default", 0.0, 3.0, 0.0, 11}, {"Night", -2.0, 3.5, 0.8, 23}};

}  // namespace

std::vector<EventSound> SynthesizeEventSounds() {
  std::vector<EventSound> sounds;
  for (const auto& theme : kThemes) {
    for (const auto& [event, recipe] : kEvents) {
      Signal s = recipe(theme);
      // Comes after the recipe's own scaling and takes the last sample to exactly zero, so
      // playback ends without a step.
      FadeOut(s, 0.004);
      sounds.push_back({std::string("Sounds\\") + theme.name + "_" + event + ".K5V", std::move(s)});
    }
  }
  return sounds;
}

void BuildSounds(DataWriter& writer) {
  for (const auto& sound : SynthesizeEventSounds()) writer.AddFile(sound.logicalName, EncodeWav(sound.signal));
}

}  // namespace kelvane_data
