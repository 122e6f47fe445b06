// Bitmaps, BMP and JPEG: the blend rule, clipping, and readers that turn any
// damaged content into an error.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/bitmap32.h"
#include "platform/bmp.h"
#include "platform/errors.h"
#include "platform/font.h"
#include "platform/jpeg.h"

using namespace platform;

namespace {

TBitmap32 Gradient(int w, int h) {
  TBitmap32 b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 77));
  }
  return b;
}

}  // namespace

TEST(Bitmap32, IntensityToAlphaUsesTheWeightedBrightness) {
  struct {
    std::uint32_t mask;
    std::uint8_t alpha;
  } cases[] = {{Color32(255, 255, 255), 255}, {Color32(0, 0, 0), 0},    {Color32(255, 0, 0), 60},
               {Color32(0, 255, 0), 173},     {Color32(0, 0, 255), 20}, {Color32(128, 128, 128), 128}};
  for (const auto& c : cases) {
    TBitmap32 dest(1, 1, Color32(1, 2, 3));
    TBitmap32 mask(1, 1, c.mask);
    IntensityToAlpha(dest, mask);
    EXPECT_EQ(dest.Pixel(0, 0), Color32(1, 2, 3, c.alpha));
  }
  TBitmap32 dest(2, 2), mask(2, 3);
  EXPECT_THROW(IntensityToAlpha(dest, mask), ERangeError);
}

TEST(Bitmap32, BlendHonoursMasterAlpha) {
  TBitmap32 src(1, 1, Color32(200, 100, 0, 255));
  src.DrawMode = TDrawMode::dmBlend;
  TBitmap32 dst(1, 1, Color32(0, 0, 0));
  src.MasterAlpha = 0;
  src.DrawTo(dst, 0, 0);
  EXPECT_EQ(dst.Pixel(0, 0), Color32(0, 0, 0));
  src.MasterAlpha = 128;
  src.DrawTo(dst, 0, 0);
  EXPECT_EQ(dst.Pixel(0, 0), Color32(100, 50, 0));
  src.MasterAlpha = 255;
  src.DrawTo(dst, 0, 0);
  EXPECT_EQ(dst.Pixel(0, 0), Color32(200, 100, 0));
}

TEST(Bitmap32, DrawToClipsBothSidesAndKeepsTheMapping) {
  TBitmap32 src = Gradient(10, 10);
  TBitmap32 dst(8, 8, Color32(9, 9, 9));
  // A source rectangle reaching past the source and a negative destination point.
  src.DrawTo(dst, -2, -3, MakeRect(4, 4, 20, 20));
  EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(6, 7));
  EXPECT_EQ(dst.Pixel(3, 2), src.Pixel(9, 9));
  EXPECT_EQ(dst.Pixel(4, 2), Color32(9, 9, 9));  // past the source's right edge
  EXPECT_EQ(dst.Pixel(0, 3), Color32(9, 9, 9));  // past its bottom
  src.DrawTo(dst, 100, 100);                     // wholly outside: nothing, no fault
  TBitmap32 empty;
  empty.DrawTo(dst, 0, 0);
}

TEST(Bmp, RoundTripsAndReadsTopDown) {
  TBitmap32 picture = Gradient(5, 3);  // 15-byte rows get padding
  auto bytes = WriteBmp(picture);
  EXPECT_EQ(bytes.size(), 54u + 16u * 3u);
  TBitmap32 back = ReadBmp(bytes);
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back.Pixel(x, y), picture.Pixel(x, y));
  // The same rows stored top-down: a negative height.
  auto topDown = bytes;
  std::int32_t h = -3;
  std::memcpy(&topDown[22], &h, 4);
  TBitmap32 flipped = ReadBmp(topDown);
  EXPECT_EQ(flipped.Pixel(0, 0), picture.Pixel(0, 2));
}

TEST(Bmp, DamagedFilesRaise) {
  auto good = WriteBmp(Gradient(4, 4));
  auto with = [&](std::size_t at, std::vector<std::uint8_t> patch) {
    auto b = good;
    for (std::size_t i = 0; i < patch.size(); ++i) b[at + i] = patch[i];
    return b;
  };
  std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'B', 'M'},
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),  // truncated pixels
      with(0, {'X'}),                                           // signature
      with(18, {0xFF, 0xFF, 0xFF, 0x7F}),                       // absurd width
      with(22, {0, 0, 0, 0}),                                   // zero height
      with(28, {7, 0}),                                         // 7 bits per pixel
      with(30, {1, 0, 0, 0}),                                   // run-length compression
      with(10, {0xF0, 0xFF, 0xFF, 0xFF}),                       // pixels past the end
      with(14, {0xFF, 0xFF, 0, 0}),                             // header past the end
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_THROW(ReadBmp(bad[i]), EDecodeError) << "case " << i;
  }
}

TEST(Jpeg, EncodesAndDecodesAndRejectsGarbage) {
  TBitmap32 picture(64, 48, Color32(40, 120, 200));
  auto bytes = EncodeJpeg(picture, 90);
  TBitmap32 back = DecodeJpeg(bytes);
  ASSERT_EQ(back.Width(), 64);
  ASSERT_EQ(back.Height(), 48);
  EXPECT_NEAR(RedOf(back.Pixel(10, 10)), 40, 3);
  EXPECT_NEAR(BlueOf(back.Pixel(10, 10)), 200, 3);
  EXPECT_EQ(AlphaOf(back.Pixel(10, 10)), 255);

  auto truncated = bytes;
  truncated.resize(bytes.size() / 3);
  auto bmp = WriteBmp(picture);
  for (const auto& bad : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(100, 0x5A), bmp}) {
    EXPECT_THROW(DecodeJpeg(bad), EDecodeError);
  }
  // A truncated stream is damage: refused, not filled up with grey.
  EXPECT_THROW(DecodeJpeg(truncated), EDecodeError);
}

