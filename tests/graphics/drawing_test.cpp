// The board on the scene, checked pixel by pixel against colour-coded atlases:
// which atlas region lands where for clues, entries, duplicates, pencil marks,
// the candidate grid and the picker with its erasing.
#include "graphics/drawing.h"

#include <gtest/gtest.h>

#include "datafiles/globals.h"
#include "game/board.h"
#include "game/seams.h"
#include "game/state.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "platform/errors.h"
#include "shell/programstate.h"
#include "tests/graphics/fixture.h"
#include "tests/support/test_seams.h"

using namespace graphics;
using fixture::C;
using fixture::RegionIs;
using platform::MakeRect;
using platform::TRect;

namespace {

// The scene is filled with this colour before drawing, so a pixel that still has it was not
// painted.
constexpr std::uint32_t kUntouched = C(1, 2, 3);

class BoardDrawing : public ::testing::Test {
 protected:
  // The seams are wired quietly, so changes to the game state in a test don't draw by themselves;
  // each test calls the drawing routine it checks. The scene is cleared last, once SetupScene has
  // created the bitmap.
  void SetUp() override {
    shell::ResetProgramState();
    testing_support::WireQuietly(game::GameSeams);
    SetupScene();
    Scene.Bitmap.Clear(kUntouched);
  }
  void TearDown() override {
    shell::ResetProgramState();
    testing_support::Unwire(game::GameSeams);
  }

  // Rectangles here are half open: right and bottom are the first pixels outside. Cells are 12
  // pixels wide, so neighbours share an edge value but no pixel.
  static TRect CellRect(int x, int y) {
    const int l = fixture::OriginX + x * fixture::Cs, t = fixture::OriginY + y * fixture::Cs;
    return MakeRect(l, t, l + fixture::Cs, t + fixture::Cs);
  }
  // The square of digit k in cell (x, y), with p its side and g the grid side.
  static TRect MarkRect(int x, int y, int k, int g = 3) {
    // Digits fill the grid row by row. With g = 3 a square is 4 pixels wide, and digit 6 gives i =
    // 2, j = 1, which is x 8 to 12 and y 4 to 8 inside the cell.
    const int p = fixture::Cs / g, i = (k - 1) % g, j = (k - 1) / g;
    const TRect cell = CellRect(x, y);
    return MakeRect(cell.Left + i * p, cell.Top + j * p, cell.Left + (i + 1) * p, cell.Top + (j + 1) * p);
  }
  // The middle of a cell, where the fixture's big digits are opaque.
  static TRect DigitRect(int x, int y) {
    const TRect cell = CellRect(x, y);
    return MakeRect(cell.Left + 3, cell.Top + 3, cell.Left + 9, cell.Top + 9);
  }
};

}  // namespace

// Drawing must do nothing, rather than throw, while the skin bitmaps have no content. The final
// check covers the whole scene, so a stray fill would be found as well.
TEST_F(BoardDrawing, BeforeAnySetIsLoadedNothingIsDrawnAndNothingFails) {
  // Before InitBoard, after it (empty bitmaps), and through the game core's seam.
  EXPECT_NO_THROW(DrawCells(0, 0, 0, 0));
  EXPECT_NO_THROW(RedrawScene());
  // From here the game core's drawing calls reach the real routines, so ClearBoard below exercises
  // them through the seam.
  testing_support::WireRealDrawing();
  game::InitBoard();
  EXPECT_NO_THROW(game::ClearBoard());
  game::CellAt(4, 4).Value = 5;
  EXPECT_NO_THROW(DrawCells(0, 0, 8, 8));
  EXPECT_NO_THROW(RedrawScene());
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(0, 0, 800, 600), kUntouched));
}

// The sign of the value is tested before the clue flag: negative picks column 1 even on a clue,
// otherwise a clue takes column 2 and an entry column 0. Expected colours are C(60 + column,
// digit, 0).
TEST_F(BoardDrawing, CellShowsItsTileAndTheDigitColumnOfItsState) {
  fixture::InstallSkins();
  struct {
    std::int8_t value;
    std::uint8_t given;
    std::uint32_t digit;  // expected colour in the middle; 0 = the tile shows
  } cases[] = {
      {0, 0, 0},             // empty
      {5, 0, C(60, 5, 0)},   // entry: column 0
      {5, 1, C(62, 5, 0)},   // clue: column 2
      {-5, 0, C(61, 5, 0)},  // flagged duplicate: column 1
      {-7, 1, C(61, 7, 0)},  // flagged even on a clue
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << int{c.value} << " given " << int{c.given});
    game::TCell& cell = game::CellAt(2, 3);
    cell = game::TCell{};
    cell.Shade = 1;
    cell.Value = c.value;
    cell.Given = c.given;
    // Square 5 covers pixels 4 to 8 of the cell, inside the digit's 3 to 9, so a mark painted over
    // a digit would spoil the check below.
    cell.Marks[5] = 1;  // marks show only on an empty cell
    DrawCells(2, 3, 2, 3);
    const TRect r = CellRect(2, 3);
    // The digit mask is transparent in the outer three pixels, so the corner shows the tile, here
    // with shade 1.
    EXPECT_EQ(Scene.Bitmap.Pixel(r.Left, r.Top), C(10, 1, 0));  // the tile around the digit
    if (c.digit != 0) {
      EXPECT_TRUE(RegionIs(Scene.Bitmap, DigitRect(2, 3), c.digit));
    } else {
      EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(2, 3, 5), C(21, 1, 5)));
    }
  }
}

