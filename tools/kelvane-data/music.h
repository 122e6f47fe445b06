#pragma once
// The tunes of "Music\": each a piece of its own (a melody over chords, with
// bass, pad and a room), rendered as an exact loop whose end runs on into its
// start, so the game can repeat it without a click. "Autumn" is the fallback.
#include <string>
#include <vector>

#include "tools/kelvane-data/synth.h"

namespace datagen {

// The names of the tunes, "Autumn" first.
std::vector<std::string> TuneNames();

// The loop of one tune at SynthRate, peak below full scale. BuildError for a
// name that is not a tune.
Signal RenderTune(const std::string& name);

// How far the loop's last sample is from its first (full scale 1.0).
double SeamJump(const Signal& loop);

}  // namespace datagen
