#pragma once
// The look of our skinned controls: the skin's colours, bevels and fonts, and a
// text painter that keeps each text's rendered coverage per font (the colour
// is applied as it is drawn) and each text's measured size.
#include <cstdint>
#include <string>

#include "platform/bitmap32.h"
#include "platform/font.h"

namespace toolkit {

// From the platform below.
using platform::Color32;
using platform::TBitmap32;
using platform::TRect;
using platform::TSize;

// A font as the controls hold it: size in points, bold or plain, upright or
// italic, and a TColor.
struct TSkinFont {
  int Size = 8;
  bool Bold = true;
  std::int32_t Color = static_cast<std::int32_t>(0x80000008);  // clWindowText
  bool Italic = false;
  bool operator==(const TSkinFont&) const = default;
};

// The skin font: Arial bold at 8 points in the window-text colour.
inline TSkinFont SkinFont() { return TSkinFont{}; }

// A TColor (0x00BBGGRR, or a system colour with the high bit set) as an opaque
// ARGB pixel. Unknown system colours give black.
std::uint32_t ColorToArgb(std::int32_t color);

// The skin's palette.
namespace skin {
constexpr std::uint32_t PanelBody = Color32(0x1E, 0x2A, 0x38);
constexpr std::uint32_t CaptionTop = Color32(0x3C, 0x5E, 0x86);
constexpr std::uint32_t CaptionBottom = Color32(0x24, 0x3C, 0x5A);
constexpr std::uint32_t CaptionText = Color32(0xF2, 0xF4, 0xF8);
constexpr std::uint32_t Frame = Color32(0x0C, 0x12, 0x1A);
constexpr std::uint32_t Light = Color32(0x9C, 0xB8, 0xD8);
constexpr std::uint32_t Dark = Color32(0x10, 0x1C, 0x2A);
constexpr std::uint32_t Face = Color32(0x46, 0x68, 0x92);
constexpr std::uint32_t FaceHover = Color32(0x5A, 0x84, 0xB6);
constexpr std::uint32_t FacePressed = Color32(0x2E, 0x4A, 0x6C);
constexpr std::uint32_t FaceDisabled = Color32(0x50, 0x58, 0x62);
constexpr std::uint32_t Text = Color32(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t TextDisabled = Color32(0x98, 0xA0, 0xA8);
constexpr std::uint32_t Field = Color32(0xF4, 0xF6, 0xF9);
constexpr std::uint32_t FieldDisabled = Color32(0xB8, 0xBE, 0xC4);
constexpr std::uint32_t Mark = Color32(0x1A, 0x36, 0x5C);
constexpr std::uint32_t Selection = Color32(0x3C, 0x6E, 0xAA);
constexpr std::uint32_t SelectionText = Color32(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t HintBack = Color32(0xFF, 0xF6, 0xC8);
constexpr std::uint32_t HintText = Color32(0x20, 0x20, 0x20);
constexpr int CaptionHeight = 22;
}  // namespace skin

// A raised (or, when `sunken`, pressed-in) bevelled face of `fill`.
void DrawBevel(TBitmap32& dst, const TRect& rect, std::uint32_t fill, bool sunken);
// A one-pixel rectangle outline.
void DrawFrame(TBitmap32& dst, const TRect& rect, std::uint32_t color);
// The focus mark: a dotted one-pixel rectangle outline.
void DrawFocusFrame(TBitmap32& dst, const TRect& rect, std::uint32_t color);
// A vertical two-colour gradient.
void DrawGradient(TBitmap32& dst, const TRect& rect, std::uint32_t top, std::uint32_t bottom);

// Draws Windows-1252 `text` (one line) at (x, y) in `color`, clipped to `clip`.
void DrawText(TBitmap32& dst, int x, int y, const std::string& text, const TSkinFont& font, std::uint32_t color,
              const TRect& clip);
TSize TextSize(const std::string& text, const TSkinFont& font);
int LineHeight(const TSkinFont& font);

// Frees the cached fonts and rendered texts (tests, shutdown).
void ResetSkinStyle();

}  // namespace toolkit
