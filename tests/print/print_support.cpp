/*
 * Reads a printed PDF back with poppler's command-line tools and compares pictures pixel by pixel.
 * Page count, text and fonts come from a tool's standard output, caught through a pipe, while
 * RenderPdfPage has a picture file written beside the PDF and loads it into a bitmap. A failed
 * rendering is an empty bitmap, not an exception, so tests check for that before they compare.
 */
#include "tests/print/print_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace print_support {

namespace fs = std::filesystem;

// This is the value of system(), a wait status: zero means success, but other values are not plain
// exit codes.
int Run(const std::string& command) { return std::system(command.c_str()); }

namespace {

// Within single quotes the shell takes blanks and dollar signs literally. The path must not hold a
// single quote itself.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A binary PPM (P6, maxval 255) as pdftoppm writes it.
platform::TBitmap32 ReadPpm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  // Exactly one blank byte parts the header from the pixels. Left unread, it would shift every
  // channel by one.
  in.get();
  if (!in || magic != "P6" || maxval != 255 || w <= 0 || h <= 0) return {};
  // The cast makes the product a size_t, so a large page does not overflow int.
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  // A file shorter than its header promises counts as unreadable.
  if (!in) return {};
  platform::TBitmap32 b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
      b.SetPixel(x, y, platform::Color32(p[0], p[1], p[2]));
    }
  }
  return b;
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* f = popen(command.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

}  // namespace

// With -singlefile the tool adds only .ppm to the prefix and no page number, so the name is known
// beforehand. A width of 0 renders the whole page.
platform::TBitmap32 RenderPdfPage(const fs::path& pdf, int page, int dpi, int width, int height) {
  fs::path prefix = pdf.parent_path() / ("render-" + std::to_string(page) + "-" + std::to_string(dpi));
  std::ostringstream cmd;
  cmd << "pdftoppm -r " << dpi << " -f " << page << " -l " << page << " -singlefile ";
  if (width > 0) cmd << "-x 0 -y 0 -W " << width << " -H " << height << ' ';
  cmd << Quoted(pdf) << ' ' << Quoted(prefix) << " 2>/dev/null";
  if (Run(cmd.str()) != 0) return {};
  return ReadPpm(prefix.string() + ".ppm");
}

std::string ReadTextFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int PdfPageCount(const fs::path& pdf) {
  std::istringstream in(Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null"));
  std::string line;
  while (std::getline(in, line)) {
    // "Pages:" is six characters long, and atoi skips the blanks before the number.
    if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
  }
  return -1;
}

std::string PdfFonts(const fs::path& pdf) { return Output("pdffonts " + Quoted(pdf) + " 2>/dev/null"); }

std::string PdfText(const fs::path& pdf) { return Output("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null"); }

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  return std::abs(platform::RedOf(a) - platform::RedOf(b)) <= tolerance &&
         std::abs(platform::GreenOf(a) - platform::GreenOf(b)) <= tolerance &&
         std::abs(platform::BlueOf(a) - platform::BlueOf(b)) <= tolerance;
}

int DifferingPixels(const platform::TBitmap32& got, int factor, const platform::TBitmap32& want, int tolerance) {
  int bad = 0;
  for (int y = 0; y < want.Height(); ++y) {
    for (int x = 0; x < want.Width(); ++x) {
      // The centre of the square: at factor 4, pixel 10 is read at 42, clear of the blended edges.
      int gx = x * factor + factor / 2, gy = y * factor + factor / 2;
      // A rendering that is too small counts as different there, so it cannot pass by being cut
      // off.
      if (gx >= got.Width() || gy >= got.Height()) {
        ++bad;
        continue;
      }
      if (!Near(got.Pixel(gx, gy), want.Pixel(x, y), tolerance)) ++bad;
    }
  }
  return bad;
}

// Right and bottom are exclusive and clipped to the bitmap; left and top are not clipped and must
// not be negative. An empty area counts as white.
bool AllWhite(const platform::TBitmap32& b, const platform::TRect& rect, int tolerance) {
  for (int y = rect.Top; y < rect.Bottom && y < b.Height(); ++y) {
    for (int x = rect.Left; x < rect.Right && x < b.Width(); ++x) {
      std::uint32_t c = b.Pixel(x, y);
      if (255 - platform::RedOf(c) > tolerance || 255 - platform::GreenOf(c) > tolerance ||
          255 - platform::BlueOf(c) > tolerance) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace print_support
