/*
 * Paints the skin's frames, bevels, gradients and text straight into a bitmap. Text goes through
 * two stages: FontFor opens a font once, Coverage renders a string in white on black and keeps it,
 * and DrawText blends the wanted colour through that coverage. Measured sizes have a cache of
 * their own, so layout does not render anything. These caches live in one shared state without a
 * lock, so the text functions must be called from one thread at a time. ResetSkinStyle empties
 * them.
 */
#include "toolkit/skin_style.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace toolkit {

// From the platform below.
using platform::BlendPixel;
using platform::FindFontFile;
using platform::MakeRect;
using platform::RedOf;
using platform::SkinFontFile;
using platform::TFont;

namespace {

// The code includes the high bit, as ColorToArgb compares the whole value.
struct SystemColor {
  std::uint32_t code;
  std::uint32_t argb;
};

// The system colours a page file may name, as a classic desktop scheme paints them.
constexpr SystemColor kSystemColors[] = {
    {0x80000000u, Color32(0xC8, 0xC8, 0xC8)},  // clScrollBar
    {0x80000005u, Color32(0xFF, 0xFF, 0xFF)},  // clWindow
    {0x80000008u, Color32(0x00, 0x00, 0x00)},  // clWindowText
    {0x8000000Fu, Color32(0xF0, 0xF0, 0xF0)},  // clBtnFace
    {0x80000010u, Color32(0xA0, 0xA0, 0xA0)},  // clBtnShadow
    {0x80000011u, Color32(0x6D, 0x6D, 0x6D)},  // clGrayText
    {0x80000012u, Color32(0x00, 0x00, 0x00)},  // clBtnText
    {0x80000014u, Color32(0xFF, 0xFF, 0xFF)},  // clBtnHighlight
    {0x80000018u, Color32(0xFF, 0xFF, 0xE1)},  // clInfoBk
    {0x80000017u, Color32(0x00, 0x00, 0x00)},  // clInfoText
};

// Sizes beyond these draw nothing sensible and would let a page file make the
// font library allocate without limit.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 96;
// Rendered texts hold pixels, so fewer of them are kept than of the sizes. A full cache is emptied
// as a whole rather than entry by entry.
constexpr std::size_t kMaxCachedTexts = 2048;
constexpr std::size_t kMaxCachedExtents = 16384;

using FontKey = std::tuple<int, bool, bool>;  // points, bold, italic
using TextKey = std::tuple<FontKey, std::string>;

// Map entries keep their address while others are added, which lets FontFor and Coverage hand out
// pointers into these maps. Clearing a map ends those pointers.
struct StyleState {
  std::map<FontKey, std::unique_ptr<TFont>> fonts;
  std::map<FontKey, bool> failed;
  std::map<TextKey, TBitmap32> texts;  // coverage in the red channel
  std::map<TextKey, TSize> extents;    // measured once: layouts measure every word
  std::string boldFile, plainFile;
};

// Built at the first call, so text can be measured even while other files' static objects are
// being set up.
StyleState& State() {
  static StyleState state;
  return state;
}

// Tries the preferred family by name, then at a fixed path, then another family. The answer can
// still be empty.
std::string PlainFontFile() {
  std::string file = FindFontFile("Liberation Sans", false);
  if (!file.empty()) return file;
  const char* debianPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  if (std::filesystem::exists(debianPath)) return debianPath;
  return FindFontFile("DejaVu Sans", false);
}

// The colour is left out, so one rendering serves text of any colour. Sizes are clamped first: 0
// shares the entry of 1, and 200 that of 96.
FontKey KeyOf(const TSkinFont& font) { return {std::clamp(font.Size, kMinPoints, kMaxPoints), font.Bold, font.Italic}; }

// The opened font, or null when no font file could be opened: text then draws
// as nothing rather than failing every frame.
const TFont* FontFor(const TSkinFont& font) {
  StyleState& s = State();
  const FontKey key = KeyOf(font);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second.get();
  // A font that failed once is not tried again until ResetSkinStyle clears the mark.
  if (s.failed.count(key) != 0) return nullptr;
  try {
    const auto [points, bold, italic] = key;
    // The weight chooses the file, while italic is passed to the font, so upright and italic share
    // one file. The name found is kept for other sizes.
    if (bold && s.boldFile.empty()) s.boldFile = SkinFontFile();
    if (!bold && s.plainFile.empty()) s.plainFile = PlainFontFile();
    auto opened = std::make_unique<TFont>(bold ? s.boldFile : s.plainFile, points, italic);
    return s.fonts.emplace(key, std::move(opened)).first->second.get();
  } catch (const std::exception&) {
    s.failed[key] = true;
    return nullptr;
  }
}

// Answers null without a font or for an empty text. The pointer is good until the cache is
// emptied, which a later call may do, so use it before asking for another text.
const TBitmap32* Coverage(const std::string& text, const TSkinFont& font) {
  const TFont* f = FontFor(font);
  if (f == nullptr || text.empty()) return nullptr;
  StyleState& s = State();
  TextKey key{KeyOf(font), text};
  if (auto it = s.texts.find(key); it != s.texts.end()) return &it->second;
  // Emptied before the new entry goes in, so the pointer returned below is not affected.
  if (s.texts.size() >= kMaxCachedTexts) s.texts.clear();
  const TSize size = f->TextExtent(text);
  // At least one line high and never of negative width, whatever the font measures.
  TBitmap32 cover(std::max(size.Width, 0), std::max(size.Height, f->LineHeight()), Color32(0, 0, 0));
  // White on black leaves the glyph's coverage, 0 to 255, in the red channel that DrawText reads.
  f->TextOut(cover, 0, 0, text, Color32(255, 255, 255));
  return &s.texts.emplace(std::move(key), std::move(cover)).first->second;
}

}  // namespace

