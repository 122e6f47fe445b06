/*
 * Synthesizes notes, noise and reverb into float buffers and packs a mono buffer as a WAV file.
 * RenderNote makes a note sample by sample from sine partials, an envelope and optional breath
 * noise; the samples are added through a Cursor, which either wraps round the buffer's end or
 * drops what falls outside. Sounds pile up without a limit, so callers bring the sum to a chosen
 * peak with Normalize. For loops, wrapped notes and the periodic reverb together carry every tail
 * over into the loop's start.
 */
#include "tools/kelvane-data/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvane_data {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Envelope level at time t of a note held for `held` seconds.
double EnvelopeAt(const Envelope& e, double t, double held) {
  // The attack rises to 1 and the decay starts from 1, so the two join without a step. With no
  // attack the division is not reached, as u is not negative.
  auto body = [&e](double u) {
    if (u < e.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * u / e.attack);  // no click at the start
    if (e.decay <= 0) return 1.0;
    return e.sustain + (1.0 - e.sustain) * std::exp(-(u - e.attack) / e.decay);
  };
  if (t < held) return body(t);
  if (e.release <= 0) return 0.0;
  double r = (t - held) / e.release;
  if (r >= 1.0) return 0.0;
  // The release starts from the level reached at `held`, even in mid-attack, and follows a half
  // cosine down to 0.
  return body(held) * (0.5 + 0.5 * std::cos(std::numbers::pi * r));
}

// In C++ the remainder takes the sign of the index, hence the added n: index -1 in a buffer of 100
// gives 99. The size must not be zero.
std::size_t Wrapped(std::int64_t index, std::size_t size) {
  auto n = static_cast<std::int64_t>(size);
  return static_cast<std::size_t>(((index % n) + n) % n);
}

// Adds successive values from `start` on, wrapping round the end or dropping
// what falls outside.
class Cursor {
 public:
  Cursor(Signal& out, std::int64_t start, bool wrap) : out_(out), wrap_(wrap), index_(start) {
    if (wrap_ && !out_.empty()) index_ = static_cast<std::int64_t>(Wrapped(start, out_.size()));
  }
  // Without wrapping, a negative start counts up in silence until it reaches 0. With wrapping, a
  // note longer than the buffer laps it and adds to its own beginning.
  void Add(double value) {
    auto size = static_cast<std::int64_t>(out_.size());
    if (index_ >= 0 && index_ < size) out_[static_cast<std::size_t>(index_)] += static_cast<float>(value);
    if (++index_ == size && wrap_) index_ = 0;
  }

 private:
  Signal& out_;
  bool wrap_;
  std::int64_t index_;
};

// A feedback comb or an all-pass over a ring of `delay` samples.
struct DelayLine {
  std::vector<float> ring;
  std::size_t pos = 0;
  explicit DelayLine(std::size_t delay) : ring(std::max<std::size_t>(delay, 1), 0.0f) {}
  // The slot at pos holds what was written one full ring ago, so it is read before it is
  // overwritten. `damp` is the low-pass memory of the loop and must survive between calls; the
  // caller keeps one per comb.
  float Comb(float in, float feedback, float& damp, float dampAmount) {
    float out = ring[pos];
    damp = out * (1.0f - dampAmount) + damp * dampAmount;  // duller each round, as a room is
    ring[pos] = in + damp * feedback;
    pos = (pos + 1) % ring.size();
    return out;
  }
  float AllPass(float in, float gain) {
    float delayed = ring[pos];
    float out = -in + delayed;
    ring[pos] = in + delayed * gain;
    pos = (pos + 1) % ring.size();
    return out;
  }
};

