/*
 * Paints the board by copying rectangles from the skin bitmaps onto the scene, at positions worked
 * out from Board's origin and cell size. CellsBmp has the tiles in its top row, one column per
 * shade, the pencil-mark squares in the rows below and the picker tiles from the sixth cell row
 * down; NumbersBmp has the digits. What is shown follows from Board, its cursor and MaxIndex at
 * the time of the call. Layers go on from back to front, so backdrop and tiles must come before
 * digits and marks.
 */
#include "graphics/drawing.h"

#include <algorithm>

#include "game/board.h"
#include "game/state.h"
#include "graphics/hud.h"
#include "graphics/scene.h"
#include "graphics/skins.h"

namespace graphics {

namespace {

using platform::TBitmap32;
using platform::TRect;

// Before the first set load the skin bitmaps may not exist yet: draw nothing then.
const TBitmap32& Skin(const std::unique_ptr<TBitmap32>& bmp) {
  // Static, so the returned reference stays valid after the call.
  static const TBitmap32 none;
  return bmp ? *bmp : none;
}

TRect Square(int x, int y, int side) { return TRect{x, y, x + side, y + side}; }

int CellLeft(int x) { return game::Board.OriginX + x * game::Board.CellSize; }
int CellTop(int y) { return game::Board.OriginY + y * game::Board.CellSize; }

// The side of the candidate and picker grids: 2 on a 4x4 board, else 3.
int GridSide() { return game::MaxIndex == 3 ? 2 : 3; }

bool Marked(const game::TCell& cell, int k) { return cell.Marks[static_cast<std::size_t>(k)] != 0; }

// Copies the pencil-mark square of digit k (grid column i, row j) in state r.
void DrawMarkSquare(int x, int y, const game::TCell& cell, int i, int j, int r) {
  const int cs = game::Board.CellSize, p = game::Board.CandidateSize;
  // The shade picks the cell column and r the cell row: shade 2, cell size 60, square size 20, i =
  // 1, j = 2, r = 3 gives (140, 220).
  const int sx = cell.Shade * cs + i * p, sy = r * cs + j * p;
  DrawToScene(Skin(CellsBmp), CellLeft(x) + i * p, CellTop(y) + j * p, Square(sx, sy, p));
}

// The corner of the picker's tile grid: half a cell up and left of the cursor cell.
int PickerGridLeft() { return CellLeft(game::Board.CursorX) - game::Board.CellSize / 2; }
int PickerGridTop() { return CellTop(game::Board.CursorY) - game::Board.CellSize / 2; }

}  // namespace

void SetupScene() { Scene.SetupBitmap(); }

void FreeGraphics() {}

void RestoreBack(int left, int top, int right, int bottom) {
  // BackBmp lines up with the scene, so source and target share their coordinates.
  DrawToScene(Skin(BackBmp), left, top, TRect{left, top, right, bottom});
}

void DrawCellTile(int x, int y) {
  const game::TCell& cell = game::CellAt(x, y);
  const int cs = game::Board.CellSize;
  DrawToScene(Skin(CellsBmp), CellLeft(x), CellTop(y), Square(cell.Shade * cs, 0, cs));
}

void DrawCellDigit(int x, int y) {
  const game::TCell& cell = game::CellAt(x, y);
  if (cell.Value == 0) return;
  const int cs = game::Board.CellSize;
  const int d = cell.Value < 0 ? -cell.Value : cell.Value;
  // A negative value wins over Given: -7 is taken from column 1, row 6, even in a clue cell.
  const int column = cell.Value < 0 ? 1 : (cell.Given != 0 ? 2 : 0);  // entered, flagged, clue
  DrawToScene(Skin(NumbersBmp), CellLeft(x), CellTop(y), Square(column * cs, (d - 1) * cs, cs));
}

void DrawCells(int firstX, int firstY, int lastX, int lastY) {
  // Tiles, digits and marks in three passes; no cell reaches into another, so
  // this equals drawing cell by cell.
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = firstX; x <= lastX; ++x) DrawCellTile(x, y);
  }
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = firstX; x <= lastX; ++x) DrawCellDigit(x, y);
  }
  const int g = GridSide();
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = firstX; x <= lastX; ++x) {
      const game::TCell& cell = game::CellAt(x, y);
      // A filled cell may still hold marks; they are just not shown.
      if (cell.Value != 0) continue;
      for (int i = 0; i < g; ++i) {
        for (int j = 0; j < g; ++j) {
          if (Marked(cell, j * g + i + 1)) DrawMarkSquare(x, y, cell, i, j, 1);
        }
      }
    }
  }
}

