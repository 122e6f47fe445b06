/*
 * Reads coded picture files into 32-bit bitmaps. DecodePictureFile decodes the file in memory and
 * picks the JPEG or BMP reader by name; LoadImage32 calls it for the picture and, when asked, for
 * the mask, then hands the pixels over by swapping. Errors travel as exceptions, and the target is
 * touched only after all decoding has succeeded.
 */
#include "graphics/graph32.h"

#include <algorithm>

#include "datafiles/encrypt.h"
#include "platform/bmp.h"
#include "platform/errors.h"
#include "platform/jpeg.h"

namespace graphics {

platform::TBitmap32 DecodePictureFile(const std::string& name) {
  platform::TMemoryStream stream = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  try {
    // JPEGs are decoded straight into the bitmap; the BMP detour of
    // ConvertJPGToBMP would only cost a copy.
    if (IsJpegName(name)) return platform::DecodeJpeg(stream.Memory);
    return platform::ReadBmp(stream.Memory);
  } catch (const platform::EDecodeError& e) {
    // The decoders cannot know the file; the player's error box should.
    throw platform::EDecodeError(name + ": " + e.what());
  }
}

bool IsJpegName(const std::string& name) { return !name.empty() && (name.back() == 'G' || name.back() == 'g'); }

std::string AlphaMaskName(const std::string& name) {
  // "Board.K5G" becomes "Boarda.K5G"; a name shorter than four characters gets the "a" in front.
  const std::size_t cut = name.size() >= 4 ? name.size() - 4 : 0;
  return name.substr(0, cut) + "a" + name.substr(cut);
}

bool ConvertJPGToBMP(platform::TMemoryStream& stream) {
  // Clamped, so a position past the end yields zero bytes instead of a wrapped-around length.
  const std::size_t from = std::min(stream.Position, stream.Memory.size());
  platform::TBitmap32 picture = platform::DecodeJpeg(stream.Memory.data() + from, stream.Memory.size() - from);
  stream.Memory = platform::WriteBmp(picture);
  stream.Position = 0;
  return true;
}

void LoadImage32(const std::string& name, platform::TBitmap32& bmp, bool useAlpha) {
  platform::TBitmap32 picture = DecodePictureFile(name);
  if (useAlpha) {
    const std::string maskName = AlphaMaskName(name);
    const platform::TBitmap32 mask = DecodePictureFile(maskName);
    // Brightness is carried over pixel by pixel, so both pictures need the same size.
    if (mask.Width() != picture.Width() || mask.Height() != picture.Height()) {
      throw platform::EDecodeError(maskName +
                                   ": Die Maske hat nicht die Gr\xF6\xDF"
                                   "e ihres Bildes");
    }
    platform::IntensityToAlpha(picture, mask);
  }
  bmp.SwapPixels(picture);
  bmp.DrawMode = useAlpha ? platform::TDrawMode::dmBlend : platform::TDrawMode::dmOpaque;
}

void LoadImage32(const std::string& name, std::unique_ptr<platform::TBitmap32>& bmp, bool useAlpha) {
  // Decode into a temporary first, so a new bitmap object appears only on success.
  platform::TBitmap32 loaded;
  LoadImage32(name, loaded, useAlpha);
  // An existing object is kept, so pointers to it stay valid across a reload.
  if (!bmp) bmp = std::make_unique<platform::TBitmap32>();
  bmp->SwapPixels(loaded);
  // The mode was set on the temporary and has to be carried over too.
  bmp->DrawMode = loaded.DrawMode;
}

}  // namespace graphics
