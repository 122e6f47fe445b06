#pragma once
// Coded pictures: a picture file of the data folder (".K5G" JPEG, ".K5B" BMP,
// told by the last character of the name alone), optionally with its alpha
// mask beside it, read into a 32-bit bitmap with the draw mode it is shown in.
#include <memory>
#include <string>

#include "platform/bitmap32.h"
#include "platform/memstream.h"

namespace graphics {

// True when the picture named so holds a JPEG ("G" or "g" last), else a BMP.
bool IsJpegName(const std::string& name);

// The mask's name: "a" inserted before the last four characters.
std::string AlphaMaskName(const std::string& name);

// The picture of the coded file `name`, decoded by its kind: the loaded
// pictures' and the menu pictures' one way in. A decode error names the file.
platform::TBitmap32 DecodePictureFile(const std::string& name);

// Turns the decoded JPEG file in `stream` (from its position on) into a BMP
// file of the same picture, position 0. Always true; a failure raises.
// No picture reader goes through it: the coded pictures, the loading picture
// and the menu pictures all decode a JPEG straight into their 32-bit bitmap,
// since the BMP in between would only be written to be read back. It stays as
// the proof, in the tests, that both ways give the same pixels.
bool ConvertJPGToBMP(platform::TMemoryStream& stream);

// Reads the coded picture `name` (and with `useAlpha` its mask, whose
// brightness becomes the alpha) into `bmp`: opaque without a mask, blended
// with one. The bitmap object is created when `bmp` holds none and reused
// otherwise; its master alpha is kept. Picture and mask are decoded whole
// before `bmp` changes, so a failed load leaves it as it was.
void LoadImage32(const std::string& name, std::unique_ptr<platform::TBitmap32>& bmp, bool useAlpha);
void LoadImage32(const std::string& name, platform::TBitmap32& bmp, bool useAlpha);

}  // namespace graphics