// One note of `timbre`, sample by sample, handed to `sink`.
template <class Sink>
void RenderNote(double frequency, double seconds, double level, const Timbre& timbre, double glideTo,
                std::uint32_t seed, Sink&& sink) {
  const Envelope& env = timbre.envelope;
  auto total = static_cast<std::int64_t>((seconds + env.release) * SynthRate);
  auto held = static_cast<std::int64_t>(seconds * SynthRate);
  bool steady = glideTo <= 0 && timbre.vibratoDepth <= 0;
  // How fast the logarithm of the pitch moves per second. From 440 to 880 Hz in 0.5 s it is 1.386,
  // so after 0.25 s the factor is 1.414 and the pitch 622 Hz.
  double glide = glideTo > 0 ? std::log(glideTo / frequency) / std::max(seconds, 1e-3) : 0.0;

  // Per partial: its running amplitude, its decay per sample, and for a steady
  // pitch a sine made by the two-term recurrence (no sin() per sample).
  struct Voice {
    double amp, fall, phase, omega, twoCos, s1, s2;
    bool audible;
  };
  std::vector<Voice> voices;
  for (const Partial& p : timbre.partials) {
    double omega = kTwoPi * frequency * p.ratio / SynthRate;
    double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * SynthRate)) : 1.0;
    // The two start values are sin(0) and sin(-omega), so the recurrence yields sin(omega) first,
    // just as the phase branch does. Partials close to half the sample rate are left out, since
    // beyond it they would fold back as false tones.
    voices.push_back({p.level, fall, 0.0, omega, 2.0 * std::cos(omega), 0.0, -std::sin(omega),
                      frequency * p.ratio < SynthRate * 0.45});
  }
  // Multiplied in once per sample, this gives the curve exp(-t / decay) without calling exp() each
  // time.
  double bodyFall = env.decay > 0 ? std::exp(-1.0 / (env.decay * SynthRate)) : 1.0;
  double body = 1.0;  // the decaying part of the envelope after the attack
  double releaseFrom = 0.0;
  Noise noise(seed);
  double hissLow = 0.0;
  // The step of a one-pole low-pass at 1500 Hz: each sample moves hissLow this fraction of the way
  // to the noise.
  const double hissCut = 1.0 - std::exp(-kTwoPi * 1500.0 / SynthRate);
  for (std::int64_t i = 0; i < total; ++i) {
    double t = static_cast<double>(i) / SynthRate;
    double amp;
    if (t < env.attack) {
      amp = 0.5 - 0.5 * std::cos(std::numbers::pi * t / env.attack);  // no click at the start
    } else {
      amp = env.sustain + (1.0 - env.sustain) * body;
      body *= bodyFall;
    }
    // Has to come before the release branch, which already scales from this level in the same
    // sample.
    if (i == held) releaseFrom = amp;
    if (i >= held) {
      if (env.release <= 0) break;
      double r = static_cast<double>(i - held) / (env.release * SynthRate);
      amp = releaseFrom * (0.5 + 0.5 * std::cos(std::numbers::pi * std::min(r, 1.0)));
    }
    double f = 1.0;  // the pitch as a multiple of the note's
    if (!steady) {
      // The time stops at `seconds`, so the release stays on the target pitch.
      f = std::exp(glide * std::min(t, seconds));
      if (timbre.vibratoDepth > 0 && t > timbre.vibratoDelay) {
        double ramp = std::min(1.0, (t - timbre.vibratoDelay) / 0.3);
        // The depth is in semitones: 0.12 at full ramp moves the pitch by a factor of at most
        // 2^0.01, about 0.7 percent.
        f *= std::pow(2.0, ramp * timbre.vibratoDepth / 12.0 * std::sin(kTwoPi * timbre.vibratoHz * t));
      }
    }
    double bright = timbre.brightAttack > 0 ? std::min(1.0, t / timbre.brightAttack) : 1.0;
    double sum = 0.0;
    for (std::size_t p = 0; p < voices.size(); ++p) {
      Voice& v = voices[p];
      if (!v.audible) continue;  // above the band, or long faded: its cost is saved
      double value;
      if (steady) {
        value = v.twoCos * v.s1 - v.s2;
        v.s2 = v.s1;
        v.s1 = value;
      } else {
        v.phase += v.omega * f;
        value = std::sin(v.phase);
      }
      // Only the partials after the first wait for `bright`, so a tone begins plain and gains its
      // overtones.
      sum += (p > 0 ? bright : 1.0) * v.amp * value;
      v.amp *= v.fall;
      // The amplitude cannot grow again, so a voice switched off stays off and its halted
      // recurrence does no harm.
      v.audible = v.amp >= 1e-5;
    }
    if (timbre.breath > 0) {
      double n = noise.Next();
      hissLow += hissCut * (n - hissLow);
      sum += timbre.breath * (n - hissLow);  // the noise above the low cut: air, not rumble
    }
    sink(level * amp * sum);
  }
}

