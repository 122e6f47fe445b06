/*
 * Moves and blends pixels between bitmaps whose rows lie top to bottom in one vector, without
 * padding. The DrawTo overloads all end in the one taking a point and a source rectangle, which
 * clips once, then copies whole rows or passes each pixel to BlendPixel, as the source's DrawMode
 * says. Clipping comes before a row pointer is formed, since ScanLine checks nothing.
 * IntensityToAlpha writes the alpha that a later blend reads.
 */
#include "platform/bitmap32.h"

#include <algorithm>
#include <cstring>

#include "platform/errors.h"

namespace platform {

TRect TRect::Intersect(const TRect& o) const {
  const TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  // Rectangles that miss each other can come out with negative sides here; they all become
  // TRect{}, so they compare equal.
  return r.Empty() ? TRect{} : r;
}

TRect TRect::Union(const TRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return TRect{std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
}

std::uint32_t BlendPixel(std::uint32_t src, std::uint32_t dst, std::uint8_t master) {
  // Adding 127 before dividing by 255 rounds to the nearest step. Alpha 128 under master 128 gives
  // (16384 + 127) / 255 = 64, so the source weighs 64 and the destination 191.
  const std::uint32_t a = (AlphaOf(src) * std::uint32_t{master} + 127) / 255;
  if (a == 0) return dst | 0xFF000000u;
  if (a == 255) return src | 0xFF000000u;
  const std::uint32_t na = 255 - a;
  const std::uint32_t r = (RedOf(src) * a + RedOf(dst) * na + 127) / 255;
  const std::uint32_t g = (GreenOf(src) * a + GreenOf(dst) * na + 127) / 255;
  const std::uint32_t b = (BlueOf(src) * a + BlueOf(dst) * na + 127) / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

TBitmap32::TBitmap32(int width, int height, std::uint32_t fill) { SetSize(width, height, fill); }

void TBitmap32::SetSize(int width, int height, std::uint32_t fill) {
  // Refused before a member changes; the cast below would turn a negative side into a huge count.
  if (width < 0 || height < 0) throw ERangeError();
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void TBitmap32::Clear(std::uint32_t color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void TBitmap32::FillRect(const TRect& rect, std::uint32_t color) {
  const int l = std::max(rect.Left, 0), t = std::max(rect.Top, 0);
  const int r = std::min(rect.Right, width_), b = std::min(rect.Bottom, height_);
  if (r <= l || b <= t) return;  // an empty or inverted rectangle fills nothing
  for (int y = t; y < b; ++y) std::fill(ScanLine(y) + l, ScanLine(y) + r, color);
}

void TBitmap32::DrawTo(TBitmap32& dst, int dstX, int dstY) const { DrawTo(dst, dstX, dstY, BoundsRect()); }

void TBitmap32::DrawTo(TBitmap32& dst, const TRect& dstRect, const TRect& srcRect) const {
  DrawTo(dst, dstRect.Left, dstRect.Top, srcRect);
}

void TBitmap32::DrawTo(TBitmap32& dst, int dstX, int dstY, const TRect& srcRect) const {
  if (Empty() || dst.Empty()) return;
  // Only a blend looks at the master alpha; an opaque copy ignores it.
  if (DrawMode == TDrawMode::dmBlend && MasterAlpha == 0) return;
  // Clip to the source, keeping dst = src + (dstPoint - srcRect.topLeft), then to the destination.
  TRect s = srcRect;
  // The offset from source to destination stays fixed while s shrinks. With srcRect.Left 10 and
  // dstX -5, dx is -15, so s.Left rises to 15 and that column lands on destination column 0.
  int dx = dstX - srcRect.Left, dy = dstY - srcRect.Top;
  s.Left = std::max(s.Left, 0);
  s.Top = std::max(s.Top, 0);
  s.Right = std::min(s.Right, width_);
  s.Bottom = std::min(s.Bottom, height_);
  s.Left = std::max(s.Left, -dx);
  s.Top = std::max(s.Top, -dy);
  s.Right = std::min(s.Right, dst.width_ - dx);
  s.Bottom = std::min(s.Bottom, dst.height_ - dy);
  if (s.Empty()) return;
  const int w = s.Width();
  for (int y = s.Top; y < s.Bottom; ++y) {
    const std::uint32_t* from = ScanLine(y) + s.Left;
    std::uint32_t* to = dst.ScanLine(y + dy) + s.Left + dx;
    if (DrawMode == TDrawMode::dmOpaque) {
      std::memcpy(to, from, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    } else {
      for (int x = 0; x < w; ++x) to[x] = BlendPixel(from[x], to[x], MasterAlpha);
    }
  }
}

void TBitmap32::SwapPixels(TBitmap32& other) {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  pixels_.swap(other.pixels_);
}

void IntensityToAlpha(TBitmap32& dest, const TBitmap32& mask) {
  if (dest.Width() != mask.Width() || dest.Height() != mask.Height()) throw ERangeError();
  const std::size_t n = static_cast<std::size_t>(dest.Width()) * dest.Height();
  std::uint32_t* d = dest.Bits();
  const std::uint32_t* m = mask.Bits();
  for (std::size_t i = 0; i < n; ++i) {
    // The weights add up to 256, so white gives exactly 255 after the shift and the result fits
    // the top byte.
    const std::uint32_t alpha = (61u * RedOf(m[i]) + 174u * GreenOf(m[i]) + 21u * BlueOf(m[i])) >> 8;
    d[i] = (d[i] & 0x00FFFFFFu) | (alpha << 24);
  }
}

}  // namespace platform
