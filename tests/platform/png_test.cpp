// PNG snapshots: what is written reads back pixel for pixel, and damaged
// files are errors.
#include "platform/png.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

using namespace platform;

// Encodes a patterned picture and decodes it again, then alters copies of a good file one way each
// and expects EDecodeError.
TEST(Png, RoundTripKeepsEveryPixel) {
  TBitmap32 picture(37, 11);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      picture.SetPixel(x, y,
                       Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 23),
                               static_cast<std::uint8_t>((x * y) ^ 0x5A)));
    }
  }
  const auto png = EncodePng(picture);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  const TBitmap32 back = DecodePng(png);
  ASSERT_EQ(back.Width(), 37);
  ASSERT_EQ(back.Height(), 11);
  for (int y = 0; y < 11; ++y) {
    // Pixels come back opaque, so the expected value has its alpha bits set.
    for (int x = 0; x < 37; ++x) ASSERT_EQ(back.Pixel(x, y), picture.Pixel(x, y) | 0xFF000000u) << x << "," << y;
  }
}

TEST(Png, DamagedFilesAreErrors) {
  const auto good = EncodePng(TBitmap32(20, 20, Color32(10, 20, 30)));
  auto truncated = good;
  truncated.resize(good.size() - 20);
  auto badSignature = good;
  badSignature[0] = 0;
  auto hugeHeader = good;
  // Byte 16 follows the 8-byte signature and the chunk's length and type. It is the high byte of
  // the big-endian width, so 20 becomes over two billion.
  hugeHeader[16] = 0x7F;  // width
  auto badPixels = good;
  // The end chunk takes 12 bytes and the checksum before it 4, so this flips a byte of the chunk
  // data just ahead of them.
  badPixels[good.size() - 20] ^= 0xFF;
  for (const auto* bytes : {&truncated, &badSignature, &hugeHeader, &badPixels}) {
    EXPECT_THROW(DecodePng(*bytes), EDecodeError);
  }
}
