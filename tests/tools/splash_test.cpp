// The loading pictures in the built data folder decode through the game's own
// readers and carry the title's light pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/encrypt.h"
#include "platform/jpeg.h"

namespace {

TEST(SplashPictures, EachLanguageHasADecodablePicture) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  for (const char* name : {"Splash\\Start.K5G", "Splash\\Start-l1.K5G"}) {
    SCOPED_TRACE(name);
    const auto stream = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::DefaultFileKey);
    const auto bmp = platform::DecodeJpeg(stream.Memory);
    EXPECT_EQ(bmp.Width(), 350);
    EXPECT_EQ(bmp.Height(), 240);
    int light = 0;
    for (int y = 0; y < bmp.Height(); ++y) {
      for (int x = 0; x < bmp.Width(); ++x) light += platform::RedOf(bmp.Pixel(x, y)) > 220;
    }
    EXPECT_GT(light, 500);  // the title
  }
  std::filesystem::current_path(previous);
}

}  // namespace
