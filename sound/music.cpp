#include "sound/music.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "platform/files.h"

namespace sound {

bool MusicPlaying = false;
platform::TMemoryStream MusicData;
TStream MusicStream = nullptr;
int MusicChannel = -1;

namespace {

std::string TunePath(const std::string& name) { return "Music\\" + name + ".ogg"; }

}  // namespace

void PlayMusic(std::string name) {
  if (datafiles::SoundAvailable) CloseStream(MusicStream);
  // The old tune's stream is closed above (it only exists with sound), so its memory may go.
  MusicData = platform::TMemoryStream{};
  if (!datafiles::SoundAvailable) return;
  if (!platform::FileExists(TunePath(name))) {
    datafiles::MusicName = "Autumn";
    name = "Autumn";
  }
  OpenStream(TunePath(name), MusicData, MusicStream);
  SetStreamLoop(MusicStream);
  PlayStream(MusicChannel, MusicStream);
  SetChannelVolume(MusicChannel, datafiles::MusicVolume);
}

bool OpenStream(const std::string& name, platform::TMemoryStream& mem, TStream& stream) {
  CloseStream(stream);
  mem = platform::TMemoryStream{};
  mem = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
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
