#pragma once
// The nine event sounds of the current background set. Each slot holds the
// set's own sound ("Sounds\<set>_<Event>.K5V") or, when the set has none for that
// event, the sound of the set "Default", which is then loaded only once.
#include <array>
#include <cstdint>
#include <string>

#include "game/soundslots.h"
#include "platform/audio.h"

namespace sound {

constexpr int SlotCount = game::SoundPinned;
// The event names by slot 1..9 (index 0 unused); they are part of the file names.
extern const std::array<const char*, SlotCount + 1> EventNames;

using TSample = platform::AudioSample*;

// The event sounds' variables at their program-start values.
struct TEventSoundsVars {
  // Slots 1..9 (index 0 unused); null where no sample was made.
  std::array<TSample, SlotCount + 1> Samples{};
  std::array<bool, SlotCount + 1> SampleIsDefault{};
};

extern TEventSoundsVars EventSoundsVars;

inline std::array<TSample, SlotCount + 1>& Samples = EventSoundsVars.Samples;
inline std::array<bool, SlotCount + 1>& SampleIsDefault = EventSoundsVars.SampleIsDefault;

// Loads the nine slots for the set named by BackName; nothing without sound.
void LoadSoundSet();
// Loads one slot from `name`, or from `defaultName` unless the slot already holds
// the default. A missing default raises the file-open error, the slot then empty.
void LoadSound(const std::string& name, const std::string& defaultName, int index);
// Reads, decodes and hands one sound file to the mixer; true when a sample was
// made. The file-open error when it cannot be read; `sample` is then untouched.
bool LoadSample(const std::string& name, TSample& sample);
// Starts the sound of slot k on a free channel; an empty slot sounds nothing.
// Callers test SoundOn first.
void PlaySample(int k);
// Releases a sample and clears the handle, so it is never played or freed again.
void FreeSample(TSample& sample);
// Releases every slot that holds a sample, in slot order (shutdown).
void FreeSounds();

}  // namespace sound
