#include "sound/eventsounds.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"

namespace sound {

const std::array<const char*, SlotCount + 1> EventNames = {"",       "Button", "ShowBS", "Help",    "Delete",
                                                           "Solved", "Mark",   "Place",  "HiScore", "Pinned"};

TEventSoundsVars EventSoundsVars;

namespace {

bool ValidSlot(int k) { return k >= 1 && k <= SlotCount; }

}  // namespace

void LoadSoundSet() {
  if (!datafiles::SoundAvailable) return;
  for (int k = 1; k <= SlotCount; ++k) {
    std::string event = EventNames[k];
    LoadSound("Sounds\\" + datafiles::BackName + "_" + event + ".K5V", "Sounds\\Default_" + event + ".K5V", k);
  }
}

void LoadSound(const std::string& name, const std::string& defaultName, int index) {
  if (!ValidSlot(index)) return;
  if (platform::FileExists(name)) {
    FreeSample(Samples[index]);
    // Cleared before the read: a file gone since the exists test leaves an
    // empty slot that the next set fills with its default again.
    SampleIsDefault[index] = false;
    LoadSample(name, Samples[index]);
    return;
  }
  if (SampleIsDefault[index]) return;
  FreeSample(Samples[index]);
  LoadSample(defaultName, Samples[index]);
  SampleIsDefault[index] = true;
}

bool LoadSample(const std::string& name, TSample& sample) {
  platform::TMemoryStream stream = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  sample = platform::SampleLoad(stream.Memory.data(), stream.Memory.size());
  return sample != nullptr;  // the mixer keeps its own copy; the stream goes here
}

void PlaySample(int k) {
  if (ValidSlot(k)) platform::SamplePlay(Samples[k]);
}

void FreeSample(TSample& sample) {
  platform::SampleFree(sample);
  sample = nullptr;
}

void FreeSounds() {
  for (int k = 1; k <= SlotCount; ++k) {
    if (Samples[k] != nullptr) FreeSample(Samples[k]);
  }
}

}  // namespace sound
