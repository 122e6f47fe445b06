#include "tools/kelvane-data/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <thread>
#include <tuple>

#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/oggvorbis.h"

namespace kelvane_data {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

enum class Lead { Piano, Flute, Celesta };

// One tune's character: its key, metre and tempo, its chords section by
// section, the order of the sections and the instrument that sings the melody.
struct TuneStyle {
  const char* name;
  double bpm;
  int beatsPerBar;
  int tonic;  // MIDI note of the key's tonic in the melody's octave
  bool minor;
  std::map<char, std::vector<int>> progressions;  // chord degree (0 = tonic) per bar
  const char* form;
  Lead lead;
  bool arpeggio;
  bool sevenths;
  std::uint32_t seed;
  double leadPan;           // where the melody stands, -1 left to +1 right
  double accompanimentPan;  // the centre of the chords and broken chords
};

const std::vector<TuneStyle>& Styles() {
  static const std::vector<TuneStyle> styles = {
      // A slow waltz in D minor on a soft electric piano.
      {"Autumn",
       84,
       3,
       62,
       true,
       {{'A', {0, 5, 2, 6, 0, 3, 4, 0}}, {'B', {3, 0, 5, 4, 3, 6, 2, 4}}},
       "AABA",
       Lead::Piano,
       false,
       false,
       1001,
       -0.35,
       0.3},
      // A light tune in G major: a flute over plucked broken chords.
      {"Meadow",
       100,
       4,
       67,
       false,
       {{'A', {0, 4, 5, 3, 0, 4, 3, 0}}, {'B', {3, 0, 1, 4, 5, 3, 4, 0}}},
       "ABAB",
       Lead::Flute,
       true,
       false,
       2002,
       -0.3,
       0.3},
      // A calm evening piece in F major with seventh chords on a celesta.
      {"Evening",
       70,
       4,
       65,
       false,
       {{'A', {0, 5, 1, 4, 0, 5, 1, 4}}, {'B', {3, 2, 1, 4, 3, 2, 4, 0}}},
       "ABA",
       Lead::Celesta,
       true,
       true,
       3003,
       0.35,
       -0.3},
  };
  return styles;
}

// A seeded generator for the composer's choices.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  int Below(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }
  double Unit() { return Below(1 << 16) / 65536.0; }

 private:
  std::uint32_t state_;
};

struct Note {
  double beat;    // onset, in beats from the loop's start
  double length;  // in beats, before the release
  int degree;     // scale degree from the tonic (may be negative or above 6)
  double velocity;
};

