// The loading pictures: the title "Kelvane" beside a drawn board motif, one
// picture per language with its own loading note.
#include "tools/kelvane-data/splash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/bitmap32.h"
#include "platform/font.h"
#include "platform/jpeg.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

namespace splash {

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 240;
constexpr int kCell = 14;
// Nine cells of 14 and this closing line make a grid of 128 pixels. PaintGrid has the same
// thickness as a literal 2, so the two must change together.
constexpr int kThick = 2;
// Nine cells and the closing thick line.
constexpr int kGridSide = 9 * kCell + kThick;
// The margin the grid keeps to the picture's edges and the texts to the grid.
constexpr int kMargin = 20;
constexpr int kNoteGap = 14;

// A part may touch an edge: left plus width is one past its last pixel, so it may equal the
// picture's width.
bool Inside(const Box& b, int width, int height) {
  return b.left >= 0 && b.top >= 0 && b.left + b.width <= width && b.top + b.height <= height;
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlaps(const Box& a, const Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

// Places everything from the measured text sizes. The grid lands at left 202 and top 56, which
// leaves the texts a room of 192 pixels. A title 120 wide starts at 36; one 200 wide would start
// at -4, which is not corrected here but left for CheckComposition to report.
Composition Compose(int titleWidth, int titleHeight, int noteWidth, int noteHeight) {
  Composition c;
  c.width = kWidth;
  c.height = kHeight;
  c.grid = {kWidth - kMargin - kGridSide, (kHeight - kGridSide) / 2, kGridSide, kGridSide};
  // The texts are centred in the room left of the grid, as one block.
  const int room = c.grid.left - kMargin / 2;
  const int block = titleHeight + kNoteGap + noteHeight;
  const int top = (kHeight - block) / 2;
  c.title = {(room - titleWidth) / 2, top, titleWidth, titleHeight};
  c.note = {(room - noteWidth) / 2, top + titleHeight + kNoteGap, noteWidth, noteHeight};
  return c;
}

// The first broken rule throws: each part against the edges, then the grid against each text.
void CheckComposition(const std::string& name, const Composition& c) {
  const struct {
    const char* what;
    const Box& box;
  } parts[] = {{"the title", c.title}, {"the note", c.note}, {"the grid", c.grid}};
  for (const auto& part : parts) {
    if (!Inside(part.box, c.width, c.height)) throw BuildError(name + ": " + part.what + " is cut at the edge");
  }
  if (Overlaps(c.grid, c.title)) throw BuildError(name + ": the grid runs under the title");
  if (Overlaps(c.grid, c.note)) throw BuildError(name + ": the grid runs under the note");
}

}  // namespace splash

namespace {

using splash::Composition;

// Gives a at t = 0 and b at t = 1, rounded to the nearest. The cast does not clamp, so the result
// must lie within 0 to 255.
std::uint8_t Mix(int a, int b, double t) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); }

void PaintBackground(platform::TBitmap32& bmp) {
  for (int y = 0; y < bmp.Height(); ++y) {
    for (int x = 0; x < bmp.Width(); ++x) {
      // Runs from 0 in the top left corner to just under 1 in the bottom right one; a step down
      // counts as much as two to the right.
      const double t = (x + 2.0 * y) / (bmp.Width() + 2.0 * bmp.Height());
      bmp.SetPixel(x, y, platform::Color32(Mix(28, 8, t), Mix(96, 48, t), Mix(64, 36, t)));
    }
  }
}

// A faint Sudoku grid, whole: thin lines between cells, thick ones round the boxes.
void PaintGrid(platform::TBitmap32& bmp, const splash::Box& grid) {
  const int cell = (grid.width - 2) / 9;
  for (int gy = 0; gy < grid.height; ++gy) {
    for (int gx = 0; gx < grid.width; ++gx) {
      // With cells of 14 the thick lines cover the offsets 0, 1, 42, 43, 84, 85, 126 and 127. A
      // pixel on both kinds of line counts as thick and is blended once, so crossings do not build
      // up.
      const bool thick = gx % (3 * cell) < 2 || gy % (3 * cell) < 2;
      const bool thin = gx % cell == 0 || gy % cell == 0;
      if (!thick && !thin) continue;
      const int x = grid.left + gx, y = grid.top + gy;
      const std::uint32_t line = platform::Color32(200, 235, 200, thick ? 90 : 45);
      bmp.SetPixel(x, y, platform::BlendPixel(line, bmp.Pixel(x, y), 255));
    }
  }
}

std::vector<std::uint8_t> SplashPicture(const std::string& name, const std::string& note) {
  const std::string file = platform::FindFontFile("Liberation Sans", true);
  if (file.empty()) throw BuildError("splash: no Liberation Sans Bold font installed (fonts-liberation2)");
  platform::TFont title(file, 32);
  platform::TFont small(file, 11);
  const platform::TSize titleSize = title.TextExtent("Kelvane"), noteSize = small.TextExtent(note);
  // Composed and checked before anything is painted, so a note too wide for its room ends in a
  // BuildError and not in a cut picture.
  const Composition c = splash::Compose(titleSize.Width, titleSize.Height, noteSize.Width, noteSize.Height);
  splash::CheckComposition(name, c);
  platform::TBitmap32 bmp(c.width, c.height);
  PaintBackground(bmp);
  PaintGrid(bmp, c.grid);
  // The dark copy, two pixels right and down, must be drawn first so that the light title lies on
  // top of its shadow.
  title.TextOut(bmp, c.title.left + 2, c.title.top + 2, "Kelvane", platform::Color32(0, 20, 10));
  title.TextOut(bmp, c.title.left, c.title.top, "Kelvane", platform::Color32(250, 245, 220));
  small.TextOut(bmp, c.note.left, c.note.top, note, platform::Color32(210, 230, 210));
  return platform::EncodeJpeg(bmp, 92);
}

}  // namespace

void BuildSplash(DataWriter& writer) {
  writer.AddFile("Splash\\Start.K5G", SplashPicture("Splash\\Start.K5G", "Loading..."));
  writer.AddFile("Splash\\Start-l1.K5G", SplashPicture("Splash\\Start-l1.K5G", "Wird geladen..."));
}

}  // namespace kelvane_data
