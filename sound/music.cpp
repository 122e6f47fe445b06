#include "sound/music.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace sound {

TMusicVars MusicVars;

namespace {

const char* const FallbackTune = "Autumn";

std::string TunePath(const std::string& name) { return "Music\\" + name + ".ogg"; }

// The tune name comes from GAME.CFG, which a player can edit: like a set name,
// one that would lead out of the music folder names no tune.
bool TuneExists(const std::string& name) { return platform::IsPlainName(name) && platform::FileExists(TunePath(name)); }

void TakeFallbackTune(std::string& name) {
  datafiles::MusicName = FallbackTune;
  name = FallbackTune;
}

}  // namespace

void PlayMusic(std::string name) {
  if (datafiles::SoundAvailable) CloseStream(MusicStream);
  // The old tune's stream is closed above (it only exists with sound), so its memory may go.
  MusicData = platform::TMemoryStream{};
  if (!datafiles::SoundAvailable) return;
  if (!TuneExists(name)) TakeFallbackTune(name);
  try {
    OpenStream(TunePath(name), MusicData, MusicStream);
  } catch (const platform::EFOpenError&) {
    // A tune that cannot be opened counts as one that is not there.
    if (name == FallbackTune) throw;
    TakeFallbackTune(name);
    OpenStream(TunePath(name), MusicData, MusicStream);
  }
  SetStreamLoop(MusicStream);
  PlayStream(MusicChannel, MusicStream);
  SetChannelVolume(MusicChannel, datafiles::MusicVolume);
}

bool OpenStream(const std::string& name, platform::TMemoryStream& mem, TStream& stream) {
  CloseStream(stream);
  mem = platform::TMemoryStream{};
  mem = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  // Checked before the mixer sees it: some of its loaders for other formats
  // fail on damaged files in ways that end the process.
  if (!platform::IsOggVorbis(mem.Memory.data(), mem.Memory.size())) {
    mem = platform::TMemoryStream{};
    throw platform::EFOpenError(name);
  }
  stream = platform::StreamOpen(mem.Memory.data(), mem.Memory.size());
  return stream != nullptr && mem.Size() != 0;
}

void SetStreamLoop(TStream& stream) { platform::StreamSetLoop(stream); }

void PlayStream(int& channel, TStream& stream) { channel = platform::StreamPlay(stream); }

void SetChannelVolume(int& channel, std::uint8_t volume) { platform::ChannelSetVolume(channel, volume); }

void StopStream(TStream& stream) { platform::StreamStop(stream); }

void CloseStream(TStream& stream) {
  if (stream == nullptr) return;
  platform::StreamClose(stream);
  stream = nullptr;
  MusicChannel = -1;
}

void FreeMusicData() { MusicData = platform::TMemoryStream{}; }

}  // namespace sound
