/*
 * Builds small artificial skins whose colours encode which region, state and digit a pixel was
 * taken from, so that a test can tell from the scene alone what was drawn. The pictures and the
 * coordinate lines are made from the same constants and have to agree with each other. They reach
 * the program in two ways: InstallSkins puts them straight into the graphics and board globals,
 * while WriteSetFiles encodes them to disk for tests that go through the loaders. The comparison
 * helpers at the end report the first pixel or channel that is off.
 */
#include "tests/graphics/fixture.h"

#include <filesystem>

#include "datafiles/encrypt.h"
#include "game/board.h"
#include "graphics/skins.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "platform/jpeg.h"
#include "tests/support/test_support.h"

namespace fixture {

using platform::TBitmap32;

namespace {

// Takes a size, whereas MakeRect wants the right and bottom edges, which lie just outside the
// area.
void Fill(TBitmap32& b, int x, int y, int w, int h, std::uint32_t c) {
  b.FillRect(platform::MakeRect(x, y, x + w, y + h), c);
}

}  // namespace

// The colour depends on the position, so a piece copied from the wrong offset is noticed.
TBitmap32 Backdrop() {
  TBitmap32 b(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) b.SetPixel(x, y, BackColor(x, y));
  }
  return b;
}

// Glyphs lie in the row at y 0 with the colon at x 60, buttons start at y 20, level pictures at 50
// and help icons at 70. CrdLines and InstallSkins repeat these offsets, so a change here must be
// made there too. The variant only alters the filler colour between the regions, enough to tell
// two atlases apart.
TBitmap32 HudAtlas(int variant) {
  TBitmap32 b(80, 90, C(99, 99, 99 + variant));
  for (int g = 0; g <= 9; ++g) Fill(b, GlyphW * g, 0, GlyphW, GlyphH, GlyphColor(g));
  Fill(b, 60, 0, ColonW, GlyphH, GlyphColor(10));
  for (int i = 1; i <= 3; ++i) {
    for (int c = 0; c <= 2; ++c) Fill(b, c * ButtonW, 20 + (i - 1) * ButtonH, ButtonW, ButtonH, ButtonColor(i, c));
  }
  for (int l = 0; l < 6; ++l) Fill(b, l * LevelSide, 50, LevelSide, LevelSide, LevelColor(l));
  for (int h = 0; h <= 1; ++h) Fill(b, 10 * h, 70, HelpSide, HelpSide, HelpColor(h));
  return b;
}

// From top to bottom: one row with the two tile shades, four rows of candidate grids for states 1
// to 4, then four picker blocks of g tile rows. At width 24 a 9 by 9 board has cells of 12,
// candidates of 4 and picker tiles of 8, so the height is 60 + 4 * 3 * 8 = 156. A 4 by 4 board has
// picker tiles of 12 and gets 60 + 4 * 2 * 12, the same height.
TBitmap32 CellAtlas(int maxIndex, int width) {
  const int g = maxIndex == 3 ? 2 : 3;
  const int cs = width / 2, p = cs / g, tile = maxIndex == 3 ? width / 2 : width / 3;
  TBitmap32 b(width, 5 * cs + 4 * g * tile, C(0, 0, 0));
  for (int t = 0; t <= 1; ++t) {
    Fill(b, t * cs, 0, cs, cs, C(10, t, 0));
    for (int r = 1; r <= 4; ++r) {
      for (int j = 0; j < g; ++j) {
        for (int i = 0; i < g; ++i) Fill(b, t * cs + i * p, r * cs + j * p, p, p, C(20 + r, t, j * g + i + 1));
      }
    }
  }
  // s is the first tile row of a block and goes into the colour: 40, 43, 46, 49 with g = 3, but
  // 40, 42, 44, 46 with g = 2.
  for (int s = 0; s < 4 * g; s += g) {
    for (int j = 0; j < g; ++j) {
      for (int i = 0; i < g; ++i) Fill(b, i * tile, 5 * cs + (s + j) * tile, tile, tile, C(40 + s, j * g + i + 1, 0));
    }
  }
  return b;
}

