/*
 * Draws in floating point and turns the result into BMP and JPEG files. Shapes and text first
 * become coverage masks, which can be blurred, moved or combined; a canvas then lays colour
 * through them, and the conversions at the end round to bytes and pass the files to the writer.
 * Canvas colours stay premultiplied from the first fill to the last conversion, so a step that
 * takes or gives plain colours must multiply or divide by alpha itself. The only state kept
 * between calls is the font cache behind its lock.
 */
#include "tools/kelvane-data/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "platform/bmp.h"
#include "platform/font.h"
#include "platform/jpeg.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data::art {

// The top eight bits are ignored: 0xFF8000 gives r = 1, g = 128/255 and b = 0.
Rgb Hex(std::uint32_t rgb) {
  return Rgb{static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
             static_cast<float>(rgb & 255) / 255.0f};
}

Rgb Mix(Rgb a, Rgb b, float t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scale(Rgb c, float f) { return Rgb{c.r * f, c.g * f, c.b * f}; }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The edges must differ. With edge0 above edge1 the ramp falls instead: edges 10 and 0 at v = 2
// give t = 0.8 and a result of 0.896.
float SmoothStep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// ---- masks ----

Mask::Mask(int width, int height, float value)
    : w_(width), h_(height), v_(static_cast<std::size_t>(width) * height, value) {}

// Pixels are paired by flat index, so both masks need the same width; the double size test only
// keeps the loop in bounds.
void Mask::Max(const Mask& other) {
  for (std::size_t i = 0; i < v_.size() && i < other.v_.size(); ++i) v_[i] = std::max(v_[i], other.v_[i]);
}

void Mask::Subtract(const Mask& other) {
  for (std::size_t i = 0; i < v_.size() && i < other.v_.size(); ++i) v_[i] = std::max(0.0f, v_[i] - other.v_[i]);
}

// Not clamped: a factor above 1 can lift coverage past 1, which PaintFn cuts back when painting.
void Mask::Multiply(float f) {
  for (float& v : v_) v *= f;
}

// Coverage pushed over an edge is lost, and the strip left behind reads as 0 through Get.
Mask Mask::Shifted(int dx, int dy) const {
  Mask out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.At(x, y) = Get(x - dx, y - dy);
  return out;
}

// A distance of 0 at the pixel centre gives half coverage, 0.5 inside gives 1 and 0.5 outside
// gives 0, so distances must be in pixels for the edge to be one pixel wide.
Mask FromSdf(int width, int height, const std::function<float(float, float)>& sdf) {
  Mask m(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      m.At(x, y) = Clamp01(0.5f - sdf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
  return m;
}

// Measures to a box shrunk by the radius, then takes the radius off again. For a 10 x 10 box at
// the origin with radius 2, the point (12, 5) gives qx = 4, qy = -3 and a distance of 2. The
// radius must not exceed half the shorter side.
float SdfRoundRect(float x, float y, float left, float top, float right, float bottom, float radius) {
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The root is the distance outside the shrunk box; the min term takes over inside it, where ox
  // and oy are both 0.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SdfCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// An approximation, exact on the outline and for circles. With radii 20 and 10, a point one pixel
// beyond the long end gives 0.5 instead of 1, so the edge is softer there. Both radii must be
// above 0.
float SdfEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1.0f) * std::min(rx, ry);
}

float SdfPolygon(float x, float y, const std::vector<Pt>& v) {
  // Distance to the nearest edge, signed by the even-odd rule.
  float d = 1e30f;
  bool inside = false;
  // j trails i by one and starts at the last vertex, which closes the outline without repeating
  // the first point.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = x - v[i].x, wy = y - v[i].y;
    // Clamping keeps the nearest point on the edge itself, not on its endless line. A repeated
    // vertex makes t NaN, and the min below then keeps the old d.
    const float t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
    const float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // Counts edges crossed by a ray to the right. The strict comparison on both ends counts a
    // vertex shared by a rising pair once, and it skips level edges, whose height would divide by
    // zero.
    if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

// Outer and inner vertices alternate at steps of pi / points, clockwise from straight up because y
// grows downwards. Five points give ten vertices 36 degrees apart, the first at (cx, cy - outer)
// when rotation is 0.
float SdfStar(float x, float y, float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<Pt> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    const float a = rotation + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    v.push_back(Pt{cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return SdfPolygon(x, y, v);
}

Mask RoundRect(int width, int height, float left, float top, float right, float bottom, float radius) {
  return FromSdf(width, height, [&](float x, float y) { return SdfRoundRect(x, y, left, top, right, bottom, radius); });
}

Mask Circle(int width, int height, float cx, float cy, float r) {
  return FromSdf(width, height, [&](float x, float y) { return SdfCircle(x, y, cx, cy, r); });
}

namespace {

// One running-sum box pass along rows (or columns), zero outside.
void BoxPass(std::vector<float>& v, int w, int h, int half, bool rows) {
  const int n = rows ? w : h, lines = rows ? h : w;
  std::vector<float> line(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
  // The divisor stays the full window width at the borders too, so coverage fades there as if
  // zeros lay beyond.
  const float inv = 1.0f / static_cast<float>(2 * half + 1);
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < n; ++i)
      line[i] = rows ? v[static_cast<std::size_t>(l) * w + i] : v[static_cast<std::size_t>(i) * w + l];
    float sum = 0;
    for (int i = -half; i <= half; ++i) sum += (i >= 0 && i < n) ? line[i] : 0.0f;
    for (int i = 0; i < n; ++i) {
      out[i] = sum * inv;
      const int add = i + half + 1, drop = i - half;
      if (add < n) sum += line[add];
      if (drop >= 0) sum -= line[drop];
    }
    for (int i = 0; i < n; ++i) {
      if (rows) {
        v[static_cast<std::size_t>(l) * w + i] = out[i];
      } else {
        v[static_cast<std::size_t>(i) * w + l] = out[i];
      }
    }
  }
}

}  // namespace

Mask Blur(const Mask& mask, float radius) {
  // Three box passes of this half width approach a Gaussian of sigma radius / 2.
  const float sigma = radius / 2;
  // Three boxes of width 2 * half + 1 have a summed variance of ((2 * half + 1)^2 - 1) / 4;
  // solving for half gives this formula. Radius 12 means sigma 6 and half = 6, so coverage spreads
  // 18 pixels and the mask needs that much margin. The minimum of 1 means even radius 0 softens a
  // little.
  const int half = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  std::vector<float> v(static_cast<std::size_t>(mask.W()) * mask.H());
  for (int y = 0; y < mask.H(); ++y)
    for (int x = 0; x < mask.W(); ++x) v[static_cast<std::size_t>(y) * mask.W() + x] = mask.At(x, y);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(v, mask.W(), mask.H(), half, true);
    BoxPass(v, mask.W(), mask.H(), half, false);
  }
  Mask out(mask.W(), mask.H());
  for (int y = 0; y < mask.H(); ++y)
    for (int x = 0; x < mask.W(); ++x) out.At(x, y) = v[static_cast<std::size_t>(y) * mask.W() + x];
  return out;
}

// ---- text ----

namespace {

// SDL_ttf shares one FreeType library between all fonts, so every use of it
// goes through this lock; the sets are made on several threads.
std::mutex& FontLock() {
  static std::mutex lock;
  return lock;
}

// Call with FontLock held and keep it while using the font. Entries are never erased, so the
// reference stays valid; if loading throws, the slot stays empty and the next call tries again.
const platform::TFont& CachedFont(const FontFace& face) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<platform::TFont>> fonts;
  auto& slot = fonts[{face.file, face.points}];
  if (!slot) slot = std::make_unique<platform::TFont>(face.file, face.points);
  return *slot;
}

// The text's coverage on its own bitmap, with the ink box found.
struct InkRender {
  Mask coverage;
  int left = 0, top = 0, right = 0, bottom = 0;  // ink box, right/bottom exclusive
};

InkRender RenderInk(const FontFace& face, const std::string& text) {
  platform::TBitmap32 bitmap;
  {
    // Held for measuring and drawing only; the pixel scan below works on a local bitmap and can
    // run in parallel.
    std::lock_guard<std::mutex> lock(FontLock());
    const platform::TFont& font = CachedFont(face);
    const platform::TSize extent = font.TextExtent(text);
    // The 8 pixel margin on each side leaves room for ink that overhangs the measured box.
    bitmap.SetSize(extent.Width + 16, std::max(extent.Height, font.LineHeight()) + 16, platform::Color32(0, 0, 0));
    font.TextOut(bitmap, 8, 8, text, platform::Color32(255, 255, 255));
  }
  InkRender ink;
  ink.coverage = Mask(bitmap.Width(), bitmap.Height());
  // The box starts inside out, so the first inked pixel sets all four sides.
  ink.left = bitmap.Width();
  ink.top = bitmap.Height();
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const float c = static_cast<float>(platform::RedOf(bitmap.Pixel(x, y))) / 255.0f;
      ink.coverage.At(x, y) = c;
      if (c > 0) {
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    }
  }
  // Text without ink, such as spaces, leaves right at 0; resetting left and top gives a 0 x 0 box,
  // not a negative size.
  if (ink.right == 0) ink.left = ink.top = 0;
  return ink;
}

}  // namespace

std::string FontFile(const std::string& family, bool bold) {
  std::string file;
  {
    std::lock_guard<std::mutex> lock(FontLock());
    file = platform::FindFontFile(family, bold);
  }
  if (file.empty()) throw BuildError("font '" + family + "' is not installed (see scripts/packages.sh)");
  return file;
}

void TextInk(const FontFace& face, const std::string& text, int& inkW, int& inkH) {
  const InkRender ink = RenderInk(face, text);
  inkW = ink.right - ink.left;
  inkH = ink.bottom - ink.top;
}

// Renders the text anew at each size, one point smaller every time. It stops at 4 points even if
// the ink is still too large, so callers with tight limits should measure the result.
FontFace Fit(FontFace face, const std::string& text, int maxWidth, int maxHeight) {
  while (face.points > 4) {
    int w = 0, h = 0;
    TextInk(face, text, w, h);
    if (w <= maxWidth && h <= maxHeight) break;
    --face.points;
  }
  return face;
}

Mask TextCentered(int width, int height, const FontFace& face, const std::string& text, float cx, float cy) {
  const InkRender ink = RenderInk(face, text);
  // Whole-pixel placement keeps the font's hinting crisp.
  const int dx = static_cast<int>(std::lround(cx - static_cast<float>(ink.left + ink.right) / 2));
  // Ink rows 8 to 21 have their middle at 14.5; for cy = 50 the offset 35.5 rounds to 36, so the
  // ink can sit half a pixel off centre.
  const int dy = static_cast<int>(std::lround(cy - static_cast<float>(ink.top + ink.bottom) / 2));
  Mask out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.At(x, y) = ink.coverage.Get(x - dx, y - dy);
  return out;
}

// ---- canvas ----

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height) {}

