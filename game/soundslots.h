#pragma once
// The nine event-sound slots, numbered as the sound sets' files are loaded into
// them, and the one way the game, the menu and the scene play them: only while
// the player has sound effects on (PlaySample itself does not look).
namespace game {

enum TSound : int {
  SoundButton = 1,
  SoundShowBS = 2,
  SoundHelp = 3,
  SoundDelete = 4,
  SoundSolved = 5,
  SoundMark = 6,
  SoundPlace = 7,
  SoundHiScore = 8,
  SoundPinned = 9,
};

// Plays event sound `slot` through GameSeams.PlaySample when SoundOn is set.
void PlayIfSoundOn(int slot);

}  // namespace game
