#pragma once
// The sound library the game calls, on SDL2_mixer: the device probe, the start
// and close of the mixer, event samples made from memory blocks, and one music
// stream played from a memory block that the caller keeps alive while it is open.
// Every call accepts a null handle and a mixer that never opened, and then does
// nothing, so the game's shutdown can run whatever the start-up reached.
#include <cstddef>
#include <cstdint>

namespace platform {

struct AudioSample;  // a sound decoded into the mixer's format
struct AudioStream;  // music read lazily from the caller's memory block

// The audio output devices SDL finds: 0 when the audio subsystem cannot start or
// sees none, -1 when it started but cannot list them (the open then decides).
int AudioOutputDeviceCount();

// The linked SDL_mixer as SDL_VERSIONNUM, and the lowest one the game accepts.
// The minimum is a variable so that a test can stand for an older library.
std::uint32_t AudioLibraryVersion();
extern std::uint32_t AudioRequiredVersion;

// Starts the mixer at `mixRate` Hz with `maxChannels` sample channels (the
// music has a channel of its own). False when the device cannot be opened.
bool AudioOpen(int mixRate, int maxChannels);
// Closes what AudioOpen started; safe to call when it failed or never ran.
void AudioClose();
bool AudioIsOpen();

// A sample from a memory block, which may be released right after; null when
// the mixer is closed or cannot read the block (empty, unknown or damaged), and
// for anything but an event sound (IsEventSound), refused before decoding.
AudioSample* SampleLoad(const std::uint8_t* data, std::size_t size);
// Starts the sample on a free channel, overlapping itself if still playing.
// The channel, or -1 when nothing was started (null, mixer closed, all busy).
int SamplePlay(AudioSample* sample);
void SampleFree(AudioSample* sample);
// Bytes of decoded audio the sample holds (0 for null).
std::size_t SampleBytes(const AudioSample* sample);
// Sample channels playing now.
int PlayingChannels();

// True when the block opens as an Ogg Vorbis stream (its headers are read,
// no audio is decoded).
bool IsOggVorbis(const std::uint8_t* data, std::size_t size);

// A stream over `data`, which must stay valid and unmoved until StreamClose.
// Null when the block is no Ogg Vorbis stream (IsOggVorbis) the mixer can play.
AudioStream* StreamOpen(const std::uint8_t* data, std::size_t size);
// Makes every later play of the stream loop without end.
void StreamSetLoop(AudioStream* stream);
// Plays the stream from its beginning in place of any other music, silent: the
// caller sets its volume next. The channel the music plays on
// (MusicChannelNumber), or -1 when it did not start.
int StreamPlay(AudioStream* stream);
constexpr int MusicChannelNumber = 0;
// Sets the volume 0..255 of a channel StreamPlay returned; -1 is ignored.
void ChannelSetVolume(int channel, std::uint8_t volume);
// Stops the stream; it stays open and is only ever played again from its start.
void StreamStop(AudioStream* stream);
// Stops and releases the stream; its memory block may go afterwards.
void StreamClose(AudioStream* stream);
bool MusicIsPlaying();

// The game's volume 0..255 on the mixer's 0..128, every audible step audible.
int MixerVolume(std::uint8_t volume);

}  // namespace platform