// Unmarked squares must show the plain tile, unlike in the candidate grid, where they have a
// picture of their own.
TEST_F(BoardDrawing, PencilMarksShowOnlyTheMarkedSquares) {
  fixture::InstallSkins();
  game::TCell& cell = game::CellAt(0, 8);
  cell.Marks[1] = cell.Marks[6] = cell.Marks[9] = 1;
  DrawCells(0, 8, 0, 8);
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    const bool marked = k == 1 || k == 6 || k == 9;
    EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(0, 8, k), marked ? C(21, 0, k) : C(10, 0, 0)));
  }
}

TEST_F(BoardDrawing, EmptyRangeAndOffBoardIndices) {
  fixture::InstallSkins();
  // The first column lies after the last, so the range is empty although its rows are valid. That
  // is no error, while an index outside 0 to 8 throws.
  DrawCells(3, 0, 2, 8);
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(0, 0, 800, 600), kUntouched));
  EXPECT_THROW(DrawCells(0, 0, 9, 0), platform::ERangeError);
  EXPECT_THROW(DrawCells(-1, 0, 0, 0), platform::ERangeError);
}

TEST_F(BoardDrawing, CandidateGridLightsTheHoveredSquare) {
  fixture::InstallSkins();
  game::TBoard& b = game::Board;
  b.CursorX = 4;
  b.CursorY = 4;
  game::CellAt(4, 4).Marks[2] = 1;
  game::CellAt(4, 4).Marks[7] = 1;
  // 0 means that no digit is hovered; 2 is a marked digit and 3 an unmarked one, so all four
  // states of a square occur.
  for (int hovered : {0, 2, 3}) {
    SCOPED_TRACE(hovered);
    b.CursorDigit = static_cast<std::int8_t>(hovered);
    DrawCellCandidates();
    for (int k = 1; k <= 9; ++k) {
      const bool marked = k == 2 || k == 7;
      // State 1 is marked, 2 unmarked, and hovering adds 2. With digit 3 hovered and unmarked the
      // state is 4, so the colour is C(24, 0, 3).
      const int state = (marked ? 1 : 2) + (k == hovered ? 2 : 0);
      EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(4, 4, k), C(20 + state, 0, k))) << "digit " << k;
    }
  }
  // A filled cell shows no candidates.
  Scene.Bitmap.Clear(kUntouched);
  game::CellAt(4, 4).Value = 3;
  DrawCellCandidates();
  EXPECT_TRUE(RegionIs(Scene.Bitmap, CellRect(4, 4), kUntouched));
}

// Two squares per side make each candidate 6 pixels wide. Digit 4 is both hovered and unmarked, so
// it takes state 2 + 2 = 4.
TEST_F(BoardDrawing, FourByFourBoardUsesTwoByTwoGrids) {
  fixture::InstallSkins(3);
  game::TBoard& b = game::Board;
  b.CursorX = 1;
  b.CursorY = 2;
  b.CursorDigit = 4;
  game::CellAt(1, 2).Marks[3] = 1;
  DrawCellCandidates();
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(1, 2, 1, 2), C(22, 0, 1)));
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(1, 2, 3, 2), C(21, 0, 3)));
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MarkRect(1, 2, 4, 2), C(24, 0, 4)));

  // Picker tiles of side 12 in blocks 0, 2, 4, 6.
  b.PickerInput = true;
  DrawPicker();
  // The tile grid is 24 pixels wide and centred on a 12-pixel cell, so it starts (24 - 12) / 2 = 6
  // pixels before the cell on both axes.
  const int gx = fixture::OriginX + 1 * fixture::Cs - 6, gy = fixture::OriginY + 2 * fixture::Cs - 6;
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx, gy, gx + 12, gy + 12), C(42, 1, 0)));            // unmarked
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx, gy + 12, gx + 12, gy + 24), C(40, 3, 0)));       // marked
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx + 12, gy + 12, gx + 24, gy + 24), C(46, 4, 0)));  // hovered
}