int ScaleNote(const TuneStyle& style, int degree) {
  const auto& scale = style.minor ? kMinor : kMajor;
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return style.tonic + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

std::vector<int> ChordDegrees(const TuneStyle& style, int root) {
  std::vector<int> chord{root, root + 2, root + 4};
  if (style.sevenths) chord.push_back(root + 6);
  return chord;
}

// The chord tone of `chord` (in any octave) nearest to `from`.
int NearestChordTone(const std::vector<int>& chord, int from, int bias) {
  int best = from, bestDistance = 1000;
  for (int tone : chord) {
    for (int octave = -2; octave <= 2; ++octave) {
      int d = tone % 7 + 7 * octave;
      int distance = std::abs(d - from - bias);
      if (distance < bestDistance) {
        best = d;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// Rhythms of one bar, in beats; the last of each list is the cadence.
std::vector<std::vector<double>> Rhythms(int beatsPerBar) {
  if (beatsPerBar == 3) return {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {3}};
  return {{1, 1, 1, 1}, {2, 1, 1}, {1.5, 0.5, 2}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 1, 1}, {3, 1}};
}

// One section's melody: bars 1 and 3 (and 5, 7) share a rhythm, bars 2 and 6
// another, and bars 4 and 8 close the half-phrases on long notes.
std::vector<Note> ComposePhrase(const TuneStyle& style, const std::vector<int>& chords, Dice& dice, int low, int high) {
  auto rhythms = Rhythms(style.beatsPerBar);
  const auto& motifA = rhythms[static_cast<std::size_t>(dice.Below(static_cast<int>(rhythms.size()) - 1))];
  const auto& motifB = rhythms[static_cast<std::size_t>(dice.Below(static_cast<int>(rhythms.size()) - 1))];
  const auto& cadence = rhythms.back();
  std::vector<Note> notes;
  int pitch = (low + high) / 2;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const auto& rhythm = bar % 4 == 3 ? cadence : (bar % 4 == 1 ? motifB : motifA);
    auto chord = ChordDegrees(style, chords[bar]);
    double beat = static_cast<double>(bar) * style.beatsPerBar;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
      bool strong = i == 0 || std::fmod(beat, 2.0) == 0.0;
      if (strong) {
        pitch = NearestChordTone(chord, pitch, dice.Below(5) - 2);
      } else {
        static constexpr std::array<int, 6> kSteps{-2, -1, -1, 1, 1, 2};
        pitch += kSteps[static_cast<std::size_t>(dice.Below(6))];
      }
      if (pitch < low) pitch = low + (low - pitch);
      if (pitch > high) pitch = high - (pitch - high);
      double velocity = (i == 0 ? 1.0 : 0.8) * (0.9 + 0.2 * dice.Unit());
      notes.push_back({beat, rhythm[i], pitch, velocity});
      beat += rhythm[i];
    }
  }
  return notes;
}

// A repeat of a phrase: a few passing notes move by a step, and the
// loudness breathes a little.
std::vector<Note> Vary(std::vector<Note> phrase, Dice& dice) {
  for (auto& note : phrase) {
    bool onBarStart = std::fmod(note.beat, 1.0) == 0.0 && note.length >= 1.0;
    if (!onBarStart && dice.Below(4) == 0) note.degree += dice.Below(2) == 0 ? -1 : 1;
    note.velocity *= 0.95 + 0.1 * dice.Unit();
  }
  return phrase;
}

// `count` harmonics of a string, the n-th at 1/n^tilt, a little sharp as a
// stiff string's are (`stretch`), each upper one dying sooner than the one
// below it; `ring` is the fundamental's time constant (0: they all hold).
std::vector<Partial> StringPartials(int count, double tilt, double ring, double stretch) {
  std::vector<Partial> partials;
  for (int n = 1; n <= count; ++n) {
    double k = n;
    double decay = ring > 0 ? ring / (1.0 + 0.3 * (k - 1.0)) : 0.0;
    partials.push_back({k * std::sqrt(1.0 + stretch * k * k), 1.0 / std::pow(k, tilt), decay});
  }
  return partials;
}

// The instruments. Their overtones reach up to the top of the mixer's band
// (about 10 kHz at 22,050 Hz), so the tunes sound open, not muffled.
Timbre LeadTimbre(Lead lead) {
  switch (lead) {
    case Lead::Piano:  // an electric piano: a bright strike that mellows as it rings
      return Timbre{StringPartials(32, 0.95, 1.6, 0.0002), {0.004, 1.3, 0.0, 0.3}};
    case Lead::Flute: {
      Timbre t{{{1, 1, 0},
                {2, 0.5, 0},
                {3, 0.3, 0},
                {4, 0.2, 0},
                {5, 0.13, 0},
                {6, 0.09, 0},
                {7, 0.07, 0},
                {8, 0.05, 0},
                {9, 0.04, 0},
                {10, 0.03, 0},
                {11, 0.02, 0},
                {12, 0.015, 0}},
               {0.06, 0.8, 0.7, 0.2}};
      t.vibratoHz = 5.0;
      t.vibratoDepth = 0.15;
      t.vibratoDelay = 0.25;
      t.breath = 0.08;
      return t;
    }
    case Lead::Celesta:
      break;
  }
  // Struck metal bars: the upper partials are not whole multiples and fade fast.
  return Timbre{{{1, 1, 0},
                 {2, 0.35, 0.8},
                 {3, 0.2, 0.5},
                 {4.2, 0.18, 0.3},
                 {5.4, 0.15, 0.2},
                 {6.8, 0.11, 0.12},
                 {8.9, 0.09, 0.08},
                 {11.3, 0.07, 0.05},
                 {14.2, 0.06, 0.03},
                 {17.6, 0.05, 0.02}},
                {0.002, 1.0, 0.0, 0.3}};
}

const Timbre kPad{StringPartials(24, 1.3, 0.0, 0.0), {0.5, 0.0, 1.0, 0.8}};          // bowed strings
const Timbre kBass{StringPartials(12, 1.5, 0.9, 0.0), {0.01, 0.9, 0.3, 0.2}};        // a plucked double bass
const Timbre kPluck{StringPartials(40, 0.9, 0.5, 0.0001), {0.002, 0.3, 0.0, 0.06}};  // a harp

class TuneRenderer {
 public:
  explicit TuneRenderer(const TuneStyle& style)
      : style_(style), beatSamples_(SynthRate * 60.0 / style.bpm), dice_(style.seed) {}

  StereoSignal Render() {
    std::vector<int> chords;
    std::vector<Note> melody = ComposeMelody(chords);
    double bars = static_cast<double>(chords.size());
    auto length = static_cast<std::size_t>(std::llround(bars * style_.beatsPerBar * beatSamples_));
    out_.left.assign(length, 0.0f);
    out_.right.assign(length, 0.0f);
    Timbre lead = LeadTimbre(style_.lead);
    for (const auto& n : melody) {
      Play(n.beat, NoteFrequency(ScaleNote(style_, n.degree)), n.length * 0.92, 0.32 * n.velocity, lead,
           style_.leadPan);
    }
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
      bool last = bar + 1 == chords.size();
      Accompany(static_cast<double>(bar) * style_.beatsPerBar, chords[bar], last);
    }
    AddReverb(out_, 0.35, 0.045, true);
    Normalize(out_, 0.5);
    return std::move(out_);
  }

 private:
  void Play(double beat, double frequency, double beats, double level, const Timbre& timbre, double pan) {
    double seconds = beats * beatSamples_ / SynthRate;
    auto [at, fresh] = tones_.try_emplace({frequency, seconds, &timbre});
    if (fresh) at->second = RenderTone(frequency, seconds, timbre);
    MixTone(out_, std::llround(beat * beatSamples_), at->second, level, pan, true);
  }

  // The sections in the order of the form; a letter heard again comes varied.
  std::vector<Note> ComposeMelody(std::vector<int>& chords) {
    std::map<char, std::vector<Note>> phrases;
    std::vector<Note> melody;
    for (const char* p = style_.form; *p != '\0'; ++p) {
      const auto& progression = style_.progressions.at(*p);
      bool again = phrases.count(*p) != 0;
      if (!again) phrases[*p] = ComposePhrase(style_, progression, dice_, *p == 'B' ? 2 : -1, *p == 'B' ? 10 : 7);
      std::vector<Note> phrase = again ? Vary(phrases[*p], dice_) : phrases[*p];
      double offset = static_cast<double>(chords.size()) * style_.beatsPerBar;
      for (auto note : phrase) {
        note.beat += offset;
        melody.push_back(note);
      }
      chords.insert(chords.end(), progression.begin(), progression.end());
    }
    EndOnTonic(melody, static_cast<double>(chords.size() - 1) * style_.beatsPerBar);
    return melody;
  }

  // The last bar: one tonic note, and quiet before the loop starts again.
  void EndOnTonic(std::vector<Note>& melody, double lastBar) {
    std::erase_if(melody, [lastBar](const Note& n) { return n.beat >= lastBar; });
    int degree = 0;
    if (!melody.empty()) degree = 7 * static_cast<int>(std::lround(melody.back().degree / 7.0));
    melody.push_back({lastBar, style_.beatsPerBar - 1.5, degree, 0.9});
  }

  void Accompany(double beat, int root, bool last) {
    double held = last ? 1.0 : style_.beatsPerBar;
    double centre = style_.accompanimentPan;
    auto chord = ChordDegrees(style_, root);
    double padLevel = 0.15 / static_cast<double>(chord.size());  // a seventh chord no louder than a triad
    for (int degree : chord) {
      int note = ScaleNote(style_, degree) - 12;
      while (note > style_.tonic - 3) note -= 12;  // below the melody
      while (note < style_.tonic - 16) note += 12;
      double f = NoteFrequency(note);
      // Two players slightly apart in pitch and in place: a wide chorus.
      Play(beat, f * 1.003, held, padLevel, kPad, centre - 0.5);
      Play(beat, f / 1.003, held, padLevel, kPad, centre + 0.5);
    }
    int bass = ScaleNote(style_, root % 7) - 24;
    Play(beat, NoteFrequency(bass), last ? 1.0 : style_.beatsPerBar * 0.6, 0.18, kBass, 0.0);
    if (style_.beatsPerBar == 4 && !last) Play(beat + 2, NoteFrequency(bass + 7), 1.5, 0.1, kBass, 0.0);
    if (style_.arpeggio && !last) Arpeggio(beat, root);
  }

  // Broken chords in eighths, rising and falling.
  void Arpeggio(double beat, int root) {
    auto chord = ChordDegrees(style_, root);
    std::vector<int> order{chord[0], chord[1], chord[2], chord[0] + 7, chord[2], chord[1]};
    int steps = style_.beatsPerBar * 2;
    for (int i = 0; i < steps; ++i) {
      int note = ScaleNote(style_, order[static_cast<std::size_t>(i) % order.size()]) - 12;
      double accent = i % 2 == 0 ? 1.0 : 0.75;
      Play(beat + 0.5 * i, NoteFrequency(note), 0.45, 0.09 * accent, kPluck, style_.accompanimentPan + 0.2);
    }
  }

  const TuneStyle& style_;
  double beatSamples_;
  Dice dice_;
  StereoSignal out_;
  // The chords and broken chords come back bar after bar: each distinct note
  // is rendered once.
  std::map<std::tuple<double, double, const Timbre*>, Signal> tones_;
};

// The mean square of `s` above `hz`: two second-order Butterworth high-passes
// in a row, steep enough to tell the bands apart.
double MeanSquareAbove(const Signal& s, double hz) {
  double w = kTwoPi * hz / SynthRate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
  double a0 = 1 + alpha;
  double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  Signal band = s;
  for (int stage = 0; stage < 2; ++stage) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (auto& v : band) {
      double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = static_cast<float>(y);
    }
  }
  double rms = Rms(band);
  return rms * rms;
}

}  // namespace

