#pragma once
// PNG files of our bitmaps (8-bit RGB), for snapshots of the scene that tests
// and reviewers look at; and the reader the snapshot tests compare them with.
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// An 8-bit RGB, non-interlaced PNG of the bitmap's colours.
std::vector<std::uint8_t> EncodePng(const TBitmap32& bitmap);

// Reads an 8-bit RGB or RGBA, non-interlaced PNG (what EncodePng writes and
// common tools save); EDecodeError on anything else or on damage.
TBitmap32 DecodePng(const std::uint8_t* data, std::size_t size);
inline TBitmap32 DecodePng(const std::vector<std::uint8_t>& bytes) { return DecodePng(bytes.data(), bytes.size()); }

}  // namespace platform
