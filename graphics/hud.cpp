#include "graphics/hud.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/board.h"
#include "graphics/drawing.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "platform/font.h"

namespace graphics {

THudVars HudVars;
platform::TSeam<double()> FrameDelta{"FrameDelta"};

namespace {

using platform::TBitmap32;
using platform::TRect;

const TBitmap32& Hud() {
  static const TBitmap32 none;
  return HudBmp ? *HudBmp : none;
}

TRect GlyphRect(int g) {
  const THudLayout& l = HudLayout;
  return TRect{l.GlyphLeft[g], l.GlyphTop[g], l.GlyphRight[g], l.GlyphBottom[g]};
}

int GlyphWidth(int g) { return HudLayout.GlyphRight[g] - HudLayout.GlyphLeft[g]; }

// The digits the clock last drew and the scene's revision right after.
struct TClockShown {
  std::array<std::uint32_t, 6> Glyphs{};
  std::uint64_t Revision = ~std::uint64_t{0};
};
TClockShown clockShown;

void DrawButton(int i, int state) {
  const THudLayout& l = HudLayout;
  const int x = l.ButtonSrcX + state * l.ButtonW, y = l.ButtonSrcY + (i - 1) * l.ButtonH;
  DrawToScene(Hud(), l.ButtonPos[i].X, l.ButtonPos[i].Y, TRect{x, y, x + l.ButtonW, y + l.ButtonH});
}

// The frame-rate font is made on first use; without one the rate is not shown.
const platform::TFont* FpsFont() {
  static std::unique_ptr<platform::TFont> font;
  static bool tried = false;
  if (!tried) {
    tried = true;
    try {
      const std::string file = platform::FindFontFile("Liberation Sans", false);
      if (!file.empty()) font = std::make_unique<platform::TFont>(file, 8);
    } catch (const std::exception&) {
      font.reset();
    }
  }
  return font.get();
}

// Puts the digits' master alpha back however the fade step ends.
struct MasterAlphaGuard {
  TBitmap32* bmp;
  ~MasterAlphaGuard() {
    if (bmp) bmp->MasterAlpha = 255;
  }
};

}  // namespace

void DrawClock(std::uint32_t seconds) {
  std::uint32_t h = seconds / 3600, m = 59, s = 59;
  if (h <= 99) {
    m = seconds / 60 - 60 * h;
    s = seconds - 60 * m - 3600 * h;
  } else {
    h = 99;
  }
  const std::array<std::uint32_t, 6> glyphs{h / 10, h % 10, m / 10, m % 10, s / 10, s % 10};
  std::array<int, 6> at{};
  TRect area{HudLayout.ClockX, HudLayout.ClockY, HudLayout.ClockX, HudLayout.ClockY};
  int x = HudLayout.ClockX;
  for (int n = 0; n < 6; ++n) {
    const TRect r = GlyphRect(static_cast<int>(glyphs[n]));
    at[n] = x;
    x += r.Right - r.Left;
    area.Right = x;
    area.Bottom = std::max(area.Bottom, HudLayout.ClockY + r.Bottom - r.Top);
    if (n == 1 || n == 3) x += GlyphWidth(10);  // the colon in the backdrop shows here
  }
  // Asked for every frame: the same digits where nothing was drawn since are
  // already there, which saves reading the clock's pixels 59 times a second.
  WatchSceneArea(area);
  if (glyphs == clockShown.Glyphs && WatchedAreaRevision() == clockShown.Revision) return;
  // Only a glyph whose digit changed is marked changed.
  for (int n = 0; n < 6; ++n)
    CopyToSceneWhereChanged(Hud(), at[n], HudLayout.ClockY, GlyphRect(static_cast<int>(glyphs[n])));
  clockShown = TClockShown{glyphs, WatchedAreaRevision()};
}

void DrawLevel() {
  const THudLayout& l = HudLayout;
  const int x = l.LevelSrcX + game::Level * l.LevelW;
  DrawToScene(Hud(), l.LevelX, l.LevelY, TRect{x, l.LevelSrcY, x + l.LevelW, l.LevelSrcY + l.LevelH});
}

void DrawStaticHud() {
  if (!BackBmp) return;
  const THudLayout& l = HudLayout;
  const TPoint16 src = l.HelpIconSrc[game::HelpOn ? 1 : 0];
  Hud().DrawTo(*BackBmp, l.HelpIconX, l.HelpIconY, TRect{src.X, src.Y, src.X + l.HelpIconW, src.Y + l.HelpIconH});
  // A digit's width is taken from glyph 0, which the layout puts at the atlas's left edge.
  const int digit = l.GlyphRight[0];
  Hud().DrawTo(*BackBmp, l.ClockX + 2 * digit, l.ClockY, GlyphRect(10));
  Hud().DrawTo(*BackBmp, l.ClockX + 4 * digit + GlyphWidth(10), l.ClockY, GlyphRect(10));
}

void DrawSceneButtons() {
  const int active = SceneButtonHover < 0 ? -SceneButtonHover : SceneButtonHover;
  for (int i = 1; i <= 3; ++i) {
    if (active != i && SceneButtonDirty[i]) {
      DrawButton(i, 0);
      SceneButtonDirty[i] = false;
    } else if (active == i) {
      DrawButton(i, SceneButtonHover > 0 ? 1 : 2);
      SceneButtonDirty[i] = true;
    }
  }
}

std::uint8_t FadeDigitAlpha(std::uint32_t t) {
  return static_cast<std::uint8_t>(255 - std::min<std::uint32_t>(t, 1000) / 5);
}

std::uint8_t FadePictureAlpha(std::uint32_t t) {
  return static_cast<std::uint8_t>(std::lround(std::min<std::uint32_t>(t, 1000) * 0.2549));
}

void DrawSolvedFade() {
  std::uint32_t t = game::SolvedTimer;
  if (t >= 1000) {
    t = 1000;
    game::SolvedTimer = 1000;
    game::SolvedAnim = false;
  }
  const int n = game::MaxIndex;
  for (int y = 0; y <= n; ++y) {
    for (int x = 0; x <= n; ++x) DrawCellTile(x, y);
  }
  if (NumbersBmp) {
    MasterAlphaGuard guard{NumbersBmp.get()};
    NumbersBmp->MasterAlpha = FadeDigitAlpha(t);
    for (int y = 0; y <= n; ++y) {
      for (int x = 0; x <= n; ++x) {
        if (game::CellAt(x, y).Value > 0) DrawCellDigit(x, y);
      }
    }
  }
  if (!SolvedBmp) return;
  SolvedBmp->MasterAlpha = FadePictureAlpha(t);
  const game::TBoard& b = game::Board;
  const int side = (game::MaxIndex + 1) * b.CellSize;
  // A signed corner: a picture larger than the board is clipped, not an error in every frame.
  const int x = (side - SolvedBmp->Width()) / 2 + b.OriginX;
  const int y = (side - SolvedBmp->Height()) / 2 + b.OriginY;
  if (game::NewRecord) {
    DrawToScene(*SolvedBmp, x, y);
  } else {
    const THudLayout& l = HudLayout;
    DrawToScene(*SolvedBmp, x, y,
                TRect{l.SolvedSrcX, l.SolvedSrcY, l.SolvedSrcX + l.SolvedSrcW, l.SolvedSrcY + l.SolvedSrcH});
  }
}

std::string FpsText(double delta) {
  if (!(delta >= 0.0010011)) delta = 0.0010011;  // also a NaN: at most 999 is shown
  return "FPS: " + std::to_string(static_cast<long>(std::nearbyint(1.0 / delta)));
}

void DrawFPS(bool show) {
  RestoreBack(0, 0, 65, 13);
  if (!show) return;
  const platform::TFont* font = FpsFont();
  if (font == nullptr) return;
  const std::string text = FpsText(FrameDelta());
  font->TextOut(Scene.Bitmap, 2, 2, text, platform::Color32(0, 0, 0));
  font->TextOut(Scene.Bitmap, 1, 1, text, platform::Color32(0, 255, 0));
  const platform::TSize extent = font->TextExtent(text);
  MarkSceneChanged(TRect{0, 0, std::max(65, 2 + extent.Width), std::max(13, 2 + extent.Height)});
}

void ResetHudState() {
  HudVars = {};
  clockShown = {};
}

}  // namespace graphics