std::vector<std::string> TuneNames() {
  std::vector<std::string> names;
  for (const auto& style : Styles()) names.emplace_back(style.name);
  return names;
}

StereoSignal RenderTune(const std::string& name) {
  for (const auto& style : Styles()) {
    if (name == style.name) return TuneRenderer(style).Render();
  }
  throw BuildError("no tune named " + name);
}

double SeamJump(const StereoSignal& loop) {
  if (loop.left.empty()) return 0.0;
  return std::max(std::fabs(loop.left.front() - loop.left.back()), std::fabs(loop.right.front() - loop.right.back()));
}

TuneMeasures MeasureTune(const StereoSignal& loop) {
  Signal mid(loop.left.size()), side(loop.left.size());
  for (std::size_t i = 0; i < mid.size(); ++i) {
    mid[i] = 0.5f * (loop.left[i] + loop.right[i]);
    side[i] = 0.5f * (loop.left[i] - loop.right[i]);
  }
  TuneMeasures m;
  m.peak = Peak(loop);
  m.seam = SeamJump(loop);
  m.rms = Rms(mid);
  double energy = m.rms * m.rms;
  if (energy <= 0) return m;
  m.above2k = MeanSquareAbove(mid, 2000) / energy;
  m.above5k = MeanSquareAbove(mid, 5000) / energy;
  m.width = Rms(side) * Rms(side) / energy;
  return m;
}

