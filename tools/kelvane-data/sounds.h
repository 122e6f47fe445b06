#pragma once
// The event sounds of the sound sets: nine per set, "Sounds\<set>_<Event>.K5V".
// "Default" is the fallback of every background set; "Night" has its own.
#include <string>
#include <vector>

#include "tools/kelvane-data/synth.h"

namespace kelvane_data {

struct EventSound {
  std::string logicalName;
  Signal signal;
};

// Every event sound of every set, each a click-free mono signal.
std::vector<EventSound> SynthesizeEventSounds();

}  // namespace kelvane_data
