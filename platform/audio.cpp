#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/wav.h"

namespace platform {

struct AudioSample {
  Mix_Chunk* chunk;
};

struct AudioStream {
  Mix_Music* music;
  bool loop;
};

std::uint32_t AudioRequiredVersion = SDL_VERSIONNUM(2, 6, 0);

namespace {

bool subsystemStarted = false;  // our own SDL_InitSubSystem, balanced in AudioClose
bool mixerOpen = false;
AudioStream* playingStream = nullptr;  // the stream last started, for its stop

// A read-only SDL view of a memory block; null for an empty one, which SDL refuses.
SDL_RWops* MemoryView(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  return SDL_RWFromConstMem(data, static_cast<int>(size));
}

// libvorbisfile's reader over a memory block.
struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

std::size_t ReadMemory(void* into, std::size_t itemSize, std::size_t items, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (itemSize == 0) return 0;
  const std::size_t count = std::min(items, (r->size - r->pos) / itemSize);
  std::memcpy(into, r->data + r->pos, count * itemSize);
  r->pos += count * itemSize;
  return count;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                                : static_cast<ogg_int64_t>(r->size);
  if (offset < -base || offset > static_cast<ogg_int64_t>(r->size) - base) return -1;
  r->pos = static_cast<std::size_t>(base + offset);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

bool IsOggVorbis(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size == 0) return false;
  MemoryReader reader{data, size, 0};
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  // The partial open reads the three Vorbis headers and stops there; a
  // failed one has already released what it took.
  if (ov_test_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  const bool ok = info != nullptr && info->channels >= 1 && info->rate >= 1;
  ov_clear(&file);
  return ok;
}

int AudioOutputDeviceCount() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  int count = SDL_GetNumAudioDevices(0);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return count;
}

std::uint32_t AudioLibraryVersion() {
  const SDL_version* v = Mix_Linked_Version();
  return SDL_VERSIONNUM(v->major, v->minor, v->patch);
}

bool AudioOpen(int mixRate, int maxChannels) {
  if (mixerOpen) return true;
  if (!subsystemStarted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemStarted = true;
  }
  // Without the Ogg decoder the samples still work; the music then opens as no stream.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, 2, 1024) != 0) return false;
  mixerOpen = true;
  Mix_AllocateChannels(maxChannels);
  return true;
}

void AudioClose() {
  if (mixerOpen) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    mixerOpen = false;
  }
  Mix_Quit();
  if (subsystemStarted) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted = false;
  }
}

bool AudioIsOpen() { return mixerOpen; }

AudioSample* SampleLoad(const std::uint8_t* data, std::size_t size) {
  if (!mixerOpen) return nullptr;
  // Judged from the header: the mixer would decode whatever it recognises, whole.
  const auto header = ReadWavHeader(data, size);
  if (!header || !IsEventSound(*header)) return nullptr;
  SDL_RWops* view = MemoryView(data, size);
  if (view == nullptr) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(view, 1);  // decodes and copies: the block may go
  if (chunk == nullptr) return nullptr;
  return new AudioSample{chunk};
}

int SamplePlay(AudioSample* sample) {
  if (sample == nullptr || !mixerOpen) return -1;
  return Mix_PlayChannel(-1, sample->chunk, 0);
}

void SampleFree(AudioSample* sample) {
  if (sample == nullptr) return;
  Mix_FreeChunk(sample->chunk);  // halts the channels still playing it
  delete sample;
}

std::size_t SampleBytes(const AudioSample* sample) { return sample == nullptr ? 0 : sample->chunk->alen; }

int PlayingChannels() { return mixerOpen ? Mix_Playing(-1) : 0; }

AudioStream* StreamOpen(const std::uint8_t* data, std::size_t size) {
  if (!mixerOpen || !IsOggVorbis(data, size)) return nullptr;
  SDL_RWops* view = MemoryView(data, size);
  if (view == nullptr) return nullptr;
  // Opened as Ogg and nothing else: left to guess, the mixer takes other
  // formats too, and some of its loaders fail on damaged ones (a WAV of no
  // channels divides by zero). The decoder keeps reading `data` through the
  // view until the music is freed.
  Mix_Music* music = Mix_LoadMUSType_RW(view, MUS_OGG, 1);
  if (music == nullptr) return nullptr;
  return new AudioStream{music, false};
}

void StreamSetLoop(AudioStream* stream) {
  if (stream != nullptr) stream->loop = true;
}

int StreamPlay(AudioStream* stream) {
  if (stream == nullptr || !mixerOpen) return -1;
  // The mixer starts a tune at once at the music volume last set; the caller
  // sets the tune's own volume next, so start silent rather than let a moment
  // of the old volume through (audible when the new one is 0).
  Mix_VolumeMusic(0);
  if (Mix_PlayMusic(stream->music, stream->loop ? -1 : 1) != 0) return -1;
  playingStream = stream;
  return MusicChannelNumber;
}

void ChannelSetVolume(int channel, std::uint8_t volume) {
  // Only the music's channel is ever addressed; a sample channel's volume is
  // never set (Mix_Volume(-1, ...) would set all of them).
  if (channel != MusicChannelNumber || !mixerOpen) return;
  Mix_VolumeMusic(MixerVolume(volume));
}

void StreamStop(AudioStream* stream) {
  if (stream == nullptr || stream != playingStream || !mixerOpen) return;
  Mix_HaltMusic();
}

void StreamClose(AudioStream* stream) {
  if (stream == nullptr) return;
  if (stream == playingStream) playingStream = nullptr;
  Mix_FreeMusic(stream->music);  // halts it first when it plays
  delete stream;
}

bool MusicIsPlaying() { return mixerOpen && Mix_PlayingMusic() != 0; }

int MixerVolume(std::uint8_t volume) { return (volume * MIX_MAX_VOLUME * 2 + 255) / 510; }

}  // namespace platform
