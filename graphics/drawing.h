#pragma once
// The board on the scene: cells with their tiles, digits and pencil marks, the
// candidate squares of the hovered empty cell, the popup digit picker, backdrop
// restores and the full redraw. Every change copies rectangles from the skin
// bitmaps; what must vanish is overwritten from BackBmp or by opaque tiles.
// Drawing clips to the scene and to its sources, so no layout can make a
// frame raise; only a cell index off the board raises ERangeError.

namespace graphics {

// Sizes the scene bitmap to the scene control (800x600), without clearing it.
void SetupScene();
// Nothing to free: the skin bitmaps go with FreeSkinBitmaps.
void FreeGraphics();

// Copies the rectangle (left, top)-(right, bottom) of BackBmp onto the scene.
void RestoreBack(int left, int top, int right, int bottom);

// Redraws the cells of the block: tiles, then digits, then pencil marks.
void DrawCells(int firstX, int firstY, int lastX, int lastY);

// One cell's tile, and its digit (the column by its state); the fade uses them.
void DrawCellTile(int x, int y);
void DrawCellDigit(int x, int y);

// Direct input: the whole candidate grid of the empty cursor cell, the hovered square lit.
void DrawCellCandidates();
// Picker input: erases last frame's picker and draws it around the cursor cell.
void DrawPicker();
// Erases the picker's footprint: backdrop strips beyond the board and the cells around the cursor.
void ClearPickerArea();

// The whole scene: backdrop, every cell, clock, scene buttons, level strip.
void RedrawScene();

}  // namespace graphics