void Canvas::FillFn(const std::function<Rgb(int, int)>& colour) {
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const Rgb c = colour(x, y);
      At(x, y) = Px{c.r, c.g, c.b, 1};
    }
  }
}

// Replaces what was there instead of blending: r = 1 at alpha 0.5 is stored as 0.5.
void Canvas::Fill(Rgb c, float alpha) {
  for (Px& p : px_) p = Px{c.r * alpha, c.g * alpha, c.b * alpha, alpha};
}

// The colour function gets canvas coordinates, not mask ones, so a gradient stays in place when
// the mask moves. Parts outside the canvas are skipped.
void Canvas::PaintFn(const Mask& mask, int ox, int oy, const std::function<Rgb(int, int)>& colour, float opacity) {
  for (int my = 0; my < mask.H(); ++my) {
    const int y = oy + my;
    if (y < 0 || y >= h_) continue;
    for (int mx = 0; mx < mask.W(); ++mx) {
      const int x = ox + mx;
      if (x < 0 || x >= w_) continue;
      const float a = Clamp01(mask.At(mx, my)) * opacity;
      if (a <= 0) continue;
      const Rgb c = colour(x, y);
      Px& d = At(x, y);
      // The colour is plain here, so it is weighted by a. Red at a = 0.25 over opaque white gives
      // r = 1, g = b = 0.75, and alpha stays 1.
      d.r = c.r * a + d.r * (1 - a);
      d.g = c.g * a + d.g * (1 - a);
      d.b = c.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

void Canvas::Paint(const Mask& mask, int ox, int oy, Rgb c, float opacity) {
  PaintFn(
      mask, ox, oy, [c](int, int) { return c; }, opacity);
}

void Canvas::Draw(const Canvas& src, int ox, int oy, float opacity) {
  for (int sy = 0; sy < src.H(); ++sy) {
    const int y = oy + sy;
    if (y < 0 || y >= h_) continue;
    for (int sx = 0; sx < src.W(); ++sx) {
      const int x = ox + sx;
      if (x < 0 || x >= w_) continue;
      const Px& s = src.At(sx, sy);
      const float a = s.a * opacity;
      Px& d = At(x, y);
      // The source is already premultiplied, so its colour takes only the opacity; multiplying by
      // a would apply alpha twice and darken soft edges.
      d.r = s.r * opacity + d.r * (1 - a);
      d.g = s.g * opacity + d.g * (1 - a);
      d.b = s.b * opacity + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

void Canvas::Grain(float amount, std::uint32_t seed) {
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      Px& p = At(x, y);
      // One value serves all three channels, so grain changes brightness, not tint. Scaling by
      // alpha keeps clear pixels clear, and hashing the position repeats the same grain on every
      // build.
      const float n =
          (Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) - 0.5f) * 2 * amount * p.a;
      p.r = std::max(0.0f, p.r + n);
      p.g = std::max(0.0f, p.g + n);
      p.b = std::max(0.0f, p.b + n);
    }
  }
}

// The rectangle may reach beyond the canvas; those pixels stay fully transparent.
Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  for (int cy = 0; cy < height; ++cy)
    for (int cx = 0; cx < width; ++cx) {
      const int sx = x + cx, sy = y + cy;
      if (sx >= 0 && sy >= 0 && sx < w_ && sy < h_) out.At(cx, cy) = At(sx, sy);
    }
  return out;
}

// Columns and rows left over are dropped: width 101 by factor 4 gives 25. Averaging premultiplied
// values lets clear pixels add no colour. The factor must be at least 1.
Canvas Canvas::Reduced(int factor) const {
  Canvas out(w_ / factor, h_ / factor);
  const float inv = 1.0f / static_cast<float>(factor * factor);
  for (int y = 0; y < out.H(); ++y) {
    for (int x = 0; x < out.W(); ++x) {
      Px sum;
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          const Px& p = At(x * factor + i, y * factor + j);
          sum.r += p.r;
          sum.g += p.g;
          sum.b += p.b;
          sum.a += p.a;
        }
      out.At(x, y) = Px{sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv};
    }
  }
  return out;
}

Canvas Canvas::Rotated180() const {
  Canvas out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.At(w_ - 1 - x, h_ - 1 - y) = At(x, y);
  return out;
}

// ---- noise ----

float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  std::uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so dropping the low eight keeps the result below 1; all 32 bits
  // could round up to it.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  // Going through a signed integer lets negative cells wrap: x = -0.5 gives cell 0xFFFFFFFF, whose
  // right neighbour is 0, so the noise runs on across zero without a seam.
  const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
  const auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
  const float tx = x - fx, ty = y - fy;
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float Fbm(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(o) * 7919u) * amp;
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// ---- pictures ----

namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

platform::TBitmap32 ToBitmap(const Canvas& c) {
  platform::TBitmap32 b(c.W(), c.H());
  for (int y = 0; y < c.H(); ++y)
    for (int x = 0; x < c.W(); ++x) {
      const Px& p = c.At(x, y);
      b.SetPixel(x, y, platform::Color32(Byte(p.r), Byte(p.g), Byte(p.b)));
    }
  return b;
}

platform::TBitmap32 ToStraightBitmap(const Canvas& c) {
  platform::TBitmap32 b(c.W(), c.H());
  for (int y = 0; y < c.H(); ++y)
    for (int x = 0; x < c.W(); ++x) {
      const Px& p = c.At(x, y);
      // Nearly clear pixels become black rather than being divided by a tiny alpha. Elsewhere 0.25
      // at alpha 0.5 returns to 0.5.
      const float inv = p.a > 1e-4f ? 1.0f / p.a : 0.0f;
      b.SetPixel(x, y, platform::Color32(Byte(p.r * inv), Byte(p.g * inv), Byte(p.b * inv), Byte(p.a)));
    }
  return b;
}

platform::TBitmap32 AlphaBitmap(const Canvas& c) {
  platform::TBitmap32 b(c.W(), c.H());
  for (int y = 0; y < c.H(); ++y)
    for (int x = 0; x < c.W(); ++x) {
      const std::uint8_t a = Byte(c.At(x, y).a);
      b.SetPixel(x, y, platform::Color32(a, a, a));
    }
  return b;
}

// Any alpha in the bitmap is ignored.
Canvas FromBitmap(const platform::TBitmap32& b) {
  Canvas c(b.Width(), b.Height());
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint32_t p = b.Pixel(x, y);
      c.At(x, y) =
          Px{static_cast<float>(platform::RedOf(p)) / 255.0f, static_cast<float>(platform::GreenOf(p)) / 255.0f,
             static_cast<float>(platform::BlueOf(p)) / 255.0f, 1};
    }
  return c;
}

