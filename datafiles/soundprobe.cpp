/*
 * Takes the platform's count of audio outputs and passes it to a separate pure rule.
 */
#include "datafiles/soundprobe.h"

#include "platform/audio.h"

namespace datafiles {

bool SoundCardPresentFor(int deviceCount) { return deviceCount != 0; }

bool SoundCardPresent() { return SoundCardPresentFor(platform::AudioOutputDeviceCount()); }

}  // namespace datafiles