// A few feedback combs into two all-passes; `spread` samples longer each.
class Room {
 public:
  Room(double roomSeconds, std::size_t spread, float feedback, float damp) : feedback_(feedback), damp_(damp) {
    constexpr std::array<double, 4> kCombs{1.0, 1.137, 1.283, 1.411};
    // Unequal lengths keep the echoes from falling together: 0.03 s gives about 30, 34.1, 38.5 and
    // 42.3 ms before `spread` is added.
    for (double c : kCombs) combs_.emplace_back(static_cast<std::size_t>(c * roomSeconds * SynthRate) + spread);
    damps_.assign(combs_.size(), 0.0f);
    allPasses_.emplace_back(static_cast<std::size_t>(0.005 * SynthRate) + spread);
    allPasses_.emplace_back(static_cast<std::size_t>(0.0017 * SynthRate) + spread);
  }
  float Process(float in) {
    // The combs all hear the same input and are summed; the all-passes then work on that sum one
    // after the other.
    float sum = 0.0f;
    for (std::size_t c = 0; c < combs_.size(); ++c) sum += combs_[c].Comb(in, feedback_, damps_[c], damp_);
    for (auto& a : allPasses_) sum = a.AllPass(sum, 0.6f);
    return sum;
  }

 private:
  float feedback_, damp_;
  std::vector<DelayLine> combs_, allPasses_;
  std::vector<float> damps_;
};

}  // namespace

// Twelve steps double the frequency: 69 gives 440 Hz and 81 gives 880 Hz. Fractions are fine, so a
// theme may shift by less than a semitone.
double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// Reading the state as a signed number spreads the values from -1 to 1. The sequence depends on
// the seed alone, so the same seed gives the same sound again.
float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
}

// The start position seeds the breath noise, so notes at different places get different noise, yet
// each build repeats it.
void AddNote(Signal& out, std::int64_t start, double frequency, double seconds, double level, const Timbre& timbre,
             bool wrap, double glideTo) {
  Cursor target(out, start, wrap);
  RenderNote(frequency, seconds, level, timbre, glideTo, static_cast<std::uint32_t>(start),
             [&target](double v) { target.Add(v); });
}

// Rendered at level 1 and without a position, so one tone can be mixed in at several places. Its
// breath noise is seeded from the frequency.
Signal RenderTone(double frequency, double seconds, const Timbre& timbre) {
  Signal tone;
  tone.reserve(static_cast<std::size_t>((seconds + timbre.envelope.release) * SynthRate) + 1);
  RenderNote(frequency, seconds, 1.0, timbre, 0.0, static_cast<std::uint32_t>(frequency * 1000.0),
             [&tone](double v) { tone.push_back(static_cast<float>(v)); });
  return tone;
}

void MixTone(StereoSignal& out, std::int64_t start, const Signal& tone, double level, double pan, bool wrap) {
  // Turns pan into an angle from 0 to a quarter circle, so the power stays the same wherever the
  // note sits: -1 is left only, 0 gives both sides 0.707, 1 is right only.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  double toLeft = level * std::cos(angle), toRight = level * std::sin(angle);
  Cursor left(out.left, start, wrap), right(out.right, start, wrap);
  for (float v : tone) {
    left.Add(toLeft * v);
    right.Add(toRight * v);
  }
}

void AddNote(StereoSignal& out, std::int64_t start, double frequency, double seconds, double level,
             const Timbre& timbre, double pan, bool wrap) {
  MixTone(out, start, RenderTone(frequency, seconds, timbre), level, pan, wrap);
}

void AddNoiseBurst(Signal& out, std::int64_t start, double seconds, double level, double cutoffHz, double decay,
                   std::uint32_t seed) {
  Noise noise(seed);
  double a = 1.0 - std::exp(-kTwoPi * cutoffHz / SynthRate);
  double low = 0.0;
  auto total = static_cast<std::int64_t>(seconds * SynthRate);
  Envelope env{0.002, decay, 0.0, 0.0};
  Cursor target(out, start, false);
  for (std::int64_t i = 0; i < total; ++i) {
    double t = static_cast<double>(i) / SynthRate;
    low += a * (noise.Next() - low);
    // The envelope has no release here, so the last 64 samples are ramped down to avoid a step: 32
    // before the end the factor is 0.5, at the last sample 1/64.
    double fade = i > total - 64 ? static_cast<double>(total - i) / 64.0 : 1.0;
    target.Add(level * EnvelopeAt(env, t, seconds) * fade * low);
  }
}