// "back.bmp" becomes "backa.bmp", which relies on a three-letter extension; a name under four
// characters gets the "a" in front.
std::string MaskName(const std::string& pictureName) {
  const std::size_t cut = pictureName.size() >= 4 ? pictureName.size() - 4 : 0;
  return pictureName.substr(0, cut) + "a" + pictureName.substr(cut);
}

void AddBmp(DataWriter& writer, const std::string& name, const Canvas& c) {
  writer.AddFile(name, platform::WriteBmp(ToBitmap(c)));
}

// Colours go out undivided by the mask's softness and the alpha separately, so both files must
// come from the same canvas.
void AddMaskedBmp(DataWriter& writer, const std::string& name, const Canvas& c) {
  writer.AddFile(name, platform::WriteBmp(ToStraightBitmap(c)));
  writer.AddFile(MaskName(name), platform::WriteBmp(AlphaBitmap(c)));
}

platform::TBitmap32 AddJpeg(DataWriter& writer, const std::string& name, const Canvas& c, int quality,
                            bool fullChroma) {
  // Decoding the very bytes that are written lets the caller examine the picture with its
  // compression losses.
  std::vector<std::uint8_t> bytes = platform::EncodeJpeg(ToBitmap(c), quality, fullChroma);
  platform::TBitmap32 decoded = platform::DecodeJpeg(bytes);
  writer.AddFile(name, bytes);
  return decoded;
}

}  // namespace kelvane_data::art
