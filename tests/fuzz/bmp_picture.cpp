// The BMP reader (.K5B pictures and BMP menu pictures). Any bytes give a picture
// of sane size or the decode error; a picture read must write and read back
// with the same colours.
#include "platform/bmp.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::TBitmap32 picture;
  if (fuzzing::Refused([&] { picture = platform::ReadBmp(data, size); })) return 0;
  fuzzing::Check(platform::PictureSizeAllowed(picture.Width(), picture.Height()),
                 "a picture of impossible size was read");
  const platform::TBitmap32 again = platform::ReadBmp(platform::WriteBmp(picture));
  fuzzing::Check(again.Width() == picture.Width() && again.Height() == picture.Height(), "the size changed");
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      fuzzing::Check((again.Pixel(x, y) & 0xFFFFFF) == (picture.Pixel(x, y) & 0xFFFFFF), "a colour changed");
    }
  }
  return 0;
}