void AddReverb(Signal& signal, double wet, double roomSeconds, bool periodic) {
  if (signal.empty()) return;
  Room room(roomSeconds, 0, 0.80f, 0.3f);
  Signal dry = signal;
  // A loop runs twice: the second round hears the first round's tail, so the
  // result joins its own start without a seam.
  int rounds = periodic ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      // The quarter offsets the summing of four combs. In a periodic run the first round only
      // fills the delay lines and its output is thrown away.
      float out = room.Process(dry[i] * 0.25f);
      if (round == rounds - 1) signal[i] = dry[i] + static_cast<float>(wet) * out;
    }
  }
}

void AddReverb(StereoSignal& signal, double wet, double roomSeconds, bool periodic) {
  // Both channels must have the same length, as the left one's size also bounds the reads and
  // writes of the right.
  if (signal.left.empty()) return;
  // The right room's delays are a millisecond longer: the two tails do not
  // match, and the ear hears the room around it rather than in the middle.
  Room left(roomSeconds, 0, 0.82f, 0.2f), right(roomSeconds, SynthRate / 1000, 0.82f, 0.2f);
  StereoSignal dry = signal;
  int rounds = periodic ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < dry.left.size(); ++i) {
      // Both rooms hear the same mono mix: a half for averaging the channels times a quarter for
      // the four combs.
      float in = (dry.left[i] + dry.right[i]) * 0.125f;
      float outLeft = left.Process(in), outRight = right.Process(in);
      if (round == rounds - 1) {
        signal.left[i] = dry.left[i] + static_cast<float>(wet) * outLeft;
        signal.right[i] = dry.right[i] + static_cast<float>(wet) * outRight;
      }
    }
  }
}

void Normalize(Signal& signal, double peak) {
  double current = Peak(signal);
  // Silence stays as it is; scaling it would divide by zero.
  if (current <= 0) return;
  auto scale = static_cast<float>(peak / current);
  for (auto& s : signal) s *= scale;
}

void FadeOut(Signal& signal, double seconds) {
  auto n = std::min(signal.size(), static_cast<std::size_t>(seconds * SynthRate));
  for (std::size_t i = 0; i < n; ++i) {
    // Counts back from the end, so the last sample becomes 0. With n = 4 the final samples are
    // scaled by 0.75, 0.5, 0.25 and 0. A signal shorter than the fade is faded over its whole
    // length.
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  }
}

void Normalize(StereoSignal& signal, double peak) {
  double current = Peak(signal);
  if (current <= 0) return;
  // One scale for both channels keeps their balance: peaks of 0.5 and 0.25 brought to 0.8 become
  // 0.8 and 0.4.
  auto scale = static_cast<float>(peak / current);
  for (Signal* channel : {&signal.left, &signal.right}) {
    for (auto& s : *channel) s *= scale;
  }
}

double Peak(const StereoSignal& signal) { return std::max(Peak(signal.left), Peak(signal.right)); }

double Peak(const Signal& signal) {
  double peak = 0.0;
  for (float s : signal) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double Rms(const Signal& signal) {
  if (signal.empty()) return 0.0;
  double sum = 0.0;
  for (float s : signal) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(signal.size()));
}

std::vector<std::uint8_t> EncodeWav(const Signal& signal) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + signal.size() * 2);
  // Bytes are written lowest first by shifting, so the file is little-endian on every host.
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
  tag("RIFF");
  // The size counts what follows this field: 100 samples make 200 data bytes, 236 here and a file
  // of 244.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(SynthRate);
  u32(SynthRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (float s : signal) {
    double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    // Full scale maps to 32767 and -32767 alike. Samples beyond it were clamped above, as the
    // narrowing cast would otherwise wrap them to the opposite sign.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
  }
  return out;
}

}  // namespace kelvane_data
