// The loading pictures: the title "Kelvane" over a drawn board motif, one
// picture per language with its own loading note.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/bitmap32.h"
#include "platform/font.h"
#include "platform/jpeg.h"
#include "tools/kelvane-data/builder.h"

namespace datagen {

namespace {

constexpr int Width = 350;
constexpr int Height = 240;

std::uint8_t Mix(int a, int b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); }

void PaintBackground(platform::TBitmap32& bmp) {
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const double t = (x + 2.0 * y) / (Width + 2.0 * Height);
      bmp.SetPixel(x, y, platform::Color32(Mix(28, 8, t), Mix(96, 48, t), Mix(64, 36, t)));
    }
  }
}

// A tilted corner of a Sudoku grid, faint, behind the title.
void PaintGrid(platform::TBitmap32& bmp) {
  const int cell = 26;
  const int left = 190, top = 40;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int gx = x - left, gy = y - top;
      if (gx < 0 || gy < 0 || gx > 9 * cell || gy > 9 * cell) continue;
      const bool thick = gx % (3 * cell) < 2 || gy % (3 * cell) < 2;
      const bool thin = gx % cell == 0 || gy % cell == 0;
      if (!thick && !thin) continue;
      const std::uint32_t line = platform::Color32(200, 235, 200, thick ? 90 : 45);
      bmp.SetPixel(x, y, platform::BlendPixel(line, bmp.Pixel(x, y), 255));
    }
  }
}

void PaintText(platform::TBitmap32& bmp, const std::string& note) {
  const std::string file = platform::FindFontFile("Liberation Sans", true);
  if (file.empty()) throw BuildError("splash: no Liberation Sans Bold font installed (fonts-liberation2)");
  platform::TFont title(file, 34);
  platform::TFont small(file, 11);
  const auto extent = title.TextExtent("Kelvane");
  const int x = (Width - extent.Width) / 2;
  const int y = (Height - extent.Height) / 2 - 16;
  title.TextOut(bmp, x + 2, y + 2, "Kelvane", platform::Color32(0, 20, 10));
  title.TextOut(bmp, x, y, "Kelvane", platform::Color32(250, 245, 220));
  const auto noteExtent = small.TextExtent(note);
  small.TextOut(bmp, (Width - noteExtent.Width) / 2, Height - 40, note, platform::Color32(210, 230, 210));
}

std::vector<std::uint8_t> SplashPicture(const std::string& note) {
  platform::TBitmap32 bmp(Width, Height);
  PaintBackground(bmp);
  PaintGrid(bmp);
  PaintText(bmp, note);
  return platform::EncodeJpeg(bmp, 92);
}

}  // namespace

void BuildSplash(DataWriter& writer) {
  writer.AddFile("Splash\\Start.K5G", SplashPicture("Loading..."));
  writer.AddFile("Splash\\Start-l1.K5G", SplashPicture("Wird geladen..."));
}

}  // namespace datagen
