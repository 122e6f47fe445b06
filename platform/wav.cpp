/*
 * Walks the chunks of a RIFF file to collect the format fields and the sample data's length, then
 * judges those numbers. ReadWavHeader holds each chunk length against the bytes left before moving
 * on. IsEventSound works on the finished header alone.
 */
#include "platform/wav.h"

#include <cstring>

namespace platform {

namespace {

// Built byte by byte, low byte first, so neither alignment nor the machine's byte order matters.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::uint32_t kFmtBytes = 16;

}  // namespace

std::optional<WavHeader> ReadWavHeader(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size < kRiffHeader || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) return std::nullopt;
  WavHeader header;
  bool haveFormat = false;
  std::size_t pos = kRiffHeader;
  // `pos` never passes `size` here, so the subtraction cannot wrap.
  while (size - pos >= kChunkHeader) {
    const std::uint8_t* chunk = data + pos;
    const std::uint32_t length = U32(chunk + 4);
    const std::size_t body = pos + kChunkHeader;
    if (Tag(chunk, "data")) {
      if (!haveFormat || length > size - body) return std::nullopt;
      header.DataBytes = length;
      return header;
    }
    // Compared with what is left, since `body + length` could overflow a 32-bit size_t.
    if (length > size - body) return std::nullopt;
    if (Tag(chunk, "fmt ") && !haveFormat) {
      if (length < kFmtBytes) return std::nullopt;
      const std::uint8_t* f = data + body;
      header.Format = U16(f);
      header.Channels = U16(f + 2);
      header.Rate = U32(f + 4);
      header.BlockAlign = U16(f + 12);
      header.BitsPerSample = U16(f + 14);
      haveFormat = true;
    }
    // Chunks start on even offsets: an odd length is followed by a pad byte.
    pos = body + length + (length & 1u);
    // The pad byte may lie beyond the end: body 20 and length 5 give 26 in a file of 25 bytes.
    if (pos > size) return std::nullopt;
  }
  return std::nullopt;
}

bool IsEventSound(const WavHeader& h) {
  if (h.Format != 1) return false;
  if (h.Channels != 1 && h.Channels != 2) return false;
  if (h.BitsPerSample != 8 && h.BitsPerSample != 16) return false;
  if (h.Rate < 8000 || h.Rate > 48000) return false;
  if (h.BlockAlign != h.Channels * h.BitsPerSample / 8) return false;
  // One 8-bit channel at 8000 Hz may hold 5 * 8000 * 1 = 40000 bytes.
  return std::uint64_t{h.DataBytes} <= std::uint64_t{MaxEventSoundSeconds} * h.Rate * h.BlockAlign;
}

}  // namespace platform
