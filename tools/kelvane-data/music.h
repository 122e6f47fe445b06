#pragma once
// The tunes of "Music\": each a piece of its own (a melody over chords, with
// bass, pad and a room), rendered as an exact loop whose end runs on into its
// start, so the game can repeat it without a click. "Autumn" is the fallback.
#include <string>
#include <vector>

#include "tools/kelvane-data/synth.h"

namespace kelvane_data {

// The names of the tunes, "Autumn" first.
std::vector<std::string> TuneNames();

// The stereo loop of one tune at SynthRate, peak below full scale. BuildError
// for a name that is not a tune.
StereoSignal RenderTune(const std::string& name);

// How far the loop's last sample is from its first in either channel (full
// scale 1.0).
double SeamJump(const StereoSignal& loop);

// What a listener would notice of a tune: its peak and seam, its loudness (the
// RMS of left plus right), how much of its energy lies above 2 and above 5 kHz,
// and how wide it is (the energy of left minus right over that of left plus
// right; 0 is mono).
struct TuneMeasures {
  double peak = 0, seam = 0, rms = 0;
  double above2k = 0, above5k = 0;
  double width = 0;
};
TuneMeasures MeasureTune(const StereoSignal& loop);

// The least a shipped tune must have: below these it sounds muffled or mono.
constexpr double kLeastAbove2k = 0.005;
constexpr double kLeastAbove5k = 0.0003;
constexpr double kLeastWidth = 0.05;

// BuildError naming the tune when it clips, jumps at its seam, sounds muffled
// or is as good as mono.
void CheckTune(const std::string& name, const StereoSignal& loop);

}  // namespace kelvane_data
