#pragma once
// The start and stop of the sound library, and the first values of the sound
// and music state. SoundAvailable and SoundOn are shared settings (datafiles).
#include <cstdint>

namespace sound {

// Probes for a device and starts the library: sets SoundAvailable, SoundOn,
// MusicPlaying, MusicChannel -1 and MusicVolume 153. Called first when the
// main window is made.
void InitSound();
// 0 started; 1 the library is older than required (it was started all the
// same); 2 it failed to start.
std::uint8_t InitSoundSystem(std::uint16_t mixRate, std::uint8_t maxChannels, std::uint8_t flags);
// Shuts the library down; also after a failed or skipped start.
void CloseSound();

// Frees every sample and the stream, closes the library and puts the sound
// and music state back to the program start (tests).
void ResetSoundState();

}  // namespace sound
