// The print strips: tiles with pencil-mark squares for both board sizes, the
// board digits (entered, flagged, clue) and the small solution digits, which
// are stored turned by 180 degrees as they appear on the sheet.
#include <cmath>
#include <string>

#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/art_sets.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/canvas.h"

namespace kelvane_data::art {

namespace {

// The solution's cell size on paper.
constexpr int kSolutionCell = 20;

std::string Digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

// Fitting the "8" once gives all digits of a strip the same font size; fitting each digit by
// itself would make them uneven.
FontFace Sized(const char* family, bool bold, int inkHeight, int maxWidth) {
  return Fit(FontFace{FontFile(family, bold), 48}, "8", maxWidth, inkHeight);
}

Canvas PrintTile(int shade) {
  Canvas t(kCell, kCell);
  t.Fill(Hex(0x9a9a9a));
  // The inset of one pixel leaves the grey fill showing as a border, so two tiles side by side
  // have a 2-pixel line between them.
  t.Paint(Mask(kCell - 2, kCell - 2, 1), 1, 1, shade == 0 ? Hex(0xffffff) : Hex(0xe6e6e6));
  return t;
}

// Tiles in the first row, under each its pencil-mark squares with small digits.
Canvas PrintTiles(int grid) {
  // 20 pixels for grid 3 and 30 for grid 2; the grid must divide the cell evenly for the squares
  // to tile it.
  const int square = kCell / grid;
  Canvas c(kAtlasW, 2 * kCell);
  const FontFace face = Sized("DejaVu Sans", false, grid == 3 ? 9 : 13, square - 4);
  for (int t = 0; t < 2; ++t) {
    c.Draw(PrintTile(t), t * kCell, 0);
    c.Draw(PrintTile(t), t * kCell, kCell);
    for (int k = 1; k <= grid * grid; ++k) {
      // Marks run row by row: with grid 3, k = 6 gives i = 2, j = 1, so its square starts 40
      // pixels right and 20 down.
      const int i = (k - 1) % grid, j = (k - 1) / grid;
      c.Paint(TextCentered(square, square, face, Digit(k), square / 2.0f, square / 2.0f), t * kCell + i * square,
              kCell + j * square, Hex(0x202020));
    }
  }
  return c;
}

// Entered and flagged digits share font and ink colour, so on paper the ring alone tells them
// apart.
Canvas PrintDigits() {
  Canvas c(3 * kCell, 9 * kCell);
  const FontFace entry = Sized("DejaVu Sans", false, 30, 40);
  const FontFace clue = Sized("DejaVu Sans", true, 32, 42);
  const float mid = kCell / 2.0f;
  for (int d = 1; d <= 9; ++d) {
    const int y = (d - 1) * kCell;
    c.Paint(TextCentered(kCell, kCell, entry, Digit(d), mid, mid), 0, y, Hex(0x454545));
    // The absolute distance to the circle less 1.2 is negative on both sides of the line, which
    // makes a ring 2.4 pixels thick.
    Mask ring =
        FromSdf(kCell, kCell, [&](float x, float yy) { return std::fabs(SdfCircle(x, yy, mid, mid, 23)) - 1.2f; });
    c.Paint(ring, kCell, y, Hex(0x303030));
    c.Paint(TextCentered(kCell, kCell, entry, Digit(d), mid, mid), kCell, y, Hex(0x454545));
    c.Paint(TextCentered(kCell, kCell, clue, Digit(d), mid, mid), 2 * kCell, y, Hex(0x000000));
  }
  return c;
}

Canvas SolutionDigits() {
  Canvas c(2 * kSolutionCell, 9 * kSolutionCell);
  c.Fill(Hex(0xffffff));
  const FontFace clue = Sized("DejaVu Sans", true, 12, 14);
  const FontFace filled = Sized("DejaVu Sans", false, 12, 14);
  const float mid = kSolutionCell / 2.0f;
  for (int d = 1; d <= 9; ++d) {
    for (int column = 0; column < 2; ++column) {
      Canvas glyph(kSolutionCell, kSolutionCell);
      glyph.Fill(Hex(0xffffff));
      glyph.Paint(TextCentered(kSolutionCell, kSolutionCell, column == 0 ? clue : filled, Digit(d), mid, mid), 0, 0,
                  column == 0 ? Hex(0x000000) : Hex(0x505050));
      // Each glyph is turned within its own cell. Turning the finished strip instead would also
      // swap the columns and put the 9 at the top.
      c.Draw(glyph.Rotated180(), column * kSolutionCell, (d - 1) * kSolutionCell);
    }
  }
  return c;
}

}  // namespace

// The jobs keep a reference to the writer, which must outlive them. Only the board digits leave
// part of their canvas unpainted, hence the masked bitmap.
Jobs PrintFileJobs(DataWriter& writer) {
  return {
      [&writer] { AddBmp(writer, "Graphics\\Backs\\Print8.K5B", PrintTiles(3)); },
      [&writer] { AddBmp(writer, "Graphics\\Backs\\Print3.K5B", PrintTiles(2)); },
      [&writer] { AddMaskedBmp(writer, "Graphics\\Numbers\\Print.K5B", PrintDigits()); },
      [&writer] { AddBmp(writer, "Graphics\\Numbers\\PrintSlt.K5B", SolutionDigits()); },
  };
}

}  // namespace kelvane_data::art
