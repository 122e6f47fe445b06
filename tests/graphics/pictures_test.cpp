// Coded pictures: the kind told by the name, the alpha mask beside a picture,
// bitmaps reused in place, and damaged pictures turned into errors that leave
// the caller's bitmap as it was.
#include <gtest/gtest.h>

#include "graphics/graph32.h"
#include "platform/bmp.h"
#include "platform/errors.h"
#include "platform/jpeg.h"
#include "tests/graphics/fixture.h"
#include "tests/support/test_support.h"

using namespace graphics;
using fixture::C;
using platform::TBitmap32;

TEST(CodedPictures, KindIsToldByTheLastCharacterAndMasksSitBeside) {
  EXPECT_TRUE(IsJpegName("X.K5G"));
  EXPECT_TRUE(IsJpegName("X.K5g"));
  EXPECT_FALSE(IsJpegName("X.K5B"));
  EXPECT_FALSE(IsJpegName(""));
  // The "a" goes in front of the last four characters, that is before the dot of a three-character
  // extension, and the folder part stays as it is.
  EXPECT_EQ(AlphaMaskName("Graphics\\Numbers\\BIG.K5B"), "Graphics\\Numbers\\BIGa.K5B");
  EXPECT_EQ(AlphaMaskName("Graphics\\Backs\\GreenI.K5B"), "Graphics\\Backs\\GreenIa.K5B");
  EXPECT_EQ(AlphaMaskName("Y.K5G"), "Ya.K5G");
  EXPECT_EQ(AlphaMaskName("ab"), "aab");  // too short to have an extension: no out-of-range cut
}

TEST(CodedPictures, LoadsJpegAndBmpWithTheirMasks) {
  testing_support::ScratchDir dir;
  const TBitmap32 flat(16, 8, C(40, 120, 200));
  fixture::WritePicture("P.K5G", flat);
  fixture::WritePicture("Q.K5g", flat);
  fixture::WritePicture("R.K5B", flat);
  // Alpha is a weighted brightness of the mask's colour: pure red gives 60, where the red channel
  // alone would give 255 and a plain mean of the channels 85.
  fixture::WritePicture("Ra.K5B", TBitmap32(16, 8, C(255, 0, 0)));  // red: alpha 60
  fixture::WritePicture("Pa.K5G", TBitmap32(16, 8, C(255, 255, 255)));
  for (const char* name : {"P.K5G", "Q.K5g"}) {
    std::unique_ptr<TBitmap32> bmp;
    LoadImage32(name, bmp, false);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->Width(), 16);
    EXPECT_EQ(bmp->DrawMode, platform::TDrawMode::dmOpaque);
    // Blue may be off by 3 because JPEG is lossy; a flat picture keeps that loss small.
    EXPECT_NEAR(platform::BlueOf(bmp->Pixel(5, 5)), 200, 3) << name;
  }
  std::unique_ptr<TBitmap32> bmp;
  LoadImage32("R.K5B", bmp, true);
  EXPECT_EQ(bmp->DrawMode, platform::TDrawMode::dmBlend);
  EXPECT_EQ(bmp->Pixel(3, 3), platform::Color32(40, 120, 200, 60));  // colours kept, alpha from the mask
  LoadImage32("P.K5G", bmp, true);                                   // a JPEG's mask is a JPEG too
  EXPECT_GE(platform::AlphaOf(bmp->Pixel(3, 3)), 250);
}

TEST(CodedPictures, ReusedBitmapKeepsItsObjectAndMasterAlpha) {
  testing_support::ScratchDir dir;
  fixture::WritePicture("Small.K5B", TBitmap32(10, 10, C(1, 1, 1)));
  // The bitmap starts larger than the 10 x 10 picture, with its own master alpha and blend mode,
  // so the checks below can tell which properties a load replaces and which it keeps.
  auto bmp = std::make_unique<TBitmap32>(30, 20);
  bmp->MasterAlpha = 77;
  bmp->DrawMode = platform::TDrawMode::dmBlend;
  const TBitmap32* object = bmp.get();
  LoadImage32("Small.K5B", bmp, false);
  EXPECT_EQ(bmp.get(), object);
  EXPECT_EQ(bmp->Width(), 10);
  EXPECT_EQ(bmp->Height(), 10);
  EXPECT_EQ(bmp->MasterAlpha, 77);
  EXPECT_EQ(bmp->DrawMode, platform::TDrawMode::dmOpaque);  // no mask: drawn as an opaque rectangle
}

