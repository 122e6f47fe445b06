// The reward picture faded in over a solved board: a golden medal in a laurel
// wreath on a burst of light with the praise below it (the part shown after
// every solve), and a ribbon for a new record under it (shown as well when the
// time took first place). English and German.
#include <cmath>
#include <string>

#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/art_sets.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/canvas.h"

namespace kelvane_data::art {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kMedalX = kRewardW / 2.0f;
// Centre of the medal and of the rays; the laurel's circle lies 6 pixels lower.
constexpr float kMedalY = 76;

struct RewardTexts {
  const char* praise;
  const char* record;
};

// Indexed by language number, 0 English and 1 German, the same number that picks the file name in
// BuildReward.
constexpr RewardTexts kRewardTexts[2] = {{"Well done!", "New record!"}, {"Gut gemacht!", "Neuer Rekord!"}};

// The mask grown by `radius` pixels: an outline for text on any background.
Mask Dilate(const Mask& m, int radius) {
  Mask out(m.W(), m.H());
  for (int y = 0; y < m.H(); ++y)
    for (int x = 0; x < m.W(); ++x) {
      float v = 0;
      // Each pixel takes the strongest value within the radius. The + 1 rounds the disc more
      // fully: radius 1 covers the whole 3x3 square, radius 2 the 5x5 square without its four
      // corners. Near the border the coordinates run outside the mask, so Get has to accept them.
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius + 1) v = std::max(v, m.Get(x + dx, y + dy));
      out.At(x, y) = v;
    }
  return out;
}

// Zero on the edge of the upper part, so nothing is cut where the part ends.
float PartWindow(float x, float y) {
  // Offsets are scaled so that the edges lie at 1: the centre gives 1, the point (300, 100) gives
  // 1 - 0.25 = 0.75, and the corners clamp to 0.
  const float dx = (x - kRewardW / 2.0f) / (kRewardW / 2.0f), dy = (y - kRewardPartH / 2.0f) / (kRewardPartH / 2.0f);
  return Clamp01(1 - (dx * dx + dy * dy));
}

void PaintBurst(Canvas& c) {
  Mask glow(kRewardW, kRewardPartH), rays(kRewardW, kRewardPartH);
  for (int y = 0; y < kRewardPartH; ++y)
    for (int x = 0; x < kRewardW; ++x) {
      // Distances are measured from the pixel's centre, not its top-left corner.
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float w = PartWindow(fx, fy);
      const float d = std::hypot(fx - kMedalX, fy - kMedalY);
      const float angle = std::atan2(fy - kMedalY, fx - kMedalX);
      // The cosine peaks 16 times in a full turn, giving 16 rays, each lit only where it exceeds
      // 0.5. The factor must stay a whole number, or a seam would show left of the medal, where
      // atan2 jumps from pi to -pi.
      const float ray = SmoothStep(0.5f, 1.0f, std::cos(angle * 16));
      // A bright, soft-edged pool of light that hides the faded board under the praise.
      glow.At(x, y) = 0.92f * SmoothStep(0, 0.6f, w);
      // The rays start to show 30 pixels from the centre and reach full strength at 70, so they
      // seem to come from behind the medal, whose disc has radius 40.
      rays.At(x, y) = SmoothStep(0, 0.5f, w) * ray * SmoothStep(30, 70, d);
    }
  c.Paint(glow, 0, 0, Hex(0xfff7e0));
  c.Paint(rays, 0, 0, Hex(0xffd46a), 0.45f);
}

// A pointed leaf: the lens between two circles, tips on the u axis.
float SdfLeaf(float u, float v, float halfLength, float halfWidth) {
  // The radius and centre offset follow from the leaf's half length and half width, which must not
  // be zero. For 4 and 2, r = 20 / 4 = 5 and d = 3: the tip (4, 0) is hypot(4, 3) - 5 = 0 from
  // both circles, and the side (0, 2) lies on the edge too. The larger of the two distances keeps
  // only the overlap.
  const float r = (halfLength * halfLength + halfWidth * halfWidth) / (2 * halfWidth), d = r - halfWidth;
  return std::max(std::hypot(u, v - d) - r, std::hypot(u, v + d) - r);
}

