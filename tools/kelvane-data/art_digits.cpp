// The digit sets: big digits (entered, flagged, clue), the small digits of the
// pencil marks and the picker laid out on the cell atlas's grid, the option
// preview and the list file. Digits are rendered from installed fonts.
#include <cmath>
#include <string>

#include "platform/scenesize.h"
#include "tools/kelvane-data/art_checks.h"
#include "tools/kelvane-data/art_layout.h"
#include "tools/kelvane-data/art_sets.h"
#include "tools/kelvane-data/builder.h"
#include "tools/kelvane-data/canvas.h"

namespace kelvane_data::art {

namespace {

struct Face {
  const char* family;
  bool bold;
};

struct DigitStyle {
  std::string name;
  Face clueFace, entryFace, pencilFace, pickerFace;
  int clueHeight, entryHeight;  // ink height of the big digits in pixels
  Rgb clue, entry, flagged, pencil, picker;
};

std::string Digit(int d) { return std::string(1, static_cast<char>('0' + d)); }

// The size whose digit "8" (a full-height digit) has the wanted ink height.
FontFace SizedFace(const Face& face, int inkHeight, int maxWidth) {
  return Fit(FontFace{FontFile(face.family, face.bold), 60}, "8", maxWidth, inkHeight);
}

Canvas BigDigit(int d, int column, const DigitStyle& s, const FontFace& clueFace, const FontFace& entryFace) {
  Canvas c(kCell, kCell);
  const float centre = kCell / 2.0f;
  if (column == 2) {
    Mask ink = TextCentered(kCell, kCell, clueFace, Digit(d), centre, centre);
    // A soft shadow lifts the printed clues off the tile.
    c.Paint(Blur(ink.Shifted(1, 2), 3), 0, 0, Hex(0x000000), 0.3f);
    c.Paint(ink, 0, 0, s.clue);
    return c;
  }
  Mask ink = TextCentered(kCell, kCell, entryFace, Digit(d), centre, centre);
  if (column == 1) {
    Mask ring =
        FromSdf(kCell, kCell, [&](float x, float y) { return std::fabs(SdfCircle(x, y, centre, centre, 23)) - 1.3f; });
    c.Paint(Blur(ring, 4), 0, 0, s.flagged, 0.35f);
    c.Paint(ring, 0, 0, s.flagged, 0.7f);
    c.Paint(ink, 0, 0, s.flagged);
    return c;
  }
  c.Paint(ink, 0, 0, s.entry);
  return c;
}

Canvas BigDigits(const DigitStyle& s) {
  Canvas c(3 * kCell, 9 * kCell);
  const FontFace clueFace = SizedFace(s.clueFace, s.clueHeight, 44);
  const FontFace entryFace = SizedFace(s.entryFace, s.entryHeight, 44);
  for (int d = 1; d <= 9; ++d)
    for (int column = 0; column < 3; ++column)
      c.Draw(BigDigit(d, column, s, clueFace, entryFace), column * kCell, (d - 1) * kCell);
  return c;
}

// Small digits on the 9x9 cell atlas's grid: pencil marks in bands 1 to 4
// (unmarked ones faint, brighter under the pointer), picker digits in the four
// picker blocks, transparent everywhere else.
Canvas SmallDigits(const DigitStyle& s) {
  Canvas c(kAtlasW, kAtlasH);
  const int square = kCell / 3;
  const FontFace pencil = SizedFace(s.pencilFace, 12, square - 6);
  const FontFace picker = SizedFace(s.pickerFace, 20, kPickerTile9 - 16);
  const float bandAlpha[5] = {0, 1.0f, 0.3f, 1.0f, 0.8f};
  for (int k = 1; k <= 9; ++k) {
    const int i = (k - 1) % 3, j = (k - 1) / 3;
    Mask small = TextCentered(square, square, pencil, Digit(k), square / 2.0f, square / 2.0f);
    for (int band = 1; band <= 4; ++band)
      for (int t = 0; t < 2; ++t)
        c.Paint(small, t * kCell + i * square, band * kCell + j * square, s.pencil, bandAlpha[band]);
    Mask big = TextCentered(kPickerTile9, kPickerTile9, picker, Digit(k), kPickerTile9 / 2.0f, kPickerTile9 / 2.0f);
    for (int block : {0, 3, 6, 9}) c.Paint(big, i * kPickerTile9, 5 * kCell + (block + j) * kPickerTile9, s.picker);
  }
  return c;
}

// The sample game's digits on a transparent quarter-size scene.
Canvas DigitPreview(const Canvas& digits) {
  Canvas scene(platform::SceneWidth, platform::SceneHeight);
  const auto& board = SampleBoard();
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) {
      const SampleCell& cell = board[row * 9 + col];
      if (cell.value == 0) continue;
      const int column = cell.value < 0 ? 1 : (cell.given ? 2 : 0);
      const int d = std::abs(cell.value);
      scene.Draw(digits.Crop(column * kCell, (d - 1) * kCell, kCell, kCell), kBoardX + col * kCell,
                 kBoardY + row * kCell);
    }
  return scene.Reduced(kPreviewFactor);
}

void BuildDigitSet(DataWriter& writer, const DigitStyle& s) {
  const std::string dir = "Graphics\\Numbers\\" + s.name;
  const Canvas digits = BigDigits(s);
  AddMaskedBmp(writer, dir + ".K5B", digits);
  AddMaskedBmp(writer, dir + "T.K5B", SmallDigits(s));
  const Canvas preview = DigitPreview(digits);
  CheckPreviewSize(dir + "P.K5B", preview.W(), preview.H());
  AddMaskedBmp(writer, dir + "P.K5B", preview);
  writer.AddText(dir + ".fnt", {s.name});
}

DigitStyle BigStyle() {
  DigitStyle s;
  s.name = "BIG";
  s.clueFace = {"DejaVu Sans", true};
  s.entryFace = {"DejaVu Sans", false};
  s.pencilFace = {"DejaVu Sans", true};
  s.pickerFace = {"DejaVu Sans", true};
  s.clueHeight = 36;
  s.entryHeight = 34;
  s.clue = Hex(0x20242e);
  s.entry = Hex(0x1f5fcf);
  s.flagged = Hex(0xd42f3a);
  s.pencil = Hex(0x4d5a70);
  s.picker = Hex(0x1b3f8f);
  return s;
}

DigitStyle ScriptStyle() {
  DigitStyle s;
  s.name = "Script";
  s.clueFace = {"C059", true};
  s.entryFace = {"Z003", false};
  s.pencilFace = {"C059", false};
  s.pickerFace = {"C059", true};
  s.clueHeight = 34;
  s.entryHeight = 38;
  s.clue = Hex(0x2a2018);
  s.entry = Hex(0x1c3d94);
  s.flagged = Hex(0xb8231c);
  s.pencil = Hex(0x5b4e42);
  s.picker = Hex(0x2a2018);
  return s;
}

}  // namespace

Jobs DigitSetJobs(DataWriter& writer) {
  Jobs jobs;
  for (auto style : {BigStyle, ScriptStyle}) {
    jobs.push_back([&writer, style] { BuildDigitSet(writer, style()); });
  }
  return jobs;
}

}  // namespace kelvane_data::art
