#pragma once
// A 32-bit bitmap in the manner of Graphics32's TBitmap32: ARGB pixels
// (0xAARRGGBB), a draw mode (opaque copy or blend by alpha) and a master alpha
// that scales the blend. Block transfers clip to both bitmaps.
#include <cstdint>
#include <vector>

namespace platform {

enum class TDrawMode { dmOpaque, dmBlend };

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  // The part both hold; TRect{} when they do not meet.
  TRect Intersect(const TRect& other) const;
  // The smallest rectangle holding both; an empty one adds nothing.
  TRect Union(const TRect& other) const;
  bool Overlaps(const TRect& other) const { return !Intersect(other).Empty(); }
  bool operator==(const TRect&) const = default;
};

inline TRect MakeRect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

constexpr std::uint32_t Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}
constexpr std::uint8_t AlphaOf(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t RedOf(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(std::uint32_t c) { return static_cast<std::uint8_t>(c); }

// Source over destination with the source's alpha scaled by `master`; the
// result is opaque, as every blend target in the game is shown or copied opaquely.
std::uint32_t BlendPixel(std::uint32_t src, std::uint32_t dst, std::uint8_t master);

class TBitmap32 {
 public:
  TBitmap32() = default;
  TBitmap32(int width, int height, std::uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  TRect BoundsRect() const { return TRect{0, 0, width_, height_}; }

  // New size; the pixels become `fill`. Draw mode and master alpha stay.
  void SetSize(int width, int height, std::uint32_t fill = 0);

  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  std::uint32_t* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* ScanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, std::uint32_t c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }

  void Clear(std::uint32_t color);
  void FillRect(const TRect& rect, std::uint32_t color);  // clipped, opaque

  // Copies the whole bitmap to (dstX, dstY) of `dst` in this bitmap's draw mode.
  void DrawTo(TBitmap32& dst, int dstX, int dstY) const;
  // Copies `srcRect` of this bitmap to (dstX, dstY) of `dst`.
  void DrawTo(TBitmap32& dst, int dstX, int dstY, const TRect& srcRect) const;
  // Copies `srcRect` onto the equally sized `dstRect` (only its top-left matters).
  void DrawTo(TBitmap32& dst, const TRect& dstRect, const TRect& srcRect) const;

  // Swaps pixels and size with `other` (a loaded temporary); modes stay with each.
  void SwapPixels(TBitmap32& other);

  TDrawMode DrawMode = TDrawMode::dmOpaque;
  std::uint8_t MasterAlpha = 255;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Sets each pixel's alpha of `dest` from the brightness of the same pixel of
// `mask` ((61 R + 174 G + 21 B) >> 8); the colours of `dest` stay. Sizes must match.
void IntensityToAlpha(TBitmap32& dest, const TBitmap32& mask);

}  // namespace platform
