#pragma once
// Text drawn with SDL_ttf onto our bitmaps: glyph coverage blended in one colour
// over what is there, as a transparent-background text out does.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap32.h"

namespace platform {

struct TSize {
  int Width = 0;
  int Height = 0;
};

class TFont {
 public:
  // `pointSize` at 96 dots per inch, as the desktop's fonts are measured.
  // EFOpenError when the file cannot be opened as a font.
  TFont(const std::string& fontFile, int pointSize, bool italic = false);
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  // Draws Windows-1252 `text` with its top-left at (x, y), clipped to `dst`.
  void TextOut(TBitmap32& dst, int x, int y, const std::string& text, std::uint32_t color) const;
  TSize TextExtent(const std::string& text) const;
  int LineHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Starts fontconfig's set-up in the background, so that the first
// FindFontFile finds it done.
void StartFontSetup();

// The font file for a family ("Liberation Sans") through fontconfig; an empty
// text when none is installed.
std::string FindFontFile(const std::string& family, bool bold);

// The skin font: Arial bold, met by the metric-compatible Liberation Sans Bold.
std::string SkinFontFile();

}  // namespace platform
