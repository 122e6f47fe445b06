#pragma once
// What the print tests share: running poppler's tools on a written PDF and
// reading their pictures back, and comparing them with the page image.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/bitmap32.h"

namespace print_support {

// Runs a shell command line; its exit status.
int Run(const std::string& command);

// Renders page `page` (from 1) of `pdf` at `dpi` with pdftoppm, the whole page
// or its top-left `width` x `height`; an empty bitmap when that fails.
platform::TBitmap32 RenderPdfPage(const std::filesystem::path& pdf, int page, int dpi, int width = 0, int height = 0);

// The page count pdfinfo reports; -1 when it cannot tell.
int PdfPageCount(const std::filesystem::path& pdf);

// The text pdftotext finds in the document.
std::string PdfText(const std::filesystem::path& pdf);

// Pixels of `want` that differ by more than `tolerance` in a channel from the
// centre of their `factor` x `factor` square in `got`. Poppler blends the edges
// of a picture drawn at its own size, so renderings are read at a multiple.
int DifferingPixels(const platform::TBitmap32& got, int factor, const platform::TBitmap32& want, int tolerance);

// The font list pdffonts reports.
std::string PdfFonts(const std::filesystem::path& pdf);

// The whole file as text; empty when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

// True when no channel of the two colours differs by more than `tolerance`.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance);

// True when every pixel of the rectangle is white within `tolerance`.
bool AllWhite(const platform::TBitmap32& b, const platform::TRect& rect, int tolerance);

}  // namespace print_support