// Paints two mirrored branches, left for side -1 and right for side 1. As y grows downwards, the
// angle pi / 2 points to the bottom of the wreath, and `along` measures how far a branch has
// climbed from there.
void PaintLaurel(Canvas& c) {
  const Rgb dark = Hex(0x6e4e0c), light = Hex(0xf4d46a), deep = Hex(0xc18a22);
  const float cy = kMedalY + 6, radius = 54;
  for (int side = -1; side <= 1; side += 2) {
    const float from = 0.3f, to = 2.45f;
    Mask stem = FromSdf(kRewardW, kRewardPartH, [&](float x, float y) {
      float a = std::atan2(y - cy, (x - kMedalX) * static_cast<float>(-side));
      // The branch climbs past the horizontal, where atan2 turns negative; a full turn added keeps
      // the angle rising along the stem.
      if (a < 0) a += 2 * kPi;
      const float along = a - kPi / 2;
      // A large positive distance counts as outside, which cuts the circle down to the branch's
      // arc.
      if (along < from - 0.1f || along > to) return 1e3f;
      return std::fabs(std::hypot(x - kMedalX, y - cy) - radius) - 0.9f;
    });
    c.Paint(stem, 0, 0, dark);
    for (int i = 0; i < 16; ++i) {
      // Leaves in pairs along the stem, one outside and one inside, pointing up it.
      const float along = from + (to - from) * static_cast<float>(i / 2) / 8.0f + 0.08f;
      const float a = kPi / 2 - static_cast<float>(side) * along;
      const bool outer = i % 2 == 0;
      // The atan2 gives the direction of growing angle. That leads up the left branch but down the
      // right one, so the right side is turned by half a circle.
      const float tangent = std::atan2(std::cos(a), -std::sin(a)) + (side < 0 ? 0 : kPi);
      const float tilt = tangent + (outer ? -0.55f : 0.55f) * static_cast<float>(side);
      // Leaves shrink towards the tip, from 11.5 in the first pair to 7.3 in the eighth.
      const float len = 11.5f - static_cast<float>(i / 2) * 0.6f, wid = len * 0.38f;
      const float r = radius + (outer ? 6.0f : -6.0f);
      const float lx = kMedalX + r * std::cos(a), ly = cy + r * std::sin(a);
      // Each leaf is drawn in a small patch to save work. Half the patch is 18 pixels, enough for
      // the longest leaf of 11.5 and its outline at any tilt. A longer leaf needs a larger patch.
      const int size = 36, ox = static_cast<int>(lx) - size / 2, oy = static_cast<int>(ly) - size / 2;
      Mask leaf = FromSdf(size, size, [&](float x, float y) {
        // The patch starts at a whole pixel but the leaf's centre does not, so the fraction is
        // kept here and the leaf is not snapped to the grid.
        const float dx = x + static_cast<float>(ox) - lx, dy = y + static_cast<float>(oy) - ly;
        return SdfLeaf(dx * std::cos(tilt) + dy * std::sin(tilt), -dx * std::sin(tilt) + dy * std::cos(tilt), len, wid);
      });
      c.Paint(Dilate(leaf, 1), ox, oy, dark);
      // PaintFn passes canvas coordinates, unlike the patch coordinates of FromSdf, so y is
      // compared with ly directly. The colour runs from 6 pixels above the leaf's centre to 6
      // below.
      c.PaintFn(leaf, ox, oy,
                [&](int, int y) { return Mix(light, deep, Clamp01((static_cast<float>(y) - ly + 6) / 12)); });
    }
  }
}

// Layers go from back to front: shadow, rim, face, ring, star. The face's radius of 36.5 leaves
// 3.5 pixels of the dark disc visible as the rim.
void PaintMedal(Canvas& c) {
  const int size = 110, o = static_cast<int>(kMedalX) - size / 2, oy = static_cast<int>(kMedalY) - size / 2;
  const float m = size / 2.0f;
  Mask disc = Circle(size, size, m, m, 40);
  c.Paint(Blur(disc.Shifted(2, 4), 8), o, oy, Hex(0x3a2406), 0.55f);
  c.Paint(disc, o, oy, Hex(0x9c6210));
  Mask face = Circle(size, size, m, m, 36.5f);
  c.PaintFn(face, o, oy, [&](int x, int y) {
    // The highlight lies 10 pixels left of and 12 above the middle. The far edge of the face is
    // about 36.5 + 15.6 = 52 pixels from it, so the gradient just reaches its dark end there.
    const float d = std::hypot(static_cast<float>(x - o) - m + 10, static_cast<float>(y - oy) - m + 12) / 52;
    return Mix(Hex(0xfff0b0), Hex(0xd99a22), Clamp01(d));
  });
  Mask ring = FromSdf(size, size, [&](float x, float y) { return std::fabs(SdfCircle(x, y, m, m, 31)) - 0.8f; });
  c.Paint(ring, o, oy, Hex(0xa86a12), 0.8f);
  Mask star = FromSdf(size, size, [&](float x, float y) { return SdfStar(x, y, m, m + 1, 22, 9, 5, 0); });
  c.Paint(Blur(star.Shifted(1, 2), 3), o, oy, Hex(0x7a4a08), 0.6f);
  c.PaintFn(star, o, oy, [&](int, int y) {
    return Mix(Hex(0xfffdf2), Hex(0xffe6a0), Clamp01(static_cast<float>(y - oy - 30) / 50));
  });
}