void CheckTune(const std::string& name, const StereoSignal& loop) {
  TuneMeasures m = MeasureTune(loop);
  auto refuse = [&name](const std::string& why) { throw BuildError("tune " + name + " " + why); };
  if (m.peak >= 1.0 || m.seam > 0.02) refuse("clips or clicks");
  if (m.above2k < kLeastAbove2k || m.above5k < kLeastAbove5k) refuse("sounds muffled: too little above 2 and 5 kHz");
  if (m.width < kLeastWidth) refuse("is as good as mono: its left and right hardly differ");
}

void BuildMusic(DataWriter& writer) {
  // Each tune takes a while to render and encode; they go side by side.
  std::vector<std::string> names = TuneNames();
  std::vector<std::string> errors(names.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < names.size(); ++i) {
    workers.emplace_back([&, i] {
      try {
        StereoSignal loop = RenderTune(names[i]);
        CheckTune(names[i], loop);
        // Quality 5 keeps the overtones up to the top of the band.
        writer.AddFile("Music\\" + names[i] + ".ogg",
                       EncodeOggVorbis(loop, SynthRate, 0.5f, static_cast<int>(0x4B560000 + i)));
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    });
  }
  for (auto& w : workers) w.join();
  for (const auto& e : errors) {
    if (!e.empty()) throw BuildError(e);
  }
}

}  // namespace kelvane_data