TEST(Jpeg, ATinyFileClaimingAHugePictureIsRefusedAtOnce) {
  // 9477 x 11112 pixels claimed by 64 bytes of scan data: decoding it out with
  // grey took seconds and hundreds of megabytes.
  TBitmap32 picture(16, 16, Color32(1, 2, 3));
  auto bytes = EncodeJpeg(picture, 75);
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // the frame header: height, then width
      bytes[i + 5] = 0x25, bytes[i + 6] = 0x05, bytes[i + 7] = 0x2B, bytes[i + 8] = 0x68;
      break;
    }
  }
  auto noEnd = bytes;
  noEnd.resize(bytes.size() - 2);  // the data ends with the file
  auto earlyEnd = noEnd;
  earlyEnd.resize(noEnd.size() - 4);
  earlyEnd.insert(earlyEnd.end(), {0xFF, 0xD9});  // the data ends at the end marker
  EXPECT_THROW(DecodeJpeg(noEnd), EDecodeError);
  EXPECT_THROW(DecodeJpeg(earlyEnd), EDecodeError);
}

TEST(Font, TheSkinFontIsInstalledAndDraws) {
  std::string file = SkinFontFile();
  ASSERT_FALSE(file.empty());
  TFont font(file, 8);
  TBitmap32 canvas(80, 20, Color32(0, 0, 0));
  font.TextOut(canvas, 2, 2,
               "Gr\xF6\xDF"
               "e",
               Color32(255, 255, 255));
  int lit = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) lit += RedOf(canvas.Pixel(x, y)) > 128;
  EXPECT_GT(lit, 10);
  EXPECT_GT(font.TextExtent("Kelvane").Width, 20);
  EXPECT_THROW(TFont("/nonexistent.ttf", 8), EFOpenError);
}

namespace {

// A valid progressive JPEG of many scans: every AC coefficient of each
// component refined bit by bit from bit 10 down, as no encoder would.
std::vector<std::uint8_t> ManyScanJpeg(int size) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = info.image_height = static_cast<JDIMENSION>(size);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  std::vector<jpeg_scan_info> scans;
  scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  for (int c = 0; c < 3; ++c) {
    for (int k = 1; k < 64; ++k) {
      scans.push_back({1, {c, 0, 0, 0}, k, k, 0, 10});
      for (int al = 9; al >= 0; --al) scans.push_back({1, {c, 0, 0, 0}, k, k, al + 1, al});
    }
  }
  info.scan_info = scans.data();
  info.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(size) * 3, 128);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> out(buffer, buffer + length);
  std::free(buffer);
  return out;
}

}  // namespace

TEST(Jpeg, AFileOfThousandsOfScansIsRefused) {
  // Each scan is a pass over the whole picture: such files cost minutes.
  EXPECT_THROW(DecodeJpeg(ManyScanJpeg(64)), EDecodeError);
  // An ordinary progressive file decodes.
  TBitmap32 picture(64, 48, Color32(40, 120, 200));
  EXPECT_EQ(DecodeJpeg(EncodeJpeg(picture, 90)).Width(), 64);
}

namespace {

// A 1-bit BMP: the smallest file for a given size, so a few megabytes claim
// more pixels than the game ever shows.
std::vector<std::uint8_t> OneBitBmp(int width, int height) {
  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(width) + 31) / 32) * 4;
  const std::uint32_t pixelOffset = 14 + 40 + 8;
  std::vector<std::uint8_t> out(pixelOffset + rowBytes * static_cast<std::uint32_t>(height), 0);
  auto put = [&out](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  out[0] = 'B', out[1] = 'M';
  put(2, static_cast<std::uint32_t>(out.size()), 4);
  put(10, pixelOffset, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 1, 2);
  put(58, 0xFFFFFF, 4);  // palette: black, white
  return out;
}

}  // namespace

// Every picture is bounded by what the 800 x 600 scene can use, four times its
// pixels and 4096 on a side, and refused from the header before decoding: each
// could claim 16384 x 16384 (a gigabyte) before.
TEST(Pictures, ThoseLargerThanTheSceneCanUseAreRefused) {
  struct Case {
    int width, height;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {800, 600, true},    {1600, 1200, true}, {510, 3315, true},  {4096, 400, true},
      {1601, 1200, false}, {4097, 100, false}, {100, 4097, false}, {4000, 4000, false},
  };
  for (const auto& c : cases) {
    const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
    EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << size;
    const auto bmp = OneBitBmp(c.width, c.height);
    if (c.allowed) {
      EXPECT_EQ(ReadBmp(bmp).Width(), c.width) << size;
    } else {
      EXPECT_THROW(ReadBmp(bmp), EDecodeError) << size;
    }
  }
  // A whole, valid JPEG of 2 million pixels: a few kilobytes.
  const auto wide = EncodeJpeg(TBitmap32(5000, 400, Color32(9, 9, 9)), 50);
  EXPECT_THROW(DecodeJpeg(wide), EDecodeError);
  EXPECT_EQ(DecodeJpeg(EncodeJpeg(TBitmap32(1600, 1200, Color32(9, 9, 9)), 50)).Width(), 1600);
}
