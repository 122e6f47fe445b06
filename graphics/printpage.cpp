/*
 * Renders the board in play as a black-on-white page picture and sends it to the printer.
 * RenderPrintPage loads the print skins, derives all measures once in a PageGeometry, lets the
 * Draw helpers paint layer upon layer into one picture and centres that on a page of fixed size.
 * PrintBoard then scales the page to the printer's paper. The board, level and texts are read from
 * the shared globals and are not changed here.
 */
#include "graphics/printpage.h"

#include <cmath>
#include <cstdlib>

#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/graph32.h"
#include "platform/convert.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/font.h"

namespace graphics {

using platform::TBitmap32;
using platform::TRect;

namespace {

constexpr std::uint32_t kWhite = platform::Color32(255, 255, 255);
constexpr std::uint32_t kBlack = platform::Color32(0, 0, 0);

// Graphics32's Line: sets pixels without blending, the end point left out.
// Only axis-parallel lines are drawn here.
void Line(TBitmap32& bmp, int x1, int y1, int x2, int y2, std::uint32_t color) {
  // Steps are -1, 0 or 1 per axis. The loop ends only when both coordinates meet the end point in
  // the same step, so a slanted line other than an exact diagonal must not be passed.
  int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
  for (int x = x1, y = y1; x != x2 || y != y2; x += dx, y += dy) {
    if (x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height()) bmp.SetPixel(x, y, color);
  }
}

TRect Square(int x, int y, int side) { return TRect{x, y, x + side, y + side}; }

struct PageGeometry {
  int N, B, G, cs, p, s, W, H;
};

// Measures in pixels: N is the last cell index, B the block side, G the mark grid's side, cs, p
// and s the sides of a cell, a mark square and a solution cell, W and H the picture size. The
// width has one cell more than the board, and the same extra height below the board takes the
// texts. N = 8, cs = 40, s = 20 gives W = 404 and H = 180 + 404 + 26 = 610.
PageGeometry Geometry(int solutionSize) {
  PageGeometry g{};
  g.N = game::MaxIndex;
  g.B = g.N == 3 ? 2 : 3;
  g.G = g.B;
  g.cs = game::Board.CellSize;
  g.p = game::Board.CandidateSize;
  g.s = solutionSize;
  g.W = g.cs * (g.N + 2) + 4;
  g.H = g.s * (g.N + 1) + g.W + 26;
  return g;
}

void DrawTiles(TBitmap32& pic, const TBitmap32& tiles, const PageGeometry& g) {
  for (int y = 0; y <= g.N; ++y) {
    for (int x = 0; x <= g.N; ++x) {
      int t = game::Board.Cells[x][y].Shade;
      // The inset of 2 leaves room for the outer half of the frame lines.
      tiles.DrawTo(pic, 2 + x * g.cs, 2 + y * g.cs, Square(t * g.cs, 0, g.cs));
    }
  }
}

void DrawDigits(TBitmap32& pic, const TBitmap32& digits, const PageGeometry& g, bool markEntries) {
  for (int y = 0; y <= g.N; ++y) {
    for (int x = 0; x <= g.N; ++x) {
      const game::TCell& cell = game::Board.Cells[x][y];
      int v = cell.Value;
      if (v == 0) continue;
      int column = 0;
      if (v > 0 && cell.Given) column = 2;
      // Without markEntries a flagged entry stays in column 0 and prints like any other entry.
      if (v < 0 && markEntries) column = 1;
      int d = std::abs(v);
      digits.DrawTo(pic, 2 + x * g.cs, 2 + y * g.cs, Square(column * g.cs, (d - 1) * g.cs, g.cs));
    }
  }
}

void DrawMarks(TBitmap32& pic, const TBitmap32& tiles, const PageGeometry& g) {
  for (int y = 0; y <= g.N; ++y) {
    for (int x = 0; x <= g.N; ++x) {
      const game::TCell& cell = game::Board.Cells[x][y];
      if (cell.Value != 0) continue;
      for (int i = 0; i < g.G; ++i) {
        for (int j = 0; j < g.G; ++j) {
          int k = j * g.G + i + 1;
          if (!cell.Marks[k]) continue;
          // The strip's corners are byte fields: a strip cut beyond them is refused.
          int sx = platform::RangeChecked<std::uint8_t>(cell.Shade * g.cs + i * g.p);
          // Mark squares start one cell below the tiles; only the marked state is printed.
          int sy = platform::RangeChecked<std::uint8_t>(g.cs + j * g.p);
          tiles.DrawTo(pic, 2 + x * g.cs + i * g.p, 2 + y * g.cs + j * g.p, Square(sx, sy, g.p));
        }
      }
    }
  }
}

void DrawBlockLines(TBitmap32& pic, const PageGeometry& g) {
  int last = (g.N + 1) / g.B;
  int edge = (g.N + 1) * g.cs;
  for (int t = 0; t <= 3; ++t) {
    for (int k = 0; k <= last; ++k) {
      // Four lines side by side straddle each block border: with B = 3 and cs = 40 the first inner
      // one covers 120..123, around the cell edge at 122.
      int at = t + k * g.B * g.cs;
      // The horizontal lines end at edge + 1, so the last verticals run on to edge + 3 to fill the
      // bottom right corner.
      Line(pic, at, 0, at, k == last ? edge + 4 : edge + 2, kBlack);
      Line(pic, 0, at, edge + 2, at, kBlack);
    }
  }
}

void DrawSolution(TBitmap32& pic, const TBitmap32& strip, const PageGeometry& g, const platform::TFont& font) {
  // Sets the grid against the right edge: W = 404, N = 8, s = 20 gives x0 = 223 and y0 = 223 + 160
  // + 26 = 409. A grid wider than the picture would make x0 negative, which the check refuses.
  int x0 = platform::RangeChecked<std::uint16_t>(g.W - (g.N + 1) * g.s - 1);
  int y0 = platform::RangeChecked<std::uint16_t>(x0 + g.N * g.s + 26);
  font.TextOut(pic, x0, y0 - 20, datafiles::LangTexts[7], kBlack);
  for (int y = 0; y <= g.N; ++y) {
    for (int x = 0; x <= g.N; ++x) {
      int sigma = game::Board.Cells[x][y].Solution;
      int column = sigma < 0 ? 0 : 1;
      int d = std::abs(sigma);
      // The solution is laid out turned by half a turn: cell (0, 0) lands bottom right and (N, N)
      // top left.
      strip.DrawTo(pic, x0 + (g.N - x) * g.s, y0 + (g.N - y) * g.s, Square(column * g.s, (d - 1) * g.s, g.s));
    }
  }
  int last = (g.N + 1) / g.B;
  int side = (g.N + 1) * g.s;
  for (int t = 0; t <= 1; ++t) {
    for (int k = 0; k <= last; ++k) {
      // Lines are two pixels wide. All but the first vertical pair shift one pixel left to
      // straddle the block border: x0 = 223, B = 3, s = 20 gives 282 and 283.
      int vx = k == 0 ? x0 + t : x0 + t + k * g.B * g.s - 1;
      Line(pic, vx, y0 - 1, vx, y0 + side + 1, kBlack);
      int hy = y0 + t - 1 + k * g.B * g.s;
      Line(pic, x0, hy, x0 + side + 1, hy, kBlack);
    }
  }
}

void DrawTexts(TBitmap32& pic, const PageGeometry& g, const platform::TFont& font) {
  // The first row below the board's frame, which ends at W - cs - 1.
  int top = g.W - g.cs;
  font.TextOut(pic, 3, top + 2, "Kelvane", kBlack);
  const std::string& footer = datafiles::LangTexts[PrintFooterLine];
  if (!footer.empty()) font.TextOut(pic, 3, top + 20, footer, kBlack);
  // Level counts from 0, so Level 2 prints as "3 / 6".
  font.TextOut(pic, 3, top + 38, datafiles::LangTexts[0] + platform::IntToStr(game::Level + 1) + " / 6", kBlack);
}

}  // namespace

void RenderPrintPage(bool withSolution, bool withCandidates, bool markEntries, TBitmap32& image) {
  TBitmap32 solution;
  int s = 0;
  if (withSolution) {
    LoadImage32("Graphics\\Numbers\\PrintSlt.K5B", solution, false);
    // The strip has two columns, so half its width is the cell side; above 255 it is refused.
    // Without a solution s stays 0 and the picture is shorter.
    s = platform::RangeChecked<std::uint8_t>(solution.Width() / 2);
  }
  PageGeometry g = Geometry(s);
  TBitmap32 pic(g.W, g.H, kWhite);
  TBitmap32 digits, tiles;
  LoadImage32("Graphics\\Numbers\\Print.K5B", digits, true);
  LoadImage32(g.N == 3 ? "Graphics\\Backs\\Print3.K5B" : "Graphics\\Backs\\Print8.K5B", tiles, false);

  DrawTiles(pic, tiles, g);
  DrawDigits(pic, digits, g, markEntries);
  if (withCandidates) DrawMarks(pic, tiles, g);
  // Comes after tiles, digits and marks because the lines overlap the cells' edges.
  DrawBlockLines(pic, g);

  platform::TFont font(platform::SkinFontFile(), 12);
  DrawTexts(pic, g, font);
  if (withSolution) DrawSolution(pic, solution, g, font);

  TBitmap32 page(PrintPageWidth, PrintPageHeight, kWhite);
  pic.DrawTo(page, (PrintPageWidth - g.W) / 2, (PrintPageHeight - g.H) / 2);
  // Swapped in last, so a failed load leaves the caller's image as it was.
  image.SwapPixels(page);
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;  // Win32's answer to a division by zero
  std::int64_t num = static_cast<std::int64_t>(a) * b;
  bool negative = (num < 0) != (c < 0);
  // Rounds to nearest with halves away from zero, on a 64-bit product: 7 * 1 / 2 gives (14 + 2) /
  // 4 = 4, and -7 gives -4.
  std::int64_t q = (std::llabs(num) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
  return static_cast<int>(negative ? -q : q);
}

platform::TSize FittedPrintSize(int picWidth, int picHeight, int pageWidth, int pageHeight, std::uint8_t scale) {
  double picRatio = static_cast<double>(picWidth) / picHeight;
  double pageRatio = static_cast<double>(pageWidth) / pageHeight;
  int w = 0, h = 0;
  // The relatively wider picture is bound by the page width, any other by its height. 800x1000 on
  // a 1000x1000 page has ratio 0.8 against 1, so it becomes 800x1000, and at scale 50 it is
  // 400x500.
  if (picRatio > pageRatio) {
    w = pageWidth;
    h = MulDiv(picHeight, pageWidth, picWidth);
  } else {
    w = MulDiv(picWidth, pageHeight, picHeight);
    h = pageHeight;
  }
  // lrint rounds an exact half to the even neighbour, as the run-time's Round does.
  return platform::TSize{static_cast<int>(std::lrint(scale * static_cast<double>(w) / 100.0)),
                         static_cast<int>(std::lrint(scale * static_cast<double>(h) / 100.0))};
}

void DrawBitmapStretched(platform::TPrintDocument& canvas, const TRect& dest, const TBitmap32& bitmap) {
  canvas.StretchDraw(TRect{dest.Left, dest.Top, dest.Left + dest.Width(), dest.Top + dest.Height()}, bitmap);
}

void PrintBoard(bool withSolution, bool withCandidates, bool markEntries, std::uint8_t scale, TBitmap32& image) {
  // Rendered before the print document exists, so a picture that fails to load raises without one
  // being created.
  RenderPrintPage(withSolution, withCandidates, markEntries, image);
  platform::TPrintDocument doc(platform::Printer(), "Kelvane");
  platform::TSize size = FittedPrintSize(image.Width(), image.Height(), doc.PageWidth(), doc.PageHeight(), scale);
  DrawBitmapStretched(doc, TRect{0, 0, size.Width, size.Height}, image);
  doc.EndDoc();
  // Leaves DATAS as the current folder after printing; an exception further up skips this.
  platform::SetCurrentFolder(platform::ProgramFolder() / "DATAS");
}

// Empty because no variables here outlive a call.
void ResetPrintPageState() {}

}  // namespace graphics
