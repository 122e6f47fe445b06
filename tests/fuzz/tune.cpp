// The tunes (Music\*.ogg): any bytes open as a looping stream only when they
// hold an Ogg Vorbis stream; anything else is the file-open error, and the
// game plays "Autumn" instead.
#include <cstdlib>

#include "datafiles/globals.h"
#include "platform/audio.h"
#include "sound/music.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  if (!platform::AudioIsOpen()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fuzzing::Check(platform::AudioOpen(22050, 16), "the mixer did not open");
    datafiles::SoundAvailable = true;
  }
  const std::vector<std::uint8_t> tune(data, data + size);
  fuzzing::WriteCoded("Music\\Rain.ogg", tune);
  platform::TMemoryStream mem;
  sound::TStream stream = nullptr;
  const bool refused = fuzzing::Refused([&] { sound::OpenStream("Music\\Rain.ogg", mem, stream); });
  fuzzing::Check(refused == !platform::IsOggVorbis(data, size), "the Ogg Vorbis check and the opening disagree");
  fuzzing::Check(!refused || mem.Size() == 0, "a refused tune kept its bytes");
  if (stream != nullptr) {
    sound::SetStreamLoop(stream);
    int channel = -1;
    sound::PlayStream(channel, stream);
    sound::SetChannelVolume(channel, 0);
  }
  sound::CloseStream(stream);
  return 0;
}