TEST_F(BoardDrawing, PickerDrawsFrameAndTilesAroundTheCursorCell) {
  fixture::InstallSkins();
  game::TBoard& b = game::Board;
  b.PickerInput = true;
  b.CursorX = 4;
  b.CursorY = 5;
  b.CursorDigit = 5;
  game::CellAt(4, 5).Marks[5] = 1;
  game::CellAt(4, 5).Marks[9] = 1;
  DrawPicker();
  const int p = 8;
  const int gx = fixture::OriginX + 4 * fixture::Cs - 6, gy = fixture::OriginY + 5 * fixture::Cs - 6;
  for (int k = 1; k <= 9; ++k) {
    const int i = (k - 1) % 3, j = (k - 1) / 3;
    // A block is three atlas rows high on this board. Marked starts at 0, unmarked at 3, and
    // hovering adds 6: digit 5 takes block 6, digit 9 block 0 and the others block 3.
    const int block = (k == 5 || k == 9 ? 0 : 3) + (k == 5 ? 6 : 0);
    EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx + i * p, gy + j * p, gx + (i + 1) * p, gy + (j + 1) * p),
                         C(40 + block, k, 0)))
        << "digit " << k;
  }
  // The frame shows around the tile grid, a further offset left and up.
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx - 2, gy - 3, gx + 26, gy), C(140, 0, 0)));
  EXPECT_TRUE(RegionIs(Scene.Bitmap, MakeRect(gx - 2, gy, gx, gy + 24), C(140, 0, 0)));
}