// Text with a gold fill, a dark outline and a soft shadow.
void PaintTitle(Canvas& c, const std::string& text, float cy, int maxW, int maxH, const Rgb& top, const Rgb& bottom,
                const Rgb& outline, int area) {
  const FontFace face = Fit(FontFace{FontFile("C059", true), 40}, text, maxW, maxH);
  Mask ink = TextCentered(kRewardW, area, face, text, kRewardW / 2.0f, cy);
  // The outline is the ink grown by 2 pixels and painted first; the gold then covers all but its
  // rim.
  Mask edge = Dilate(ink, 2);
  c.Paint(Blur(edge.Shifted(2, 3), 4), 0, 0, Hex(0x000000), 0.45f);
  c.Paint(edge, 0, 0, outline);
  // The gradient spans the height allowed, not the ink's real height: cy 160 with maxH 36 runs
  // from 142 to 178.
  const float t0 = cy - static_cast<float>(maxH) / 2, t1 = cy + static_cast<float>(maxH) / 2;
  c.PaintFn(ink, 0, 0, [&](int, int y) { return Mix(top, bottom, Clamp01((static_cast<float>(y) - t0) / (t1 - t0))); });
}

// Works on the full-height picture, as its shapes start at y 222, below the upper part's 200 rows.
void PaintRibbon(Canvas& c, const std::string& text) {
  const float top = 222, bottom = 274, left = 52, right = kRewardW - 52;
  const Rgb red = Hex(0xc8323a), dark = Hex(0x7c1520), gold = Hex(0xf2c75c);
  for (int side = -1; side <= 1; side += 2) {
    // The ribbon's ends, folded behind the band.
    const float x0 = side < 0 ? left + 16 : right - 16, x1 = side < 0 ? left - 30 : right + 30;
    // The notch lies 14 pixels inside the tail's outer end and cuts the V: on the left the end is
    // at x 22 and the notch at 36. The inner end at 68 reaches 16 pixels under the band, which is
    // painted later and hides it.
    const float notch = side < 0 ? left - 16 : right + 16;
    std::vector<Pt> tail = {
        {x0, top + 10}, {x1, top + 10}, {notch, (top + bottom) / 2 + 5}, {x1, bottom + 6}, {x0, bottom + 6}};
    Mask m = FromSdf(kRewardW, kRewardH, [&](float x, float y) { return SdfPolygon(x, y, tail); });
    c.Paint(Blur(m.Shifted(0, 2), 4), 0, 0, Hex(0x000000), 0.35f);
    c.Paint(m, 0, 0, dark);
  }
  Mask band = RoundRect(kRewardW, kRewardH, left, top, right, bottom, 4);
  c.Paint(Blur(band.Shifted(0, 3), 5), 0, 0, Hex(0x000000), 0.45f);
  c.PaintFn(band, 0, 0, [&](int, int y) {
    return Mix(Mix(red, Hex(0xffffff), 0.18f), Scale(red, 0.8f), (static_cast<float>(y) - top) / (bottom - top));
  });
  for (float y : {top + 4, bottom - 5})
    c.Paint(RoundRect(kRewardW, kRewardH, left + 4, y, right - 4, y + 1.6f, 0.8f), 0, 0, gold);
  // At most 250 wide, the text ends 125 pixels from the middle and stays clear of the stars, which
  // begin about 134 out.
  const FontFace face = Fit(FontFace{FontFile("DejaVu Sans", true), 20}, text, 250, 24);
  Mask ink = TextCentered(kRewardW, kRewardH, face, text, kRewardW / 2.0f, (top + bottom) / 2);
  c.Paint(Blur(ink.Shifted(1, 2), 2), 0, 0, Hex(0x3a0508), 0.7f);
  c.Paint(ink, 0, 0, Hex(0xfff6dc));
  for (int side = -1; side <= 1; side += 2) {
    const float sx = kRewardW / 2.0f + static_cast<float>(side) * 142;
    Mask star = FromSdf(kRewardW, kRewardH,
                        [&](float x, float y) { return SdfStar(x, y, sx, (top + bottom) / 2, 8, 3.3f, 5, 0); });
    c.Paint(star, 0, 0, gold);
  }
}

Canvas RewardPicture(int language) {
  const RewardTexts& texts = kRewardTexts[language];
  // The upper part gets its own canvas, so its light and shadows end at row 200 and cannot spill
  // into the banner, which is not shown after every solve.
  Canvas upper(kRewardW, kRewardPartH);
  PaintBurst(upper);
  PaintLaurel(upper);
  PaintMedal(upper);
  PaintTitle(upper, texts.praise, 160, 330, 36, Hex(0xfff5c8), Hex(0xf0a81e), Hex(0x4a2a05), kRewardPartH);
  Canvas c(kRewardW, kRewardH);
  c.Draw(upper, 0, 0);
  PaintRibbon(c, texts.record);
  return c;
}

void BuildReward(DataWriter& writer, int language) {
  // Language 0 has no suffix; language 1 gives "Graphics\GS-L1". Picture and layout file share
  // this base name.
  const std::string base = language == 0 ? "Graphics\\GS" : "Graphics\\GS-L" + std::to_string(language);
  AddMaskedBmp(writer, base + ".K5B", RewardPicture(language));
  writer.AddText(base + ".CRD", RewardLayoutLines());
}

}  // namespace

Jobs RewardPictureJobs(DataWriter& writer) {
  return {[&writer] { BuildReward(writer, 0); }, [&writer] { BuildReward(writer, 1); }};
}

}  // namespace kelvane_data::art
