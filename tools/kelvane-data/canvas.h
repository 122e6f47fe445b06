#pragma once
// Drawing helpers for the procedural art: a floating-point RGBA canvas kept
// premultiplied (so layers composite without dark fringes), coverage masks from
// analytic shapes and from real fonts, blurs for shadows and glows, seeded
// noise, and the conversions into the game's picture files.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

namespace kelvane_data {

class DataWriter;

namespace art {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// 0xRRGGBB as a colour.
Rgb Hex(std::uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float f);

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float v);

// Coverage 0..1 per pixel; reads outside the mask give 0.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height, float value = 0);
  int W() const { return w_; }
  int H() const { return h_; }
  float& At(int x, int y) { return v_[static_cast<std::size_t>(y) * w_ + x]; }
  float At(int x, int y) const { return v_[static_cast<std::size_t>(y) * w_ + x]; }
  float Get(int x, int y) const { return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : At(x, y); }
  // Pixel-wise operations with another mask of the same size.
  void Max(const Mask& other);
  void Subtract(const Mask& other);
  void Multiply(float f);
  // The mask moved by (dx, dy), same size.
  Mask Shifted(int dx, int dy) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> v_;
};

// A mask from a signed distance function (negative inside), anti-aliased over
// one pixel; `sdf` is asked at pixel centres.
Mask FromSdf(int width, int height, const std::function<float(float x, float y)>& sdf);
float SdfRoundRect(float x, float y, float left, float top, float right, float bottom, float radius);
float SdfCircle(float x, float y, float cx, float cy, float r);
float SdfStar(float x, float y, float cx, float cy, float outer, float inner, int points, float rotation);
struct Pt {
  float x = 0, y = 0;
};
float SdfPolygon(float x, float y, const std::vector<Pt>& vertices);
float SdfEllipse(float x, float y, float cx, float cy, float rx, float ry);
Mask RoundRect(int width, int height, float left, float top, float right, float bottom, float radius);
Mask Circle(int width, int height, float cx, float cy, float r);

// Gaussian-like blur (three box passes); `radius` in pixels.
Mask Blur(const Mask& mask, float radius);

// Text coverage from a font file found through fontconfig. The text is
// Windows-1252. `Fit` shrinks the size until the ink fits `maxWidth`.
struct FontFace {
  std::string file;
  int points = 0;  // at 96 dots per inch: 3 points make 4 pixels
};
// BuildError when no font of the family is installed.
std::string FontFile(const std::string& family, bool bold);
// Coverage of `text` placed so that its ink box is centred on (cx, cy).
Mask TextCentered(int width, int height, const FontFace& face, const std::string& text, float cx, float cy);
// The width and height of the text's ink (not its advance box).
void TextInk(const FontFace& face, const std::string& text, int& inkW, int& inkH);
// The largest size up to `face.points` whose ink fits `maxWidth` x `maxHeight`.
FontFace Fit(FontFace face, const std::string& text, int maxWidth, int maxHeight = 1 << 20);

// Premultiplied RGBA, 0..1.
struct Px {
  float r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);
  int W() const { return w_; }
  int H() const { return h_; }
  Px& At(int x, int y) { return px_[static_cast<std::size_t>(y) * w_ + x]; }
  const Px& At(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }

  // Opaque fill by a colour function of the pixel centre.
  void FillFn(const std::function<Rgb(int x, int y)>& colour);
  void Fill(Rgb c, float alpha = 1);
  // Source-over: colour `c` through the mask placed at (ox, oy).
  void Paint(const Mask& mask, int ox, int oy, Rgb c, float opacity = 1);
  void PaintFn(const Mask& mask, int ox, int oy, const std::function<Rgb(int x, int y)>& colour, float opacity = 1);
  // Source-over of another canvas at (ox, oy).
  void Draw(const Canvas& src, int ox, int oy, float opacity = 1);
  // Adds seeded grain of +-amount to the colour (keeps depth in flat areas and
  // breaks the banding of gradients).
  void Grain(float amount, std::uint32_t seed);

  Canvas Crop(int x, int y, int width, int height) const;
  // Box-filtered reduction by a whole factor (the option previews).
  Canvas Reduced(int factor) const;
  Canvas Rotated180() const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Px> px_;
};

// Seeded value noise in 0..1 (smooth), and its sum over octaves.
float ValueNoise(float x, float y, std::uint32_t seed);
float Fbm(float x, float y, int octaves, std::uint32_t seed);
// A seeded random number in 0..1 for integer coordinates.
float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed);

// Conversions into the game's pictures.
platform::TBitmap32 ToBitmap(const Canvas& c);          // colours, composited over black
platform::TBitmap32 ToStraightBitmap(const Canvas& c);  // un-premultiplied colours
platform::TBitmap32 AlphaBitmap(const Canvas& c);       // grey mask: white opaque, black clear
Canvas FromBitmap(const platform::TBitmap32& b);        // opaque

// The mask's file name: "a" before the last four characters.
std::string MaskName(const std::string& pictureName);
// Writers: an opaque BMP, a BMP with its mask, a JPEG.
void AddBmp(DataWriter& writer, const std::string& name, const Canvas& c);
void AddMaskedBmp(DataWriter& writer, const std::string& name, const Canvas& c);
// Returns the picture as the game will decode it.
platform::TBitmap32 AddJpeg(DataWriter& writer, const std::string& name, const Canvas& c, int quality, bool fullChroma);

}  // namespace art
}  // namespace kelvane_data
