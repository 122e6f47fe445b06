// The JPEG decoding path (.K5G pictures, the loading pictures, JPEG menu
// pictures): libjpeg's errors must come back as the decode error, never end
// the process, and the BMP detour of ConvertJPGToBMP must give the very
// picture the direct decode gives.
#include "graphics/graph32.h"
#include "platform/bmp.h"
#include "platform/jpeg.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::TBitmap32 picture;
  if (fuzzing::Refused([&] { picture = platform::DecodeJpeg(data, size); })) return 0;
  platform::TMemoryStream stream;
  stream.Memory.assign(data, data + size);
  graphics::ConvertJPGToBMP(stream);
  const platform::TBitmap32 converted = platform::ReadBmp(stream.Memory);
  fuzzing::Check(converted.Width() == picture.Width() && converted.Height() == picture.Height(), "the size changed");
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      fuzzing::Check((converted.Pixel(x, y) & 0xFFFFFF) == (picture.Pixel(x, y) & 0xFFFFFF), "a colour changed");
    }
  }
  return 0;
}