// The picker is larger than the cell and can stick out over the board's edge, so erasing it takes
// both the neighbouring cells and a piece of backdrop. In the last column the frame runs from 8
// pixels left of the cell to 20 right of its left edge, 8 beyond the board; a strip one cell wide
// covers that. In the last row it is 30 - 9 - 12 = 9 pixels, again less than a cell.
TEST_F(BoardDrawing, ClosingThePickerRestoresCellsAndTheStripsBeyondTheBoard) {
  fixture::InstallSkins();
  game::TBoard& b = game::Board;
  b.PickerInput = true;
  const int boardRight = fixture::OriginX + 9 * fixture::Cs, boardBottom = fixture::OriginY + 9 * fixture::Cs;
  struct {
    int cx, cy;
    TRect strip;  // a backdrop strip the erase must restore (empty: none)
  } cases[] = {
      {0, 4, MakeRect(0, 40 + 48 - 9, 30, 40 + 48 - 9 + 30)},                          // first column: from x 0
      {4, 0, MakeRect(30 + 48 - 8, 0, 30 + 48 - 8 + 28, 40)},                          // first row: from y 0
      {8, 4, MakeRect(boardRight, 40 + 48 - 9, boardRight + 12, 40 + 48 - 9 + 30)},    // last column: one cell
      {4, 8, MakeRect(30 + 48 - 8, boardBottom, 30 + 48 - 8 + 28, boardBottom + 12)},  // last row: one cell
      {4, 4, TRect{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.cx << "," << c.cy);
    b.CursorX = static_cast<std::int8_t>(c.cx);
    b.CursorY = static_cast<std::int8_t>(c.cy);
    DrawPicker();
    // Wiping the scene between the two calls means that the pixels checked below can only come
    // from ClearPickerArea.
    Scene.Bitmap.Clear(kUntouched);
    ClearPickerArea();
    // The cells around the cursor are clamped to the board, so a corner has four of them and an
    // inner cell nine.
    for (int y = std::max(c.cy - 1, 0); y <= std::min(c.cy + 1, 8); ++y) {
      for (int x = std::max(c.cx - 1, 0); x <= std::min(c.cx + 1, 8); ++x) {
        const TRect r = CellRect(x, y);
        EXPECT_EQ(Scene.Bitmap.Pixel(r.Left, r.Top), C(10, game::CellAt(x, y).Shade, 0));
      }
    }
    for (int y = c.strip.Top; y < c.strip.Bottom; ++y) {
      // ASSERT stops at the first wrong pixel instead of reporting hundreds.
      for (int x = c.strip.Left; x < c.strip.Right; ++x) ASSERT_EQ(Scene.Bitmap.Pixel(x, y), fixture::BackColor(x, y));
    }
  }
}

// With the board at the scene's origin the tiles start at (-6, -6) and the frame at (-8, -9). Tile
// 1 spans -6 to 2, so scene pixel (0, 0) is its inner pixel (6, 6). The digit is neither marked
// nor hovered, which gives block 3 and colour 43.
TEST_F(BoardDrawing, PickerInTheCornerOfASceneEdgeBoardIsClipped) {
  fixture::InstallSkins();
  game::TBoard& b = game::Board;
  b.OriginX = 0;
  b.OriginY = 0;
  b.CursorX = 0;
  b.CursorY = 0;
  EXPECT_NO_THROW(DrawPicker());                     // the frame starts left of and above the scene
  EXPECT_EQ(Scene.Bitmap.Pixel(0, 0), C(43, 1, 0));  // the inside part of tile 1 at the corner
  EXPECT_NO_THROW(ClearPickerArea());
  EXPECT_EQ(Scene.Bitmap.Pixel(0, 0), C(10, game::CellAt(0, 0).Shade, 0));
}

// The backdrop is copied to the position it is read from, so one pair of coordinates serves source
// and target. Parts outside the scene are dropped on all four sides.
TEST_F(BoardDrawing, RestoreBackCopiesTheSameRectangleAndClipsAtTheEdges) {
  fixture::InstallSkins();
  RestoreBack(100, 200, 110, 205);
  for (int y = 200; y < 205; ++y) {
    for (int x = 100; x < 110; ++x) ASSERT_EQ(Scene.Bitmap.Pixel(x, y), fixture::BackColor(x, y));
  }
  EXPECT_EQ(Scene.Bitmap.Pixel(99, 200), kUntouched);
  EXPECT_NO_THROW(RestoreBack(-20, -20, 5, 5));
  EXPECT_NO_THROW(RestoreBack(790, 590, 900, 700));
  EXPECT_EQ(Scene.Bitmap.Pixel(799, 599), fixture::BackColor(799, 599));
}

TEST_F(BoardDrawing, RedrawSceneDrawsBackdropCellsClockButtonsAndLevel) {
  fixture::InstallSkins();
  game::ClearBoard();  // shades the boxes
  game::CellAt(8, 8).Value = 9;
  game::CellAt(8, 8).Given = 1;
  game::Level = 2;
  // 3723 seconds are 1 * 3600 + 2 * 60 + 3. The check below looks six pixels into the clock, past
  // the leading 0, and so expects the glyph 1.
  game::PlayTimeMs = 3723000;  // 01:02:03
  // Buttons are numbered from 1.
  for (int i = 1; i <= 3; ++i) SceneButtonDirty[i] = true;
  RedrawScene();
  EXPECT_EQ(Scene.Bitmap.Pixel(5, 5), fixture::BackColor(5, 5));
  EXPECT_EQ(Scene.Bitmap.Pixel(CellRect(0, 0).Left, CellRect(0, 0).Top), C(10, 1, 0));
  EXPECT_EQ(Scene.Bitmap.Pixel(CellRect(3, 0).Left, CellRect(3, 0).Top), C(10, 0, 0));
  EXPECT_TRUE(RegionIs(Scene.Bitmap, DigitRect(8, 8), C(62, 9, 0)));
  EXPECT_EQ(Scene.Bitmap.Pixel(fixture::ClockX + 6, fixture::ClockY), fixture::GlyphColor(1));
  EXPECT_EQ(Scene.Bitmap.Pixel(fixture::LevelX, fixture::LevelY), fixture::LevelColor(2));
  EXPECT_EQ(Scene.Bitmap.Pixel(fixture::ButtonX, fixture::ButtonY[3]), fixture::ButtonColor(3, 0));
}

TEST_F(BoardDrawing, ChangedRectanglesAreNotedForThePresent) {
  fixture::InstallSkins();
  // Taking the changes also empties the list, so this call discards whatever the set-up noted and
  // the next one sees only the single cell.
  TakeSceneChanges();
  DrawCells(1, 1, 1, 1);
  auto changes = TakeSceneChanges();
  ASSERT_FALSE(changes.empty());
  for (const TRect& r : changes) {
    EXPECT_GE(r.Left, CellRect(1, 1).Left);
    EXPECT_LE(r.Right, CellRect(1, 1).Right);
  }
  EXPECT_TRUE(TakeSceneChanges().empty());
  // A frame with many rectangles is presented as their bounding box.
  for (int x = 0; x <= 8; ++x) {
    // Draws the 81 cells one at a time, far more rectangles than the 32 that may be handed over.
    // Their union must still be exactly the board, 9 * 12 = 108 pixels each way.
    for (int y = 0; y <= 8; ++y) DrawCells(x, y, x, y);
  }
  changes = TakeSceneChanges();
  EXPECT_LE(changes.size(), 32u);
  TRect all = changes.front();
  for (const TRect& r : changes) {
    all = all.Union(r);
  }
  EXPECT_EQ(all, MakeRect(fixture::OriginX, fixture::OriginY, fixture::OriginX + 108, fixture::OriginY + 108));
}