// Columns are entry, duplicate and clue; row d - 1 holds digit d.
TBitmap32 BigDigits() {
  TBitmap32 b(3 * Cs, 9 * Cs);
  for (int d = 1; d <= 9; ++d) {
    for (int c = 0; c <= 2; ++c) Fill(b, c * Cs, (d - 1) * Cs, Cs, Cs, C(60 + c, d, 0));
  }
  return b;
}

TBitmap32 BigDigitsMask() {
  // Opaque in the middle of each square, so the tile shows around a digit.
  TBitmap32 b(3 * Cs, 9 * Cs, C(0, 0, 0));
  // A 6 by 6 patch in a 12-pixel square leaves a border of 3.
  for (int d = 1; d <= 9; ++d) {
    for (int c = 0; c <= 2; ++c) Fill(b, c * Cs + 3, (d - 1) * Cs + 3, 6, 6, C(255, 255, 255));
  }
  return b;
}

TBitmap32 PickerFrame() { return TBitmap32(PickerW, PickerH, C(140, 0, 0)); }

// The last two colour components are the pixel's own coordinates, which shows any shift in the
// copied part.
TBitmap32 Solved() {
  TBitmap32 b(SolvedW, SolvedH);
  for (int y = 0; y < SolvedH; ++y) {
    for (int x = 0; x < SolvedW; ++x) b.SetPixel(x, y, C(150, x, y));
  }
  return b;
}

TBitmap32 White(int w, int h) { return TBitmap32(w, h, C(255, 255, 255)); }

std::vector<std::string> CrdLines() {
  std::vector<std::string> l(77, "0");
  l[0] = "clock and glyphs";  // unread lines may hold anything
  l[1] = std::to_string(ClockX);
  l[2] = std::to_string(ClockY);
  l[3] = "";
  for (int g = 0; g <= 10; ++g) {
    l[4 + 4 * g] = std::to_string(g == 10 ? 60 : GlyphW * g);
    l[5 + 4 * g] = "0";
    l[6 + 4 * g] = std::to_string(g == 10 ? ColonW : GlyphW);
    l[7 + 4 * g] = std::to_string(GlyphH);
  }
  l[48] = "help";
  l[49] = std::to_string(HelpX);
  l[50] = std::to_string(HelpY);
  l[51] = "0";
  l[52] = "70";
  l[53] = "10";
  l[54] = "70";
  l[55] = l[56] = std::to_string(HelpSide);
  l[57] = "buttons";
  for (int i = 1; i <= 3; ++i) {
    l[58 + 2 * (i - 1)] = std::to_string(ButtonX);
    l[59 + 2 * (i - 1)] = std::to_string(ButtonY[i]);
  }
  l[64] = "x";
  l[65] = "0";
  l[66] = "20";
  l[67] = std::to_string(ButtonW);
  l[68] = std::to_string(ButtonH);
  l[69] = "level";
  l[70] = std::to_string(LevelX);
  l[71] = std::to_string(LevelY);
  l[72] = "-";
  l[73] = "0";
  l[74] = "50";
  l[75] = l[76] = std::to_string(LevelSide);
  return l;
}

std::vector<std::string> CrbLines() {
  return {"board",  std::to_string(OriginX),    std::to_string(OriginY),
          "picker", std::to_string(PickerOffX), std::to_string(PickerOffY)};
}

std::vector<std::string> SolvedCrdLines() {
  return {"part", std::to_string(SolvedPartX), std::to_string(SolvedPartY), std::to_string(SolvedPartW),
          std::to_string(SolvedPartH)};
}