// For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. In a plain colour, bits 24 to
// 30 are ignored.
std::uint32_t ColorToArgb(std::int32_t color) {
  const auto code = static_cast<std::uint32_t>(color);
  if ((code & 0x80000000u) != 0) {
    for (const auto& sc : kSystemColors) {
      if (sc.code == code) return sc.argb;
    }
    return Color32(0, 0, 0);
  }
  // TColor keeps red in the low byte.
  return Color32(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8),
                 static_cast<std::uint8_t>(code >> 16));
}

// Right and bottom are exclusive, so those sides are drawn at Right - 1 and Bottom - 1, inside the
// rectangle.
void DrawFrame(TBitmap32& dst, const TRect& r, std::uint32_t color) {
  if (r.Empty()) return;
  dst.FillRect(MakeRect(r.Left, r.Top, r.Right, r.Top + 1), color);
  dst.FillRect(MakeRect(r.Left, r.Bottom - 1, r.Right, r.Bottom), color);
  dst.FillRect(MakeRect(r.Left, r.Top, r.Left + 1, r.Bottom), color);
  dst.FillRect(MakeRect(r.Right - 1, r.Top, r.Right, r.Bottom), color);
}

// Below two pixels opposite sides would fall together, so nothing is drawn. At a width of 10 the
// dots lie at offsets 0, 2, 4, 6 and 8; the top right corner gets its dot from the vertical pass.
void DrawFocusFrame(TBitmap32& dst, const TRect& r, std::uint32_t color) {
  if (r.Width() < 2 || r.Height() < 2) return;
  // Every other pixel, as the desktop draws its focus rectangles.
  for (int x = r.Left; x < r.Right; x += 2) {
    dst.FillRect(MakeRect(x, r.Top, x + 1, r.Top + 1), color);
    dst.FillRect(MakeRect(x, r.Bottom - 1, x + 1, r.Bottom), color);
  }
  for (int y = r.Top; y < r.Bottom; y += 2) {
    dst.FillRect(MakeRect(r.Left, y, r.Left + 1, y + 1), color);
    dst.FillRect(MakeRect(r.Right - 1, y, r.Right, y + 1), color);
  }
}

