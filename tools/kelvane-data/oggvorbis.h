#pragma once
// Ogg Vorbis through libvorbisenc, for the tunes. A fixed stream serial keeps
// builds repeatable; no loop tags are written (the game loops the whole tune).
#include <cstdint>
#include <vector>

#include "tools/kelvane-data/synth.h"

namespace kelvane_data {

// A stereo stream at `rate`, Vorbis VBR at `quality` (0.5 is the common q5).
std::vector<std::uint8_t> EncodeOggVorbis(const StereoSignal& signal, int rate, float quality, int serial);

}  // namespace kelvane_data