// Sets up what a loaded set would leave behind, without touching the disk. Use 8 or 3 for
// maxIndex. The cells and the cursor are left alone, so a test sets those itself.
void InstallSkins(int maxIndex) {
  using namespace graphics;
  // Each target owns its new bitmap, and the one it held before is released. Blending is for
  // pictures laid over others, where alpha counts; the backdrop and the atlases replace what is
  // beneath.
  auto make = [](std::unique_ptr<TBitmap32>& target, TBitmap32 b, bool blend) {
    target = std::make_unique<TBitmap32>(std::move(b));
    target->DrawMode = blend ? platform::TDrawMode::dmBlend : platform::TDrawMode::dmOpaque;
  };
  TBitmap32 numbers = BigDigits();
  // Must come before the bitmap is moved into NumbersBmp, because afterwards the local one no
  // longer holds the picture.
  platform::IntensityToAlpha(numbers, BigDigitsMask());
  make(BackBmp, Backdrop(), false);
  make(HudBmp, HudAtlas(), false);
  make(CellsBmp, CellAtlas(maxIndex), false);
  make(NumbersBmp, std::move(numbers), true);
  make(PickerBmp, PickerFrame(), true);
  make(SolvedBmp, Solved(), true);

  THudLayout& l = HudLayout;
  // Starts from a blank layout so that no value of an earlier test stays in a field not set below.
  l = THudLayout{};
  l.ClockX = ClockX;
  l.ClockY = ClockY;
  for (int g = 0; g <= 10; ++g) {
    l.GlyphLeft[g] = static_cast<std::uint8_t>(g == 10 ? 60 : GlyphW * g);
    // The layout holds right edges, whereas the coordinate lines hold widths, so the width is
    // added to the left edge here.
    l.GlyphRight[g] = static_cast<std::uint8_t>(l.GlyphLeft[g] + (g == 10 ? ColonW : GlyphW));
    l.GlyphBottom[g] = GlyphH;
  }
  l.HelpIconX = HelpX;
  l.HelpIconY = HelpY;
  l.HelpIconSrc[0] = {0, 70};
  l.HelpIconSrc[1] = {10, 70};
  l.HelpIconW = l.HelpIconH = HelpSide;
  for (int i = 1; i <= 3; ++i) l.ButtonPos[i] = {ButtonX, static_cast<std::uint16_t>(ButtonY[i])};
  l.ButtonSrcY = 20;
  l.ButtonW = ButtonW;
  l.ButtonH = ButtonH;
  l.LevelX = LevelX;
  l.LevelY = LevelY;
  l.LevelSrcY = 50;
  l.LevelW = l.LevelH = LevelSide;
  l.SolvedSrcX = SolvedPartX;
  l.SolvedSrcY = SolvedPartY;
  l.SolvedSrcW = SolvedPartW;
  l.SolvedSrcH = SolvedPartH;

  game::MaxIndex = static_cast<std::uint8_t>(maxIndex);
  game::TBoard& b = game::Board;
  b.OriginX = OriginX;
  b.OriginY = OriginY;
  b.PickerOffsetX = PickerOffX;
  b.PickerOffsetY = PickerOffY;
  b.CellSize = Cs;
  b.BoardPixels = static_cast<std::uint16_t>(Cs * (maxIndex + 1));
  b.CandidateSize = static_cast<std::uint8_t>(maxIndex == 3 ? Cs / 2 : Cs / 3);
  // Three tiles of 8 or two of 12 both make a picker grid of 24, which is why one frame size
  // serves both boards.
  b.PickerTileSize = static_cast<std::uint8_t>(maxIndex == 3 ? Cs : 2 * Cs / 3);
  b.PickerWidth = PickerW;
  b.PickerHeight = PickerH;
}

