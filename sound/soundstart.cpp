/*
 * Starts and stops the sound library and sets the shared settings by which the other sound code
 * decides whether to load or play.
 */
#include "sound/soundstart.h"

#include "datafiles/globals.h"
#include "datafiles/soundprobe.h"
#include "platform/audio.h"
#include "sound/eventsounds.h"
#include "sound/music.h"

namespace sound {

void InitSound() {
  datafiles::SoundAvailable = datafiles::SoundCardPresent();
  MusicChannel = -1;
  // Without a card the library is not started; any nonzero result, even 1 for an old library that
  // did open, turns sound off.
  if (datafiles::SoundAvailable && InitSoundSystem(22050, 16, 0) != 0) datafiles::SoundAvailable = false;
  datafiles::SoundOn = datafiles::SoundAvailable;
  MusicPlaying = datafiles::SoundAvailable;
  datafiles::MusicVolume = 153;
}

std::uint8_t InitSoundSystem(std::uint16_t mixRate, std::uint8_t maxChannels, std::uint8_t /*flags*/) {
  std::uint8_t result = 0;
  if (platform::AudioLibraryVersion() < platform::AudioRequiredVersion) result = 1;
  if (!platform::AudioOpen(mixRate, maxChannels)) result = 2;
  return result;
}

void CloseSound() { platform::AudioClose(); }

void ResetSoundState() {
  FreeSounds();
  // The stream reads MusicData: it closes before the data goes.
  CloseStream(MusicStream);
  CloseSound();
  // Only now may the handles be cleared, since the calls above needed them to free what they refer
  // to.
  EventSoundsVars = {};
  MusicVars = {};
}

}  // namespace sound
