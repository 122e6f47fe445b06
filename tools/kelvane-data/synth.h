#pragma once
// The builder's small synthesizer: float signals at the game's mix rate (mono
// for the event sounds, stereo for the tunes), the instruments they are played
// on, and the WAV form the event sounds are stored in. Everything is seeded, so
// a build is repeatable.
#include <cstdint>
#include <vector>

namespace kelvane_data {

constexpr int SynthRate = 22050;  // the mixer's rate: no resampling when played

using Signal = std::vector<float>;

// Two channels of equal length.
struct StereoSignal {
  Signal left, right;
};

// Equal temperament, A4 = MIDI 69 = 440 Hz.
double NoteFrequency(double midiNote);

// A seeded white-noise source in -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float Next();

 private:
  std::uint32_t state_;
};

// One partial of an additive tone: a multiple of the note's frequency, its
// level, and a time constant of its own in seconds (0: it follows the note).
struct Partial {
  double ratio;
  double level;
  double decay;
};

// How a note starts and ends: attack to full, exponential decay with time
// constant `decay` (0 = none), held at `sustain` of full, then `release`.
struct Envelope {
  double attack;
  double decay;
  double sustain;
  double release;
};

// A tone: its partials, envelope, vibrato and frequency glide.
struct Timbre {
  std::vector<Partial> partials;
  Envelope envelope;
  double vibratoHz = 0;
  double vibratoDepth = 0;  // in semitones
  double vibratoDelay = 0;  // seconds before the vibrato sets in
  double brightAttack = 0;  // seconds over which upper partials swell in (brass)
  double breath = 0;        // level of the air noise that follows the envelope (a flute)
};

// Adds one note of `timbre` into `out` starting at sample `start`, lasting
// `seconds` before its release. The note wraps round the end of `out` when
// `wrap` is set (a looping tune), else it is cut at the end. `glideTo` > 0 bends
// the pitch exponentially to that frequency over the note.
void AddNote(Signal& out, std::int64_t start, double frequency, double seconds, double level, const Timbre& timbre,
             bool wrap, double glideTo = 0);

// The same into a stereo loop or signal, placed by `pan` (-1 left, 0 centre,
// +1 right) at equal power.
void AddNote(StereoSignal& out, std::int64_t start, double frequency, double seconds, double level,
             const Timbre& timbre, double pan, bool wrap);
// The two halves of that: one note at level 1 (a tune renders each distinct
// note once and mixes it wherever it recurs), and its mix into `out`.
Signal RenderTone(double frequency, double seconds, const Timbre& timbre);
void MixTone(StereoSignal& out, std::int64_t start, const Signal& tone, double level, double pan, bool wrap);

// Adds a noise burst, low-passed at `cutoffHz`, with an attack and an
// exponential decay of time constant `decay`.
void AddNoiseBurst(Signal& out, std::int64_t start, double seconds, double level, double cutoffHz, double decay,
                   std::uint32_t seed);

// A room: a few feedback combs and all-passes. With `periodic` the signal is a
// loop and the reverberation of its end runs on into its start.
void AddReverb(Signal& signal, double wet, double roomSeconds, bool periodic);
// A stereo room: both channels feed two sets of combs of slightly different
// lengths, so the reverberation is wide and differs left and right.
void AddReverb(StereoSignal& signal, double wet, double roomSeconds, bool periodic);

// Scales the signal so its peak is `peak` (full scale 1.0).
void Normalize(Signal& signal, double peak);
void Normalize(StereoSignal& signal, double peak);
// Fades the last `seconds` to zero, so a sample ends without a click.
void FadeOut(Signal& signal, double seconds);

double Peak(const Signal& signal);
double Peak(const StereoSignal& signal);
double Rms(const Signal& signal);

// RIFF WAVE, PCM 16-bit mono at SynthRate.
std::vector<std::uint8_t> EncodeWav(const Signal& signal);

}  // namespace kelvane_data
