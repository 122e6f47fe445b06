#pragma once
// JPEG pictures through libjpeg-turbo. Every libjpeg error becomes an
// EDecodeError (libjpeg's own handler would end the process).
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// Decodes a baseline or progressive JPEG (RGB or greyscale) into opaque pixels.
TBitmap32 DecodeJpeg(const std::uint8_t* data, std::size_t size);
inline TBitmap32 DecodeJpeg(const std::vector<std::uint8_t>& bytes) { return DecodeJpeg(bytes.data(), bytes.size()); }

// Encodes the bitmap's colours as a baseline RGB JPEG (the data builder's use).
// `fullChroma` keeps colour at full resolution, so small coloured text stays crisp.
std::vector<std::uint8_t> EncodeJpeg(const TBitmap32& bitmap, int quality, bool fullChroma = false);

}  // namespace platform