TEST(CodedPictures, BadPicturesRaiseAndLeaveTheBitmapAsItWas) {
  testing_support::ScratchDir dir;
  const TBitmap32 good(12, 6, C(9, 8, 7));
  std::vector<std::uint8_t> bmp = platform::WriteBmp(good);
  // A BMP claiming 100000 x 100000 pixels with the few bytes of the small one.
  std::vector<std::uint8_t> huge = bmp;
  // Bytes 18 and 22 of a BMP hold the little-endian 32-bit width and height; A0 86 01 00 reads as
  // 0x000186A0 = 100000. The product, 10,000,000,000, does not fit in 32 bits and would wrap there
  // to 1,410,065,408.
  for (int at : {18, 22}) {
    huge[at] = 0xA0;
    huge[at + 1] = 0x86;
    huge[at + 2] = 0x01;
    huge[at + 3] = 0;
  }
  fixture::WriteBytesCoded("Truncated.K5B", std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 60));
  // The key depends on the name, so bytes coded for Other.K5B do not decode to a BMP under this
  // one.
  fixture::WriteBytesCoded("WrongKey.K5B", bmp, "Other.K5B");
  // The final G asks for a JPEG, so even valid BMP bytes must be refused under this name.
  fixture::WriteBytesCoded("BmpAsJpeg.K5G", bmp);
  fixture::WriteBytesCoded("Huge.K5B", huge);
  // Half of a real JPEG still begins with the right marker, so a check of the signature alone
  // would not catch it.
  fixture::WriteBytesCoded("TruncatedJpeg.K5G", [&] {
    auto jpeg = platform::EncodeJpeg(good, 90);
    jpeg.resize(jpeg.size() / 2);
    return jpeg;
  }());
  // In the Masked, NoMask and BadMask cases the picture itself is readable and only its mask
  // fails. A load that filled the target before it had checked the mask would be caught here.
  fixture::WritePicture("Masked.K5B", good);
  fixture::WritePicture("Maskeda.K5B", TBitmap32(12, 7));  // a mask of another size
  fixture::WritePicture("NoMask.K5B", good);
  fixture::WritePicture("BadMask.K5B", good);
  fixture::WritePicture("BadMaska.K5B", good, "BadMask.K5B");  // coded with the picture's key, not its own
  struct {
    const char* name;
    bool alpha;
  } cases[] = {{"Truncated.K5B", false}, {"WrongKey.K5B", false},      {"BmpAsJpeg.K5G", false},
               {"Huge.K5B", false},      {"TruncatedJpeg.K5G", false}, {"Masked.K5B", true},
               {"NoMask.K5B", true},     {"BadMask.K5B", true},        {"Missing.K5B", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Size, colour and draw mode all differ from what a load without a mask would leave, so a
    // partial change shows up.
    auto target = std::make_unique<TBitmap32>(3, 3, C(5, 5, 5));
    target->DrawMode = platform::TDrawMode::dmBlend;
    EXPECT_THROW(LoadImage32(c.name, target, c.alpha), platform::Error);
    EXPECT_EQ(target->Width(), 3);
    EXPECT_EQ(target->Pixel(1, 1), C(5, 5, 5));
    EXPECT_EQ(target->DrawMode, platform::TDrawMode::dmBlend);
    // An empty pointer must stay empty after a failure, with no half-built bitmap left in it.
    std::unique_ptr<TBitmap32> none;
    EXPECT_THROW(LoadImage32(c.name, none, c.alpha), platform::Error);
    EXPECT_FALSE(none);
  }
  // The loop above already requires this load to throw; here only the message is examined.
  try {
    std::unique_ptr<TBitmap32> none;
    LoadImage32("Truncated.K5B", none, false);
  } catch (const platform::Error& e) {
    EXPECT_NE(std::string(e.what()).find("Truncated.K5B"), std::string::npos) << "the message names the file";
  }
}

TEST(CodedPictures, ConvertJpgToBmpGivesABmpStreamAtPositionZero) {
  const TBitmap32 picture(20, 10, C(0, 0, 255));
  platform::TMemoryStream stream;
  stream.Memory = {1, 2, 3};  // what precedes the position is not part of the picture
  const auto jpeg = platform::EncodeJpeg(picture, 95);
  stream.Memory.insert(stream.Memory.end(), jpeg.begin(), jpeg.end());
  stream.Position = 3;
  EXPECT_TRUE(ConvertJPGToBMP(stream));
  EXPECT_EQ(stream.Position, 0u);
  // The whole of Memory is parsed, so the three leading bytes must be gone and the BMP must start
  // at index 0.
  const TBitmap32 back = platform::ReadBmp(stream.Memory);
  EXPECT_EQ(back.Width(), 20);
  EXPECT_EQ(back.Height(), 10);
  EXPECT_GE(platform::BlueOf(back.Pixel(10, 5)), 250);

  platform::TMemoryStream garbage;
  garbage.Memory.assign(100, 0x55);
  EXPECT_THROW(ConvertJPGToBMP(garbage), platform::EDecodeError);
}
