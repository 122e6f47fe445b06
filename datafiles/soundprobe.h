#pragma once
// The probe for a sound output device, the first half of SoundAvailable.
namespace datafiles {

// True when the machine has at least one audio output device.
bool SoundCardPresent();

// The rule over a device count: a count the platform could not make (-1)
// counts as present, so that opening the device decides.
bool SoundCardPresentFor(int deviceCount);

}  // namespace datafiles
