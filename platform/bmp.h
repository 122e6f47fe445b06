#pragma once
// Windows BMP files, read and written by our own code. The reader checks every
// header field, size and offset before it touches a pixel, so no byte content
// can make it read out of bounds or allocate without limit.
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"
#include "platform/scenesize.h"

namespace platform {

// The largest picture the game reads, judged from the header before decoding;
// anything larger is taken as damage. The game shows everything on an 800 x 600
// scene, whose backdrop is its largest picture: a picture may hold four times
// as many pixels, and be up to 4096 long on a side (a tall atlas of large cells).
constexpr int kMaxPictureSide = 4096;
constexpr std::int64_t kMaxPicturePixels = 4 * SceneWidth * SceneHeight;
// True when a picture of that size is within both bounds.
constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// Decodes a BMP file (1-, 4-, 8-, 24- and 32-bit BI_RGB, 16/32-bit BI_BITFIELDS,
// bottom-up or top-down) into opaque ARGB pixels (32-bit files keep their alpha
// only when it is not all zero). EDecodeError on anything else.
TBitmap32 ReadBmp(const std::uint8_t* data, std::size_t size);
inline TBitmap32 ReadBmp(const std::vector<std::uint8_t>& bytes) { return ReadBmp(bytes.data(), bytes.size()); }

// A 24-bit bottom-up BI_RGB file of the bitmap's colours.
std::vector<std::uint8_t> WriteBmp(const TBitmap32& bitmap);

}  // namespace platform