void WriteBytesCoded(const std::string& logicalName, std::vector<std::uint8_t> bytes, const std::string& keyName) {
  // The key comes from the file name, so a file is readable only under the name it was encoded
  // for. Passing keyName encodes it for another name than the one it is stored under.
  const std::string key = keyName.empty() ? logicalName : keyName;
  datafiles::CodeBuffer(bytes.data(), bytes.size(), datafiles::CodeEncode,
                        datafiles::FileNameKey(key, datafiles::FileKey));
  testing_support::WriteRaw(logicalName, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

void WritePicture(const std::string& logicalName, const TBitmap32& picture, const std::string& keyName) {
  const char last = logicalName.back();
  // The last letter of the name picks the format: G is written as JPEG, anything else as BMP. The
  // name must not be empty. JPEG loses a little even at quality 100, so such pictures need a
  // comparison with a tolerance.
  const bool jpeg = last == 'G' || last == 'g';
  WriteBytesCoded(logicalName, jpeg ? platform::EncodeJpeg(picture, 100) : platform::WriteBmp(picture), keyName);
}

void WriteSetFiles() {
  using testing_support::WriteCodedLines;
  const std::string backs = "Graphics\\Backs\\", numbers = "Graphics\\Numbers\\";
  WritePicture(backs + "Green.K5G", Backdrop());
  WritePicture(backs + "GreenB.K5G", HudAtlas());
  WriteCodedLines(backs + "Green.crd", CrdLines());
  // Cell atlases exist once per board size, with MaxIndex in the name, while the backdrop and the
  // picker frame are shared.
  for (int n : {3, 8}) {
    WritePicture(backs + "Green" + std::to_string(n) + ".K5B", CellAtlas(n));
    WriteCodedLines(backs + "Green" + std::to_string(n) + ".crb", CrbLines());
  }
  WritePicture(backs + "GreenI.K5B", PickerFrame());
  WritePicture(backs + "GreenIa.K5B", White(PickerW, PickerH));
  WritePicture(backs + "GreenP.K5B", TBitmap32(20, 15, C(5, 6, 7)));

  // The small digits: white, transparent but for two marked spots.
  TBitmap32 smallMask(2 * Cs, 5 * Cs + 12 * 8, C(0, 0, 0));
  smallMask.SetPixel(4, 16, C(255, 255, 255));   // tile 0, marked band, digit 5
  smallMask.SetPixel(12, 24, C(128, 128, 128));  // tile 1, unmarked band, digit 1
  WritePicture(numbers + "BIGT.K5B", White(smallMask.Width(), smallMask.Height()));
  WritePicture(numbers + "BIGTa.K5B", smallMask);
  WritePicture(numbers + "BIG.K5B", BigDigits());
  WritePicture(numbers + "BIGa.K5B", BigDigitsMask());
  TBitmap32 previewMask(20, 15, C(0, 0, 0));
  // Only the left half of the preview digit is visible, so both the digit and what lies under it
  // can be checked.
  previewMask.FillRect(platform::MakeRect(0, 0, 10, 15), C(255, 255, 255));
  WritePicture(numbers + "BIGP.K5B", TBitmap32(20, 15, C(200, 0, 0)));
  WritePicture(numbers + "BIGPa.K5B", previewMask);
  WriteCodedLines(numbers + "BIG.fnt", {"BIG"});

  WritePicture("Graphics\\GS.K5B", Solved());
  WritePicture("Graphics\\GSa.K5B", White(SolvedW, SolvedH));
  WriteCodedLines("Graphics\\GS.CRD", SolvedCrdLines());
}

::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  const int d[3] = {platform::RedOf(actual) - platform::RedOf(expected),
                    platform::GreenOf(actual) - platform::GreenOf(expected),
                    platform::BlueOf(actual) - platform::BlueOf(expected)};
  // The channels are judged one by one and a difference equal to the tolerance still passes.
  for (int v : d) {
    if (v > tolerance || v < -tolerance) {
      return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult RegionIs(const TBitmap32& bmp, const platform::TRect& rect, std::uint32_t color) {
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      // A rectangle that leaves the bitmap is a failure in itself and is caught before Pixel is
      // called. An empty rectangle passes, as no pixel is looked at.
      if (x < 0 || y < 0 || x >= bmp.Width() || y >= bmp.Height()) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the bitmap";
      }
      if (bmp.Pixel(x, y) != color) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << bmp.Pixel(x, y) << ", expected " << color;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace fixture
