/*
 * Reads SoundOn on each call, so a change acts from the next sound.
 */
#include "game/soundslots.h"

#include "datafiles/globals.h"
#include "game/seams.h"

namespace game {

void PlayIfSoundOn(int slot) {
  if (datafiles::SoundOn) GameSeams.PlaySample(slot);
}

}  // namespace game
