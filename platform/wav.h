#pragma once
// RIFF WAVE headers, read without decoding a sample. The mixer decodes a sound
// whole and converts it to its own rate, so what an event sound may be is
// decided from the header before the mixer sees the bytes: a WAV that claims a
// rate of 1 Hz, or any other format the mixer guesses, could take gigabytes.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct WavHeader {
  std::uint16_t Format = 0;  // 1 is integer PCM
  std::uint16_t Channels = 0;
  std::uint32_t Rate = 0;
  std::uint16_t BlockAlign = 0;
  std::uint16_t BitsPerSample = 0;
  std::uint32_t DataBytes = 0;
};

// The first "fmt " chunk and the first "data" chunk after it, as the mixer's
// loader takes them; nothing when the bytes hold no such pair or the data
// chunk reaches past the end of the file.
std::optional<WavHeader> ReadWavHeader(const std::uint8_t* data, std::size_t size);

// The longest event sound played; the game's own last under a second and a half.
constexpr std::uint32_t MaxEventSoundSeconds = 5;

// True for what an event sound is: PCM of 8 or 16 bits, one or two channels,
// 8 to 48 kHz, at most MaxEventSoundSeconds long.
bool IsEventSound(const WavHeader& header);

}  // namespace platform