// Swapping the light and dark edges is what makes the face look pressed. The bottom and right
// edges come last and so own the two corners they share with the others.
void DrawBevel(TBitmap32& dst, const TRect& r, std::uint32_t fill, bool sunken) {
  if (r.Empty()) return;
  dst.FillRect(r, fill);
  const std::uint32_t tl = sunken ? skin::Dark : skin::Light;
  const std::uint32_t br = sunken ? skin::Light : skin::Dark;
  dst.FillRect(MakeRect(r.Left, r.Top, r.Right, r.Top + 1), tl);
  dst.FillRect(MakeRect(r.Left, r.Top, r.Left + 1, r.Bottom), tl);
  dst.FillRect(MakeRect(r.Left, r.Bottom - 1, r.Right, r.Bottom), br);
  dst.FillRect(MakeRect(r.Right - 1, r.Top, r.Right, r.Bottom), br);
}

void DrawGradient(TBitmap32& dst, const TRect& r, std::uint32_t top, std::uint32_t bottom) {
  const int h = r.Height();
  for (int y = 0; y < h; ++y) {
    const auto a = static_cast<std::uint8_t>(h <= 1 ? 0 : y * 255 / (h - 1));
    dst.FillRect(MakeRect(r.Left, r.Top + y, r.Right, r.Top + y + 1),
                 BlendPixel((bottom & 0xFFFFFFu) | (std::uint32_t{a} << 24), top, 255));
  }
}

void DrawText(TBitmap32& dst, int x, int y, const std::string& text, const TSkinFont& font, std::uint32_t color,
              const TRect& clip) {
  const TBitmap32* cover = Coverage(text, font);
  if (cover == nullptr) return;
  // The area is cut to the clip, the text and the bitmap, so the unchecked line access below stays
  // in range. With x at -3 drawing starts at column 0 and reads the coverage from column 3.
  const int left = std::max({clip.Left, x, 0});
  const int top = std::max({clip.Top, y, 0});
  const int right = std::min({clip.Right, x + cover->Width(), dst.Width()});
  const int bottom = std::min({clip.Bottom, y + cover->Height(), dst.Height()});
  for (int ty = top; ty < bottom; ++ty) {
    const std::uint32_t* src = cover->ScanLine(ty - y);
    std::uint32_t* line = dst.ScanLine(ty);
    for (int tx = left; tx < right; ++tx) {
      const std::uint8_t a = RedOf(src[tx - x]);
      // The coverage replaces the colour's own alpha byte, so glyph edges blend into what is
      // already there.
      if (a != 0) line[tx] = BlendPixel((color & 0xFFFFFFu) | (std::uint32_t{a} << 24), line[tx], 255);
    }
  }
}

// An empty text has no width but a full line height, so a blank line keeps its room. Without a
// font both are 0.
TSize TextSize(const std::string& text, const TSkinFont& font) {
  const TFont* f = FontFor(font);
  if (f == nullptr) return {};
  if (text.empty()) return {0, f->LineHeight()};
  StyleState& s = State();
  TextKey key{KeyOf(font), text};
  if (auto it = s.extents.find(key); it != s.extents.end()) return it->second;
  if (s.extents.size() >= kMaxCachedExtents) s.extents.clear();
  const TSize size = f->TextExtent(text);
  s.extents.emplace(std::move(key), size);
  return size;
}

// Gives 0 when no font could be opened, so a caller must check before dividing by it.
int LineHeight(const TSkinFont& font) {
  const TFont* f = FontFor(font);
  return f == nullptr ? 0 : f->LineHeight();
}

// Pointers from FontFor and Coverage end here. The font file names are kept, and fonts that failed
// are tried again at their next use.
void ResetSkinStyle() {
  StyleState& s = State();
  s.texts.clear();
  s.extents.clear();
  s.fonts.clear();
  s.failed.clear();
}

}  // namespace toolkit
