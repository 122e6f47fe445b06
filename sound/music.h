#pragma once
// The background music: one tune, read whole into MusicData and played from
// that memory as an endless loop. MusicData stays alive and unchanged while its
// stream is open; a missing tune falls back to "Autumn".
#include <cstdint>
#include <string>

#include "platform/audio.h"
#include "platform/memstream.h"

namespace sound {

using TStream = platform::AudioStream*;

// The music's variables at their program-start values.
struct TMusicVars {
  bool MusicPlaying = false;          // the music was started and not stopped
  platform::TMemoryStream MusicData;  // the decoded file of the current tune
  TStream MusicStream = nullptr;      // null when no stream is open
  int MusicChannel = -1;              // the channel it plays on, -1 for none
};

extern TMusicVars MusicVars;

inline bool& MusicPlaying = MusicVars.MusicPlaying;
inline platform::TMemoryStream& MusicData = MusicVars.MusicData;
inline TStream& MusicStream = MusicVars.MusicStream;
inline int& MusicChannel = MusicVars.MusicChannel;

// Starts tune `name` from its beginning, looping, at MusicVolume, in place of
// the tune before. Without sound it only renews MusicData. A tune that is not
// there, cannot be opened or whose name holds a folder part gives "Autumn",
// which becomes MusicName; "Autumn" failing too raises the file-open error.
void PlayMusic(std::string name);
// Reads and decodes `name` into `mem` and opens a stream on it; true when a
// stream was made over a file that is not empty. A stream still open on `mem`
// is closed first, since its memory is about to be replaced. The file-open
// error for a missing file and for one that holds no Ogg Vorbis stream, which
// is all a tune may be; `mem` is then empty.
bool OpenStream(const std::string& name, platform::TMemoryStream& mem, TStream& stream);
void SetStreamLoop(TStream& stream);
void PlayStream(int& channel, TStream& stream);
void SetChannelVolume(int& channel, std::uint8_t volume);
// Stops the stream; it stays open and only PlayMusic starts music again.
void StopStream(TStream& stream);
// Closes the stream and clears the handle and MusicChannel, so a stream is never
// closed twice nor addressed after it went.
void CloseStream(TStream& stream);
// Releases MusicData (shutdown, after the stream and the library are closed).
void FreeMusicData();

}  // namespace sound
