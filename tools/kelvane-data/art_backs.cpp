// The background sets: backdrop, heads-up atlas (English and German), the
// layout files, the cell atlases of both board sizes, the picker frame and the
// option preview. Heads-up items are drawn on the very backdrop pixels they
// will cover, so the game's opaque copies sit seamlessly on the scenery.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/kelvane-data/art_checks.h"
#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/art_sets.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/canvas.h"

namespace kelvane_data::art {

namespace {

// Everything that sets one background set apart from another. The factories near the end fill it,
// and one value is then passed to every painter of that set. The seed, the glass alpha and the
// scenery pointer have no default, so a factory has to assign every field.
struct BackStyle {
  // Goes into the output file names and into the messages of the layout checks.
  std::string name;
  // Feeds the noise, hash and grain calls of the scenery. Changing it moves the lights, stars,
  // leaves and hills.
  std::uint32_t seed;
  // The two cell shades. The index is also the tile's column in the cell atlas, and BoxShade9
  // picks it for each cell of the preview.
  Rgb tile[2];
  Rgb grout;
  Rgb frame;
  // Used for hovered pencil-mark squares and hovered picker keys and, darkened, for the dot on a
  // marked key.
  Rgb hover;
  Rgb pickerPanel, pickerRim, pickerKey, pickerKeyMarked;
  Rgb glass;
  float glassAlpha;
  Rgb plateTop, plateBottom, plateRim;
  Rgb clockInk, clockGlow, captionInk;
  Rgb buttonTop, buttonBottom, buttonInk, buttonGlow;
  Rgb wordmark;
  Rgb bulbOn;
  // Receives the style itself, so that the painter can reach the seed.
  void (*scenery)(Canvas&, const BackStyle&);
};

// ---- scenery ----

void Vignette(Canvas& c, float strength) {
  // Distance is measured from the middle of the 800x600 scene and scaled separately for width and
  // height. Pixels nearer than 0.35 keep their brightness. A corner lies at about 1.05 (400/520
  // and 300/420), so even there the darkening stays short of the full strength reached at 1.25.
  for (int y = 0; y < c.H(); ++y)
    for (int x = 0; x < c.W(); ++x) {
      const float dx = (static_cast<float>(x) - 400) / 520, dy = (static_cast<float>(y) - 300) / 420;
      const float f = 1 - strength * SmoothStep(0.35f, 1.25f, std::sqrt(dx * dx + dy * dy));
      Px& p = c.At(x, y);
      p.r *= f;
      p.g *= f;
      p.b *= f;
    }
}

// A soft disc of light, drawn only where it reaches.
void Glow(Canvas& c, float cx, float cy, float radius, Rgb colour, float alpha) {
  // The mask reaches a little over two radii each way. At two radii the falloff below is
  // exp(-8.8), about 0.00015, so the square's border cannot be seen.
  const int r = static_cast<int>(radius * 2) + 2;
  // The mask sits on whole pixels, while the distance below is taken from the exact centre, so a
  // fractional cx or cy still shifts the light smoothly.
  const int ox = static_cast<int>(cx) - r, oy = static_cast<int>(cy) - r;
  Mask m(2 * r, 2 * r);
  for (int y = 0; y < m.H(); ++y)
    for (int x = 0; x < m.W(); ++x) {
      const float d =
          std::hypot(static_cast<float>(ox + x) + 0.5f - cx, static_cast<float>(oy + y) + 0.5f - cy) / radius;
      // At one radius the light is down to exp(-2.2), about 11 percent, so the visible glow is
      // wider than the radius suggests.
      m.At(x, y) = std::exp(-d * d * 2.2f);
    }
  c.Paint(m, ox, oy, colour, alpha);
}

// Paints from back to front: the lit gradient, the soft lights, the dark leaves, then grain and
// vignette over all of it. The light comes from (120, -120), above the picture's top edge, and
// both the gradient and the soft lights measure their distance from there.
void GreenScenery(Canvas& c, const BackStyle& s) {
  const Rgb top = Hex(0x4c8a66), bottom = Hex(0x173b2c), light = Hex(0xcfeab8);
  c.FillFn([&](int x, int y) {
    const float fy = static_cast<float>(y) / 600;
    Rgb base = Mix(top, bottom, SmoothStep(0, 1, fy));
    const float n = Fbm(static_cast<float>(x) / 170, static_cast<float>(y) / 170, 4, s.seed);
    base = Scale(base, 0.9f + 0.2f * n);
    // The light tint is strongest at the source and has faded out 760 pixels away from it.
    const float d = std::hypot(static_cast<float>(x) - 120, static_cast<float>(y) + 120) / 760;
    return Mix(base, light, 0.28f * (1 - SmoothStep(0, 1, d)));
  });
  // Out-of-focus light through leaves, most of it near the light.
  for (int i = 0; i < 46; ++i) {
    // The second argument of Hash01 keeps the properties apart: 1 to 4 here, 21 to 24 for the
    // nearer lights, 5 to 8 for the leaves. Reusing a number for the same i would tie one property
    // to another, such as size to position.
    const float x = Hash01(i, 1, s.seed) * 800, y = Hash01(i, 2, s.seed) * 600;
    // Falls below zero far from the source: at (800, 600) the distance is about 990, which gives
    // -0.1. The clamp further down keeps that from lowering the alpha under its base of 0.05.
    const float near = 1 - std::hypot(x - 120, y + 120) / 900;
    const float r = 8 + Hash01(i, 3, s.seed) * 30;
    // Four pixels more than the disc's radius on every side, to give the blur room inside the
    // mask.
    const int size = static_cast<int>(r * 2 + 8);
    Mask disc = Blur(Circle(size, size, static_cast<float>(size) / 2, static_cast<float>(size) / 2, r), 3 + r / 6);
    c.Paint(disc, static_cast<int>(x) - size / 2, static_cast<int>(y) - size / 2, Hex(0xeaf7c6),
            0.05f + 0.12f * Clamp01(near) * Hash01(i, 4, s.seed));
  }
  // A few nearer lights between the two panels, where the scenery shows.
  for (int i = 0; i < 7; ++i) {
    // Kept 20 pixels inside the panels' left and right edges. With Hash01 between 0 and 1 the
    // centres lie from y 262 to 362, inside the gap between the upper panel's end at 248 and the
    // lower one's start at 382.
    const float x = kHudLeft + 20 + Hash01(i, 21, s.seed) * (kHudRight - kHudLeft - 40);
    const float y = 262 + Hash01(i, 22, s.seed) * 100, r = 7 + Hash01(i, 23, s.seed) * 14;
    const int size = static_cast<int>(r * 2 + 10);
    Mask disc = Blur(Circle(size, size, static_cast<float>(size) / 2, static_cast<float>(size) / 2, r), 2.5f);
    c.Paint(disc, static_cast<int>(x) - size / 2, static_cast<int>(y) - size / 2, Hex(0xf2fbd2),
            0.1f + 0.12f * Hash01(i, 24, s.seed));
  }
  // Dark leaves at the edges of the picture give it a foreground.
  for (int i = 0; i < 9; ++i) {
    // Even leaves gather along the right edge and odd ones along the bottom, so five of the nine
    // go to the right and four to the bottom.
    const float cx = (i % 2 == 0) ? 770 + Hash01(i, 5, s.seed) * 60 : 560 + Hash01(i, 5, s.seed) * 260;
    const float cy = (i % 2 == 0) ? 200 + Hash01(i, 6, s.seed) * 420 : 560 + Hash01(i, 6, s.seed) * 60;
    const float angle = Hash01(i, 7, s.seed) * 3.1416f, len = 60 + Hash01(i, 8, s.seed) * 50;
    // The leaf is 2 * len long, so the mask leaves 0.2 * len at each tip, 12 pixels for the
    // shortest leaf, for the blur of 10 to run out in.
    const int size = static_cast<int>(len * 2.4f);
    Mask leaf = FromSdf(size, size, [&](float x, float y) {
      const float dx = x - static_cast<float>(size) / 2, dy = y - static_cast<float>(size) / 2;
      // Turns the point into the leaf's own axes, u along its length and v across it, so that an
      // upright ellipse formula can draw a tilted leaf.
      const float u = dx * std::cos(angle) + dy * std::sin(angle), v = -dx * std::sin(angle) + dy * std::cos(angle);
      return SdfEllipse(u, v, 0, 0, len, len * 0.32f);
    });
    c.Paint(Blur(leaf, 10), static_cast<int>(cx) - size / 2, static_cast<int>(cy) - size / 2, Hex(0x0c2419), 0.45f);
  }
  // Grain and vignette come last here because they have to act on the whole scenery. The frame and
  // panels are painted after this function returns and so stay free of both.
  c.Grain(0.012f, s.seed);
  Vignette(c, 0.35f);
}

// Paints from far to near: sky, stars, moon, hills. Stars are scattered without regard to the moon
// or the hills, which are painted over them afterwards.
void NightScenery(Canvas& c, const BackStyle& s) {
  const Rgb top = Hex(0x070d28), mid = Hex(0x17205a), bottom = Hex(0x33306a);
  c.FillFn([&](int x, int y) {
    const float fy = static_cast<float>(y) / 600;
    // Both halves arrive at the same middle colour at 0.6 of the height, row 360, so no seam shows
    // where they meet.
    Rgb base = fy < 0.6f ? Mix(top, mid, SmoothStep(0, 0.6f, fy)) : Mix(mid, bottom, SmoothStep(0.6f, 1, fy));
    // A faint band of the milky way across the sky.
    const float band = std::exp(-std::pow((static_cast<float>(y) - 0.45f * static_cast<float>(x) - 60) / 140, 2.0f));
    const float n = Fbm(static_cast<float>(x) / 90, static_cast<float>(y) / 90, 5, s.seed);
    // The band's centre line runs from y 60 at the left edge to y 420 at the right edge.
    // Multiplying by the noise breaks it into patches.
    return Mix(base, Hex(0x8a8fd0), band * 0.16f * n);
  });
  for (int i = 0; i < 320; ++i) {
    const float x = Hash01(i, 11, s.seed) * 800, y = Hash01(i, 12, s.seed) * 560;
    const float b = Hash01(i, 13, s.seed);
    // One value sets both size and strength, and squaring it keeps large stars rare: b 0.5 gives a
    // radius of 0.725 and an alpha of 0.675, b 1 gives 1.55 and 1.
    const float r = 0.45f + b * b * 1.1f;
    // The fractions of x and y move the star inside its small mask, because the mask itself can
    // only be placed on whole pixels. The centre stays below 5.5 and the radius at or below 1.55,
    // so the star never touches the 9 pixel border.
    Mask star = Circle(9, 9, 4.5f + (x - std::floor(x)), 4.5f + (y - std::floor(y)), r);
    c.Paint(star, static_cast<int>(x) - 4, static_cast<int>(y) - 4,
            Mix(Hex(0xcfd8ff), Hex(0xfff4dc), Hash01(i, 14, s.seed)), 0.35f + 0.65f * b);
    // Only the brightest few stars get a halo.
    if (b > 0.93f) Glow(c, x, y, 6, Hex(0xbfcaff), 0.35f);
  }
  // The moon between the two heads-up panels, with its halo.
  const float mx = kHudCentreX, my = 316;
  // A wide dim halo first, then a tighter bright one, both before the moon so that its edge stays
  // sharp.
  Glow(c, mx, my, 95, Hex(0x6f78c8), 0.35f);
  Glow(c, mx, my, 48, Hex(0xe8e6ff), 0.35f);
  // A crescent: the maximum of one distance and the negated other keeps what is inside the disc
  // but outside the bite. The bite's centre lies about 17 pixels up and to the right of the
  // disc's, which leaves a sickle about 22 pixels thick at the lower left (36 + 17 - 31).
  Mask moon = FromSdf(120, 120, [&](float x, float y) {
    const float disc = SdfCircle(x, y, 60, 60, 36);
    const float bite = SdfCircle(x, y, 74, 50, 31);
    return std::max(disc, -bite);
  });
  c.PaintFn(moon, static_cast<int>(mx) - 60, static_cast<int>(my) - 60, [&](int x, int y) {
    const float n = Fbm(static_cast<float>(x) / 9, static_cast<float>(y) / 9, 3, s.seed + 5);
    return Mix(Hex(0xfdf6dc), Hex(0xc9c2a8), 0.45f * n);
  });
  // Hills against the sky at the bottom, with mist over them.
  std::vector<float> ridge(800);
  // The ridge is worked out once per column, so the mask below needs only a lookup instead of
  // noise for each sample.
  for (int x = 0; x < 800; ++x) {
    const float fx = static_cast<float>(x) + 0.5f;
    ridge[x] = 548 - 26 * Fbm(fx / 160, 0.5f, 3, s.seed + 9) - 10 * std::sin(fx / 97);
  }
  c.Paint(FromSdf(800, 600, [&](float x, float y) { return ridge[static_cast<int>(x)] - y; }), 0, 0, Hex(0x0a0d24),
          0.9f);
  c.Grain(0.008f, s.seed);
  Vignette(c, 0.3f);
}

// Sky, sun and dunes are painted in that order, so a dune crest that rises high enough covers the
// lower part of the sun.
void SandScenery(Canvas& c, const BackStyle& s) {
  const Rgb skyTop = Hex(0xf3d9b0), skyLow = Hex(0xf6c98a);
  // The sky gradient ends at row 330, around the height of the farthest crest, so its whole range
  // is spent on the visible sky.
  c.FillFn([&](int, int y) { return Mix(skyTop, skyLow, SmoothStep(0, 330, static_cast<float>(y))); });
  const float sx = kHudCentreX, sy = 296;
  Glow(c, sx, sy, 150, Hex(0xffc27a), 0.45f);
  Glow(c, sx, sy, 70, Hex(0xfff0c8), 0.7f);
  // The fill function gets scene coordinates, not mask coordinates. That is why sy is subtracted:
  // row 269 gives 0 at the sun's top and row 323 gives 1 at its bottom.
  c.PaintFn(Circle(80, 80, 40, 40, 27), static_cast<int>(sx) - 40, static_cast<int>(sy) - 40, [&](int, int y) {
    return Mix(Hex(0xfffcf0), Hex(0xffe3a6), Clamp01((static_cast<float>(y) - sy + 27) / 54));
  });
  // Four dune ranges, far to near: each lighter at its crest and rippled.
  const Rgb far = Hex(0xe8b47a), nearC = Hex(0xb5743d);
  for (int layer = 0; layer < 4; ++layer) {
    // Runs 0, 1/3, 2/3, 1 from far to near, while the base height below runs 350, 420, 490, 560.
    const float t = static_cast<float>(layer) / 3;
    const float base = 350 + 70 * static_cast<float>(layer);
    // Each range has its own seed, otherwise the outlines would resemble each other.
    const std::uint32_t seed = s.seed + static_cast<std::uint32_t>(layer) * 101u;
    // The crest depends on x alone: one height per column.
    std::vector<float> crest(800);
    for (int x = 0; x < 800; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      crest[x] = base - 38 * Fbm(fx / 230 + static_cast<float>(layer), 0.3f, 3, seed) -
                 14 * std::sin(fx / 120 + static_cast<float>(layer));
    }
    const Rgb body = Mix(far, nearC, t);
    // The mask covers everything from the crest to the bottom of the scene. Each nearer range
    // therefore overpaints the foot of the one behind it, which only works while the loop goes
    // from far to near.
    Mask dune = FromSdf(800, 600, [&](float x, float y) { return crest[static_cast<int>(x)] - y; });
    c.PaintFn(dune, 0, 0, [&](int x, int y) {
      // 0 at the crest and 1 from 60 pixels below it. Edge pixels just above the crest would give
      // a negative value, hence the clamp.
      const float depth = Clamp01((static_cast<float>(y) - crest[x]) / 60);
      Rgb col = Mix(Mix(body, Hex(0xfbe2b4), 0.35f), body, SmoothStep(0, 1, depth));
      // The farthest range has t 0, so the ripple factor below would be 1 anyway. Returning here
      // saves the noise call for each pixel.
      if (layer == 0) return col;
      const float ripple = std::sin(static_cast<float>(x) / 5.5f + static_cast<float>(y) / 2.2f +
                                    6 * ValueNoise(static_cast<float>(x) / 40, static_cast<float>(y) / 40, seed));
      // The ripple grows with nearness, up to 2.5 percent either way on the front range.
      return Scale(col, 1 + 0.025f * ripple * t);
    });
  }
  c.Grain(0.02f, s.seed);
  Vignette(c, 0.28f);
}

// ---- shared parts of every backdrop ----

void PaintPlate(Canvas& c, int left, int top, int right, int bottom, float radius, const BackStyle& s) {
  // The mask is two pixels larger than the plate on each side, so its smooth edge is not cut. Mask
  // coordinates are therefore offset by pad, and each paint call below starts at left - pad, top -
  // pad.
  const int pad = 2;
  const int w = right - left + 2 * pad, h = bottom - top + 2 * pad;
  const float l = pad, t = pad, r = static_cast<float>(w - pad), b = static_cast<float>(h - pad);
  Mask shape = RoundRect(w, h, l, t, r, b, radius);
  c.PaintFn(shape, left - pad, top - pad, [&](int, int y) {
    // The y passed in is a canvas row, and the clamp catches the padding rows above and below the
    // plate.
    const float fy = Clamp01(static_cast<float>(y - top) / static_cast<float>(bottom - top));
    // A little darker just under the top edge: the plate is sunk into the panel.
    const float inset = 1 - 0.25f * (1 - SmoothStep(0, 0.18f, fy));
    return Scale(Mix(s.plateTop, s.plateBottom, fy), inset);
  });
  // Cutting a copy that is one pixel smaller out of the shape leaves a one-pixel ring. Its radius
  // is one less too, so both corner arcs share a centre and the ring keeps its width.
  Mask rim = shape;
  rim.Subtract(RoundRect(w, h, l + 1, t + 1, r - 1, b - 1, radius - 1));
  // The lower half of the rim is bright and the upper half dim, as on a hollow lit from above.
  c.PaintFn(rim, left - pad, top - pad,
            [&](int, int y) { return y > (top + bottom) / 2 ? s.plateRim : Scale(s.plateRim, 0.45f); });
}

void PaintGlassPanel(Canvas& c, int left, int top, int right, int bottom, const BackStyle& s) {
  // Room for the shadow, which is blurred by 12 and moved down by 4.
  const int pad = 14;
  const int w = right - left + 2 * pad, h = bottom - top + 2 * pad;
  Mask shape = RoundRect(w, h, pad, pad, static_cast<float>(w - pad), static_cast<float>(h - pad), 16);
  // The shadow goes under the glass and, as the glass is translucent, also darkens what shows
  // through it.
  c.Paint(Blur(shape.Shifted(0, 4), 12), left - pad, top - pad, Hex(0x000000), 0.28f);
  c.PaintFn(
      shape, left - pad, top - pad,
      [&](int, int y) {
        return Mix(s.glass, Scale(s.glass, 0.8f), static_cast<float>(y - top) / static_cast<float>(bottom - top));
      },
      s.glassAlpha);
  Mask rim = shape;
  rim.Subtract(RoundRect(w, h, pad + 1, pad + 1, static_cast<float>(w - pad - 1), static_cast<float>(h - pad - 1), 15));
  c.Paint(rim, left - pad, top - pad, Hex(0xffffff), 0.22f);
}

void PaintBoardFrame(Canvas& c, const BackStyle& s) {
  const int pad = 30;
  // In this square the board starts at pad. The frame reaches 6 pixels beyond the board and the
  // grout 1 pixel, so a ring 5 pixels wide stays visible.
  const int size = kBoardSide + 2 * pad;
  Mask outer = RoundRect(size, size, pad - 6, pad - 6, static_cast<float>(size - pad + 6),
                         static_cast<float>(size - pad + 6), 9);
  // The shadow must come before the frame, and the frame before the grout that covers its middle.
  c.Paint(Blur(outer.Shifted(0, 6), 16), kBoardX - pad, kBoardY - pad, Hex(0x000000), 0.55f);
  c.PaintFn(outer, kBoardX - pad, kBoardY - pad, [&](int, int y) {
    return Mix(Mix(s.frame, Hex(0xffffff), 0.12f), s.frame, static_cast<float>(y - kBoardY) / kBoardSide);
  });
  Mask inner = RoundRect(size, size, pad - 1, pad - 1, static_cast<float>(size - pad + 1),
                         static_cast<float>(size - pad + 1), 3);
  c.Paint(inner, kBoardX - pad, kBoardY - pad, s.grout);
}

void PaintWordmark(Canvas& c, const BackStyle& s) {
  // The text is fitted to 170 pixels inside a mask 200 wide, which leaves a margin on both sides.
  const FontFace face = Fit(FontFace{FontFile("Z003", false), 30}, "Kelvane", 170);
  Mask text = TextCentered(200, 56, face, "Kelvane", 100, 28);
  const int ox = kHudCentreX - 100, oy = 34;
  c.Paint(text.Shifted(0, 1), ox, oy, Hex(0x000000), 0.45f);
  c.Paint(text, ox, oy, s.wordmark);
}

// The order matters. The scenery fills the whole picture, the glass panels let it show through,
// and the wordmark and clock plate lie on the upper panel. The result is also the ground that the
// heads-up items are cut from, so anything added here appears behind them too.
Canvas PaintBackdrop(const BackStyle& s) {
  Canvas c(800, 600);
  s.scenery(c, s);
  PaintBoardFrame(c, s);
  PaintGlassPanel(c, kHudLeft, 30, kHudRight, 248, s);
  PaintGlassPanel(c, kHudLeft, 382, kHudRight, 570, s);
  PaintWordmark(c, s);
  // The clock's plate: every row is one colour across the glyphs' span, so a
  // glyph cut from its first slot fits every slot.
  PaintPlate(c, kClockX - 8, kClockY - 12, kClockX + kClockW + 8, kClockY + kGlyphH + 12, 10, s);
  return c;
}

// ---- heads-up atlas ----

struct HudTexts {
  // Stands above the number in each level badge.
  const char* level;
  // In the order of kButtonY and of the cases in ButtonIcon: bulb, star, three bars.
  const char* buttons[3];
};

// Indexed by language, 0 English and 1 German. The escape \xFC is the u umlaut as a single Latin-1
// byte.
constexpr HudTexts kHudTexts[2] = {{"LEVEL", {"Hint", "New", "Menu"}}, {"STUFE", {"Tipp", "Neu", "Men\xFC"}}};

// Has to be painted before the ink itself, or the glow would wash over the glyph.
void Bloom(Canvas& c, const Mask& ink, int ox, int oy, Rgb glow, float radius, float alpha) {
  c.Paint(Blur(ink, radius), ox, oy, glow, alpha);
}

// Cut from the first digit slot only. This holds for the other slots because the plate under the
// clock does not change along a row.
Canvas ClockGlyph(const Canvas& back, int digit, const BackStyle& s) {
  Canvas g = back.Crop(kClockX, kClockY, kGlyphW, kGlyphH);
  // Fitted to "0" whatever the digit, so all ten get the same font size and the running clock does
  // not jump.
  const FontFace face = Fit(FontFace{FontFile("DejaVu Sans", true), 24}, "0", kGlyphW - 3);
  // Builds a one-character string, so digit has to be 0 to 9.
  Mask ink = TextCentered(kGlyphW, kGlyphH, face, std::string(1, static_cast<char>('0' + digit)), kGlyphW / 2.0f,
                          kGlyphH / 2.0f);
  Bloom(g, ink, 0, 0, s.clockGlow, 5, 0.55f);
  g.Paint(ink, 0, 0, s.clockInk);
  return g;
}

Canvas ColonGlyph(const Canvas& back, const BackStyle& s) {
  // Cut at the first colon and used for the second as well, for the same reason as the digits.
  Canvas g = back.Crop(kColon1X, kClockY, kColonW, kGlyphH);
  const float cx = kColonW / 2.0f;
  Mask dots = Circle(kColonW, kGlyphH, cx, 14, 2.4f);
  dots.Max(Circle(kColonW, kGlyphH, cx, 27, 2.4f));
  Bloom(g, dots, 0, 0, s.clockGlow, 5, 0.55f);
  g.Paint(dots, 0, 0, s.clockInk);
  return g;
}

Canvas LevelCell(const Canvas& back, int level, const char* word, const BackStyle& s) {
  // Works on a copy of the backdrop, so the corners outside the rounded plate show the panel
  // behind the badge.
  Canvas g = back.Crop(kLevelX, kLevelY, kLevelW, kLevelH);
  Canvas plate = g;
  PaintPlate(plate, 1, 1, kLevelW - 1, kLevelH - 1, 8, s);
  g = plate;
  const FontFace small = Fit(FontFace{FontFile("DejaVu Sans", true), 7}, word, kLevelW - 8);
  g.Paint(TextCentered(kLevelW, kLevelH, small, word, kLevelW / 2.0f, 12), 0, 0, s.captionInk);
  // This size is not fitted to the cell. HudAtlas passes levels 1 to 6, so there is one digit to
  // place.
  const FontFace big = FontFace{FontFile("DejaVu Sans", true), 20};
  Mask digit = TextCentered(kLevelW, kLevelH, big, std::to_string(level), kLevelW / 2.0f, 35);
  Bloom(g, digit, 0, 0, s.clockGlow, 5, 0.55f);
  g.Paint(digit, 0, 0, s.clockInk);
  return g;
}

// The minimum of two distances is the union of glass and neck. The point (cx, cy) is not the
// middle of the bulb: at scale 1 the glass starts at cy - 12, the neck ends at cy + 10 and the
// base from BulbBase ends at cy + 16. The mask is square, with side size.
Mask BulbShape(float cx, float cy, float scale, int size) {
  return FromSdf(size, size, [&](float x, float y) {
    const float glass = SdfCircle(x, y, cx, cy - 3 * scale, 9 * scale);
    const float neck =
        SdfRoundRect(x, y, cx - 4.5f * scale, cy + 2 * scale, cx + 4.5f * scale, cy + 10 * scale, 1.5f * scale);
    return std::min(glass, neck);
  });
}

// Starts one unit below the neck, so a gap separates the two when both are drawn with the same
// centre and scale. The second bar is narrower, 7 units against 9.
Mask BulbBase(float cx, float cy, float scale, int size) {
  return FromSdf(size, size, [&](float x, float y) {
    const float a =
        SdfRoundRect(x, y, cx - 4.5f * scale, cy + 11 * scale, cx + 4.5f * scale, cy + 13 * scale, 1 * scale);
    const float b =
        SdfRoundRect(x, y, cx - 3.5f * scale, cy + 14 * scale, cx + 3.5f * scale, cy + 16 * scale, 1 * scale);
    return std::min(a, b);
  });
}

Canvas HelpIcon(const Canvas& back, bool on, const BackStyle& s) {
  Canvas g = back.Crop(kHelpX, kHelpY, kHelpSize, kHelpSize);
  PaintPlate(g, 2, 2, kHelpSize - 2, kHelpSize - 2, 21, s);
  Mask bulb = BulbShape(24, 21, 1, kHelpSize);
  Mask base = BulbBase(24, 21, 1, kHelpSize);
  if (on) {
    // The glow spreads over plate and backdrop and is painted first, so the bulb stays crisp on
    // top.
    g.Paint(Blur(bulb, 9), 0, 0, s.bulbOn, 0.9f);
    // The bright spot is at (21, 14), up and left of the glass centre at (24, 18), and fades to
    // the full bulb colour 14 pixels away.
    g.PaintFn(bulb, 0, 0, [&](int x, int y) {
      const float d = std::hypot(static_cast<float>(x) - 21, static_cast<float>(y) - 14) / 14;
      return Mix(Hex(0xfffbe8), s.bulbOn, Clamp01(d));
    });
    g.Paint(base, 0, 0, Mix(s.captionInk, Hex(0xffffff), 0.3f));
  } else {
    // The unlit bulb is a hollow outline. The inner shapes are written for a bulb at (24, 21) with
    // scale 1: radius 7.6 inside 9 and a neck 6 wide inside 9 leave a wall of about 1.5 pixels.
    // Moving or scaling the bulb means changing these numbers as well.
    Mask outline = bulb;
    outline.Subtract(FromSdf(kHelpSize, kHelpSize, [&](float x, float y) {
      return std::min(SdfCircle(x, y, 24, 18, 7.6f), SdfRoundRect(x, y, 21, 23, 27, 29.6f, 1));
    }));
    g.Paint(outline, 0, 0, s.captionInk, 0.55f);
    g.Paint(base, 0, 0, s.captionInk, 0.55f);
  }
  return g;
}

Mask ButtonIcon(int button, float cx, float cy) {
  const int w = kButtonW, h = kButtonH;
  switch (button) {
    case 0: {
      // At scale 0.6 the icon spans from cy - 8.2 to cy + 8.6, so the shift of one pixel brings it
      // close to centred on cy.
      Mask m = BulbShape(cx, cy - 1, 0.6f, w);
      m.Max(BulbBase(cx, cy - 1, 0.6f, w));
      // The bulb helpers return a square mask of side w. Its rows are copied into one of the
      // button's size, because the caller merges the icon with a caption mask of that size.
      Mask out(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.At(x, y) = m.Get(x, y);
      return out;
    }
    case 1:
      return FromSdf(w, h, [&](float x, float y) { return SdfStar(x, y, cx, cy, 7.5f, 2.6f, 4, 0); });
    default:
      return FromSdf(w, h, [&](float x, float y) {
        // Starts larger than any real distance, so the first bar always replaces it. The loop then
        // joins three bars that are 12 wide and 4.5 apart.
        float d = 1e9f;
        for (int i = -1; i <= 1; ++i) {
          const float yy = cy + static_cast<float>(i) * 4.5f;
          d = std::min(d, SdfRoundRect(x, y, cx - 6, yy - 1.1f, cx + 6, yy + 1.1f, 1.1f));
        }
        return d;
      });
  }
}

// State 0 normal, 1 hovered, 2 pressed.
Canvas SceneButton(const Canvas& back, int button, int state, const char* caption, const BackStyle& s) {
  // Each button is cut at its own height, since the panel and scenery behind it differ from slot
  // to slot.
  Canvas g = back.Crop(kButtonX, kButtonY[button], kButtonW, kButtonH);
  // Pressing moves the body down one pixel. Caption and icon follow, because cy is derived from t
  // and b.
  const float dy = state == 2 ? 1.0f : 0.0f;
  const float l = 5, t = 4 + dy, r = kButtonW - 5, b = kButtonH - 6 + dy;
  Mask shape = RoundRect(kButtonW, kButtonH, l, t, r, b, 12);
  // Glow first, then shadow, then body: each covers the inner part of the one before.
  if (state == 1) g.Paint(Blur(shape, 9), 0, 0, s.buttonGlow, 0.85f);
  g.Paint(Blur(shape.Shifted(0, state == 2 ? 1 : 3), state == 2 ? 3 : 6), 0, 0, Hex(0x000000),
          state == 2 ? 0.25f : 0.45f);
  Rgb topC = s.buttonTop, botC = s.buttonBottom;
  if (state == 1) {
    topC = Mix(topC, Hex(0xffffff), 0.2f);
    botC = Mix(botC, s.buttonGlow, 0.25f);
  } else if (state == 2) {
    // The pressed face swaps the gradient, darker at the top. At this point botC still holds the
    // plain bottom colour, so this line has to run before the next one overwrites it.
    topC = Scale(botC, 0.85f);
    botC = Scale(s.buttonTop, 0.9f);
  }
  g.PaintFn(shape, 0, 0, [&](int, int y) { return Mix(topC, botC, Clamp01((static_cast<float>(y) - t) / (b - t))); });
  // A lit top edge when raised, a shadowed one when pressed in.
  Mask edge = shape;
  // Removing a copy moved down leaves only a sliver along the upper edge, one pixel high when
  // raised and two when pressed.
  edge.Subtract(shape.Shifted(0, state == 2 ? 2 : 1));
  g.Paint(edge, 0, 0, state == 2 ? Hex(0x000000) : Hex(0xffffff), state == 2 ? 0.35f : 0.45f);
  Mask rim = shape;
  rim.Subtract(RoundRect(kButtonW, kButtonH, l + 1, t + 1, r - 1, b - 1, 11));
  g.Paint(rim, 0, 0, Scale(s.buttonBottom, 0.55f), 0.6f);

  const FontFace face = Fit(FontFace{FontFile("DejaVu Sans", true), 10}, caption, 44);
  int inkW = 0, inkH = 0;
  TextInk(face, caption, inkW, inkH);
  // Icon 14, gap 6, then the measured caption, centred as one group. With a caption 30 wide the
  // total is 50: the icon is centred at left + 7 and the text at left + 35, so it ends at left +
  // 50.
  const float total = 14 + 6 + static_cast<float>(inkW);
  const float left = (kButtonW - total) / 2;
  const float cy = (t + b) / 2;
  Mask text = TextCentered(kButtonW, kButtonH, face, caption, left + 20 + static_cast<float>(inkW) / 2, cy);
  Mask icon = ButtonIcon(button, left + 7, cy);
  // Merged into one mask, so caption and icon share a single shadow and a single ink pass.
  text.Max(icon);
  g.Paint(text.Shifted(0, 1), 0, 0, Hex(0x000000), 0.25f);
  g.Paint(text, 0, 0, s.buttonInk);
  return g;
}

// Arranges the atlas in rows: ten digits and the colon, three button rows with the states as
// columns, the six level badges, then the help icon unlit and lit. BackPreview cuts by the same
// constants, so a new position has to be changed in both. The language is an index into kHudTexts,
// 0 or 1.
Canvas HudAtlas(const Canvas& back, int language, const BackStyle& s) {
  Canvas atlas(kHudAtlasW, kHudAtlasH);
  // Space that no item covers keeps this colour.
  atlas.Fill(s.plateBottom);
  for (int d = 0; d < 10; ++d) atlas.Draw(ClockGlyph(back, d, s), d * kGlyphW, 0);
  atlas.Draw(ColonGlyph(back, s), 10 * kGlyphW, 0);
  const HudTexts& texts = kHudTexts[language];
  for (int i = 0; i < 3; ++i)
    for (int state = 0; state < 3; ++state)
      atlas.Draw(SceneButton(back, i, state, texts.buttons[i], s), state * kButtonW, kButtonSrcY + i * kButtonH);
  for (int level = 0; level < 6; ++level)
    atlas.Draw(LevelCell(back, level + 1, texts.level, s), level * kLevelW, kLevelSrcY);
  atlas.Draw(HelpIcon(back, false, s), 0, kHelpSrcY);
  atlas.Draw(HelpIcon(back, true, s), kHelpSize, kHelpSrcY);
  return atlas;
}

// ---- cell atlas and picker ----

Canvas Tile(int shade, int size, const BackStyle& s) {
  Canvas t(size, size);
  t.Fill(s.grout);
  // Each tile carries its own grout border of one pixel, so two neighbours form a line two pixels
  // wide.
  const float inset = 1;
  Mask face =
      RoundRect(size, size, inset, inset, static_cast<float>(size) - inset, static_cast<float>(size) - inset, 5);
  const Rgb c = s.tile[shade];
  t.PaintFn(face, 0, 0, [&](int, int y) {
    const float fy = static_cast<float>(y) / static_cast<float>(size);
    return Mix(Mix(c, Hex(0xffffff), 0.25f), Scale(c, 0.96f), SmoothStep(0, 1, fy));
  });
  // A one-pixel highlight along the upper edge, made by removing a copy moved down by one.
  Mask edge = face;
  edge.Subtract(face.Shifted(0, 1));
  t.Paint(edge, 0, 0, Hex(0xffffff), 0.5f);
  return t;
}

// The hover mark of one pencil-mark square.
void HoverSquare(Canvas& c, int x, int y, int side, const BackStyle& s) {
  // All sizes follow the square: side 20 gives a margin of 2, a corner radius of 5 and a ring one
  // pixel wide with inner radius 4.
  const float m = static_cast<float>(side) / 10;
  Mask sq = RoundRect(side, side, m, m, static_cast<float>(side) - m, static_cast<float>(side) - m,
                      static_cast<float>(side) / 4);
  c.Paint(sq, x, y, s.hover, 0.35f);
  Mask ring = sq;
  ring.Subtract(RoundRect(side, side, m + 1, m + 1, static_cast<float>(side) - m - 1, static_cast<float>(side) - m - 1,
                          static_cast<float>(side) / 4 - 1));
  c.Paint(ring, x, y, Scale(s.hover, 0.7f), 0.8f);
}

// Block 0 marked, 1 not marked, 2 marked and hovered, 3 not marked and hovered.
Canvas PickerKey(int kind, int side, const BackStyle& s) {
  Canvas k(side, side);
  // Filled with the panel colour, so the key is opaque and its glow and shadow are already blended
  // with the frame it will lie on.
  k.Fill(s.pickerPanel);
  // For side 40 the margin is 2, so the key runs from 3 to 37.
  const float m = static_cast<float>(side) / 20;
  const float l = 1 + m, r = static_cast<float>(side) - 1 - m;
  Mask shape = RoundRect(side, side, l, l, r, r, static_cast<float>(side) / 6);
  const bool marked = kind == 0 || kind == 2, hovered = kind >= 2;
  if (hovered) k.Paint(Blur(shape, 4), 0, 0, s.hover, 0.9f);
  k.Paint(Blur(shape.Shifted(0, 1), 2), 0, 0, Hex(0x000000), 0.3f);
  Rgb face = marked ? s.pickerKeyMarked : s.pickerKey;
  if (hovered) face = Mix(face, s.hover, 0.5f);
  k.PaintFn(shape, 0, 0, [&](int, int y) {
    return Mix(Mix(face, Hex(0xffffff), 0.3f), face, static_cast<float>(y) / static_cast<float>(side));
  });
  if (hovered) {
    Mask ring = shape;
    ring.Subtract(RoundRect(side, side, l + 1.5f, l + 1.5f, r - 1.5f, r - 1.5f, static_cast<float>(side) / 6 - 1.5f));
    k.Paint(ring, 0, 0, Scale(s.hover, 0.8f));
  }
  if (marked) {
    // A pencil mark of this digit is set: a dot in the key's corner says so.
    const float d = static_cast<float>(side) * 0.16f;
    // Top right corner: for side 40 the centre is at (30.6, 9.4) and the radius 2.8.
    k.Paint(Circle(side, side, r - d, l + d, static_cast<float>(side) / 20 + 0.8f), 0, 0, Scale(s.hover, 0.75f));
  }
  return k;
}

// The upper part has one column per tile shade and five bands of kCell. Bands 0 to 2 are the plain
// tile, bands 3 and 4 have the hover squares on top. Below them follow the four key blocks of
// PickerKey. Passing 3 means the 4x4 board, and any other value is treated as 9x9.
Canvas CellAtlas(int maxIndex, const BackStyle& s) {
  const int grid = maxIndex == 3 ? 2 : 3;
  // Integer division: if kCell is not a multiple of grid, the remaining pixels at the right and
  // bottom of the cell get no hover square.
  const int square = kCell / grid;
  const int pickerTile = maxIndex == 3 ? kPickerTile4 : kPickerTile9;
  Canvas atlas(kAtlasW, kAtlasH);
  atlas.Fill(s.pickerPanel);
  for (int t = 0; t < 2; ++t) {
    const Canvas tile = Tile(t, kCell, s);
    for (int band = 0; band < 5; ++band) atlas.Draw(tile, t * kCell, band * kCell);
    for (int band = 3; band <= 4; ++band)
      for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i) HoverSquare(atlas, t * kCell + i * square, band * kCell + j * square, square, s);
  }
  for (int kind = 0; kind < 4; ++kind) {
    const Canvas key = PickerKey(kind, pickerTile, s);
    // Blocks are stacked downwards, grid rows each. On the 9x9 board kind 2, row j 1 is key row 7,
    // at 5 * kCell + 7 * pickerTile.
    for (int j = 0; j < grid; ++j)
      for (int i = 0; i < grid; ++i) atlas.Draw(key, i * pickerTile, 5 * kCell + (kind * grid + j) * pickerTile);
  }
  return atlas;
}

Canvas PickerFrame(const BackStyle& s) {
  Canvas f(kPickerFrame, kPickerFrame);
  // Half of kPickerOffset is left free on each side, which is where the shadow falls.
  const float l = kPickerOffset / 2.0f, r = kPickerFrame - kPickerOffset / 2.0f;
  Mask shape = RoundRect(kPickerFrame, kPickerFrame, l, l, r, r, 14);
  Mask shadow = Blur(shape.Shifted(0, 3), 7);
  // Fade the shadow out before the picture's edge, so no cut shows.
  for (int y = 0; y < kPickerFrame; ++y)
    for (int x = 0; x < kPickerFrame; ++x) {
      // Distance to the nearest border: 0 on the outermost pixels, where the shadow vanishes, and
      // 5 where it has its full strength.
      const int edge = std::min(std::min(x, y), std::min(kPickerFrame - 1 - x, kPickerFrame - 1 - y));
      shadow.At(x, y) *= SmoothStep(0, 5, static_cast<float>(edge));
    }
  f.Paint(shadow, 0, 0, Hex(0x000000), 0.6f);
  // One flat colour: the opaque tiles laid over the middle carry the same.
  f.Paint(shape, 0, 0, s.pickerPanel);
  Mask rim = shape;
  rim.Subtract(RoundRect(kPickerFrame, kPickerFrame, l + 1.5f, l + 1.5f, r - 1.5f, r - 1.5f, 12.5f));
  f.Paint(rim, 0, 0, s.pickerRim);
  return f;
}

// ---- preview ----

// A quarter-size picture of the scene with an empty board.
Canvas BackPreview(const Canvas& back, const Canvas& hud, const Canvas& cells) {
  // Puts the scene together from crops of the finished atlases instead of painting it again, so
  // the preview shows the same pixels as the files.
  Canvas scene = back;
  scene.Draw(hud.Crop(10 * kGlyphW, 0, kColonW, kGlyphH), kColon1X, kClockY);
  scene.Draw(hud.Crop(10 * kGlyphW, 0, kColonW, kGlyphH), kColon2X, kClockY);
  // The second help cell, the lit bulb.
  scene.Draw(hud.Crop(kHelpSize, kHelpSrcY, kHelpSize, kHelpSize), kHelpX, kHelpY);
  // Reads 00:04:27.
  const int clock[6] = {0, 0, 0, 4, 2, 7};
  int x = kClockX;
  for (int i = 0; i < 6; ++i) {
    scene.Draw(hud.Crop(clock[i] * kGlyphW, 0, kGlyphW, kGlyphH), x, kClockY);
    // Leaves room for a colon after the second and fourth digits. The third digit therefore starts
    // at kClockX + 2 * kGlyphW + kColonW, and the colons drawn above at kColon1X and kColon2X have
    // to match these gaps.
    x += kGlyphW + ((i == 1 || i == 3) ? kColonW : 0);
  }
  scene.Draw(hud.Crop(0, kLevelSrcY, kLevelW, kLevelH), kLevelX, kLevelY);
  for (int i = 0; i < 3; ++i)
    scene.Draw(hud.Crop(0, kButtonSrcY + i * kButtonH, kButtonW, kButtonH), kButtonX, kButtonY[i]);
  // Takes band 0 of the cell atlas, the plain tile, in the shade of the cell's box.
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col)
      scene.Draw(cells.Crop(BoxShade9(col, row) * kCell, 0, kCell, kCell), kBoardX + col * kCell,
                 kBoardY + row * kCell);
  return scene.Reduced(kPreviewFactor);
}

// Runs as one job. An exception from a check leaves this function at once and is rethrown by
// BuildArt after the other jobs have finished.
void BuildBackSet(DataWriter& writer, const BackStyle& s) {
  const std::string dir = "Graphics\\Backs\\" + s.name;
  const Canvas picker = PickerFrame(s);
  // Both board sizes share one .crd file, so its items have to stay clear of the picker on each.
  // This runs before the first file goes to the writer, so a clash stops the set with none of it
  // added.
  for (int n : {8, 3}) {
    CheckHudClearOfPicker(s.name, HudLayoutLines(), BoardLayoutLines(n), n, {kAtlasW, picker.W(), picker.H()});
  }
  // The atlases are cut from the picture AddJpeg hands back, not from the freshly painted canvas,
  // so this step has to come before every HudAtlas call.
  const Canvas back = FromBitmap(AddJpeg(writer, dir + ".K5G", PaintBackdrop(s), 92, true));
  const Canvas hudEn = FromBitmap(AddJpeg(writer, dir + "B.K5G", HudAtlas(back, 0, s), 95, true));
  // Only the texts differ from the English atlas. The positions are the same, so one .crd file
  // serves both languages.
  AddJpeg(writer, dir + "B-L1.K5G", HudAtlas(back, 1, s), 95, true);
  writer.AddText(dir + ".crd", HudLayoutLines());
  const Canvas cells = CellAtlas(8, s);
  AddBmp(writer, dir + "8.K5B", cells);
  writer.AddText(dir + "8.crb", BoardLayoutLines(8));
  AddBmp(writer, dir + "3.K5B", CellAtlas(3, s));
  writer.AddText(dir + "3.crb", BoardLayoutLines(3));
  // The frame has transparent surroundings and a soft shadow, so it is stored with a mask, unlike
  // the opaque atlases.
  AddMaskedBmp(writer, dir + "I.K5B", picker);
  const Canvas preview = BackPreview(back, hudEn, cells);
  // Checked last, because the preview can only be made from the finished pieces. The set's other
  // files have been passed to the writer by then.
  CheckPreviewSize(dir + "P.K5B", preview.W(), preview.H());
  AddBmp(writer, dir + "P.K5B", preview);
}

BackStyle GreenStyle() {
  BackStyle s;
  s.name = "Green";
  s.seed = 0x6e11u;
  s.tile[0] = Hex(0xf1f6ec);
  s.tile[1] = Hex(0xcde2c4);
  s.grout = Hex(0x7d9f86);
  s.frame = Hex(0x2c5a43);
  s.hover = Hex(0x6cc48a);
  s.pickerPanel = Hex(0x254d3a);
  s.pickerRim = Hex(0x8fcba2);
  s.pickerKey = Hex(0xeaf3e6);
  s.pickerKeyMarked = Hex(0xc4e6c9);
  s.glass = Hex(0x0f2a1f);
  s.glassAlpha = 0.45f;
  s.plateTop = Hex(0x0c1f17);
  s.plateBottom = Hex(0x173a2b);
  s.plateRim = Hex(0x7fbf98);
  s.clockInk = Hex(0xd8f7e1);
  s.clockGlow = Hex(0x3fbf78);
  s.captionInk = Hex(0x9ccfae);
  s.buttonTop = Hex(0xf2f8ee);
  s.buttonBottom = Hex(0xc9e2c8);
  s.buttonInk = Hex(0x1e4a34);
  s.buttonGlow = Hex(0x9ff0b8);
  s.wordmark = Hex(0xe4f4e0);
  s.bulbOn = Hex(0xffd45a);
  s.scenery = GreenScenery;
  return s;
}

// The only one of the three styles with dark buttons and light button ink, so the hover mix
// towards white brightens the face more than in the others.
BackStyle NightStyle() {
  BackStyle s;
  s.name = "Night";
  s.seed = 0x0a17u;
  s.tile[0] = Hex(0xeceff8);
  s.tile[1] = Hex(0xc9d1ec);
  s.grout = Hex(0x5d6795);
  s.frame = Hex(0x1c2354);
  s.hover = Hex(0x7d9bff);
  s.pickerPanel = Hex(0x1d2455);
  s.pickerRim = Hex(0x93a6ff);
  s.pickerKey = Hex(0xedf0fa);
  s.pickerKeyMarked = Hex(0xcdd6ff);
  s.glass = Hex(0x060a22);
  s.glassAlpha = 0.5f;
  s.plateTop = Hex(0x03061a);
  s.plateBottom = Hex(0x10173f);
  s.plateRim = Hex(0x7f92e8);
  s.clockInk = Hex(0xd9e6ff);
  s.clockGlow = Hex(0x4f7dff);
  s.captionInk = Hex(0x98a8e8);
  s.buttonTop = Hex(0x3a4796);
  s.buttonBottom = Hex(0x222a66);
  s.buttonInk = Hex(0xeef2ff);
  s.buttonGlow = Hex(0x7d9bff);
  s.wordmark = Hex(0xe8ecff);
  s.bulbOn = Hex(0xffd76a);
  s.scenery = NightScenery;
  return s;
}

BackStyle SandStyle() {
  BackStyle s;
  s.name = "Sand";
  s.seed = 0x5a4du;
  s.tile[0] = Hex(0xfdf7ea);
  s.tile[1] = Hex(0xeed8b0);
  s.grout = Hex(0xb48d5e);
  s.frame = Hex(0x7a4f2a);
  s.hover = Hex(0xe8953c);
  s.pickerPanel = Hex(0x6b4424);
  s.pickerRim = Hex(0xf0c184);
  s.pickerKey = Hex(0xfdf6e8);
  s.pickerKeyMarked = Hex(0xf6d9a8);
  s.glass = Hex(0x5a3414);
  // The thinnest glass of the three, so more of the sky and sun colours come through the panels.
  s.glassAlpha = 0.35f;
  s.plateTop = Hex(0x2e1c0e);
  s.plateBottom = Hex(0x4c311b);
  s.plateRim = Hex(0xe6b67a);
  s.clockInk = Hex(0xffe8bd);
  s.clockGlow = Hex(0xf09a3e);
  s.captionInk = Hex(0xe2b57e);
  s.buttonTop = Hex(0xfcefd8);
  s.buttonBottom = Hex(0xe9c998);
  s.buttonInk = Hex(0x5a3517);
  s.buttonGlow = Hex(0xffc46e);
  s.wordmark = Hex(0xfff6e4);
  s.bulbOn = Hex(0xffcf55);
  s.scenery = SandScenery;
  return s;
}

}  // namespace

// The jobs keep a reference to the writer, which must outlive them. BuildArt may run them at the
// same time on several threads, so the writer is shared between them.
Jobs BackgroundSetJobs(DataWriter& writer) {
  Jobs jobs;
  for (auto style : {GreenStyle, NightStyle, SandStyle}) {
    // Only the factory's pointer is captured. The style is built inside the job, so no two jobs
    // share one.
    jobs.push_back([&writer, style] { BuildBackSet(writer, style()); });
  }
  return jobs;
}

}  // namespace kelvane_data::art