void DrawCellCandidates() {
  const game::TBoard& b = game::Board;
  const game::TCell& cell = game::CellAt(b.CursorX, b.CursorY);
  if (cell.Value != 0) return;
  if (!b.PickerInput && b.CursorDigit >= 1) DrawCellTile(b.CursorX, b.CursorY);
  const int g = GridSide();
  for (int i = 0; i < g; ++i) {
    for (int j = 0; j < g; ++j) {
      const int k = j * g + i + 1;
      // Rows 1 and 2 are marked and unmarked, 3 and 4 the same under the cursor: an unmarked
      // hovered digit gives 2 + 2 = 4.
      const int r = (Marked(cell, k) ? 1 : 2) + (b.CursorDigit == k ? 2 : 0);
      DrawMarkSquare(b.CursorX, b.CursorY, cell, i, j, r);
    }
  }
}

void ClearPickerArea() {
  const game::TBoard& b = game::Board;
  const int n = game::MaxIndex, cs = b.CellSize;
  const int cx = b.CursorX, cy = b.CursorY;
  // Called only for its range check; the result is dropped.
  game::CellAt(cx, cy);  // the cursor must be on the board
  const int top = std::max(CellTop(cy) - b.PickerOffsetY - cs / 2, 0);
  const int left = std::max(CellLeft(cx) - b.PickerOffsetX - cs / 2, 0);
  const int boardRight = b.OriginX + (n + 1) * cs, boardBottom = b.OriginY + (n + 1) * cs;
  // The picker covers the 3x3 block around the cursor. Where a side of the block falls off the
  // board, a backdrop strip is restored instead and the block is cut back: with MaxIndex 8 and the
  // cursor at (0, 8), the left and bottom strips are restored and cells 0..1 by 7..8 redrawn.
  int x0 = cx - 1, y0 = cy - 1, x1 = cx + 1, y1 = cy + 1;
  if (x0 < 0) {
    RestoreBack(0, top, b.OriginX, std::min(top + b.PickerHeight, SceneHeight));
    x0 = 0;
  }
  if (y0 < 0) {
    RestoreBack(left, 0, left + b.PickerWidth, b.OriginY);
    y0 = 0;
  }
  if (x1 > n) {
    x1 = n;
    RestoreBack(boardRight, top, boardRight + cs, std::min(top + b.PickerHeight, SceneHeight));
  }
  if (y1 > n) {
    y1 = n;
    RestoreBack(left, boardBottom, left + b.PickerWidth, std::min(boardBottom + cs, SceneHeight));
  }
  DrawCells(x0, y0, x1, y1);
}

void DrawPicker() {
  const game::TBoard& b = game::Board;
  // Must come first, or it would wipe out the picker just drawn.
  ClearPickerArea();
  const game::TCell& cell = game::CellAt(b.CursorX, b.CursorY);
  const int gx = PickerGridLeft(), gy = PickerGridTop();
  DrawToScene(Skin(PickerBmp), gx - b.PickerOffsetX, gy - b.PickerOffsetY);
  const int g = GridSide(), cs = b.CellSize, p = b.PickerTileSize;
  for (int i = 0; i < g; ++i) {
    for (int j = 0; j < g; ++j) {
      const int k = j * g + i + 1;
      // Tile rows come in four groups of g: marked, unmarked, then both again hovered. With g = 3,
      // digit 5 unmarked and hovered has s = 3 + 6 = 9, plus j = 1 makes tile row 10.
      const int s = (Marked(cell, k) ? 0 : g) + (b.CursorDigit == k ? 2 * g : 0);
      DrawToScene(Skin(CellsBmp), gx + i * p, gy + j * p, Square(i * p, 5 * cs + (s + j) * p, p));
    }
  }
}

void RedrawScene() {
  // Covers the whole scene, so everything else has to follow it.
  RestoreBack(0, 0, SceneWidth, SceneHeight);
  DrawCells(0, 0, game::MaxIndex, game::MaxIndex);
  DrawClock(game::PlayTimeMs / 1000);
  DrawSceneButtons();
  DrawLevel();
}

}  // namespace graphics
