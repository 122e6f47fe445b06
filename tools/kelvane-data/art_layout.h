#pragma once
// The one scene geometry every background and digit set shares, and the layout
// files that tell it to the game. Every set uses cells of 60 pixels: the hit
// test's picker square is a fixed 120 pixels and the pencil-mark squares must
// tile the cell, and any digit set must fit any background set.
#include <array>
#include <string>
#include <vector>

namespace kelvane_data::art {

// The board: 9 cells of 60 pixels from (30, 30); a 4x4 board is centred on it.
constexpr int kCell = 60;
constexpr int kBoardX = 30;
constexpr int kBoardY = 30;
constexpr int kBoardSide = 9 * kCell;
constexpr int kSmallBoardOrigin = kBoardX + (kBoardSide - 4 * kCell) / 2;

// The cell atlas: two tiles, four bands of pencil-mark squares, then the
// picker tiles (9x9: 40 pixels in blocks 0, 3, 6, 9; 4x4: 60 in 0, 2, 4, 6).
constexpr int kAtlasW = 2 * kCell;
constexpr int kAtlasH = 13 * kCell;
constexpr int kPickerTile9 = kAtlasW / 3;
constexpr int kPickerTile4 = kAtlasW / 2;

// The picker frame reaches this far left of and above the tile grid; its soft
// shadow stays inside the 3x3 cells the game erases around the picker.
constexpr int kPickerOffset = 16;
constexpr int kPickerFrame = kAtlasW + 2 * kPickerOffset;

// The heads-up display, in a column right of the board. Whatever is drawn on
// the scene there must lie right of x 630: the picker on a cell of the last
// column restores one cell width of backdrop right of the board, at any height.
constexpr int kHudLeft = 612;
constexpr int kHudRight = 792;
constexpr int kHudCentreX = (kHudLeft + kHudRight) / 2;
constexpr int kGlyphW = 20;
constexpr int kGlyphH = 40;
constexpr int kColonW = 10;
constexpr int kClockW = 6 * kGlyphW + 2 * kColonW;
constexpr int kClockX = kHudCentreX - kClockW / 2;
constexpr int kClockY = 102;
constexpr int kColon1X = kClockX + 2 * kGlyphW;
constexpr int kColon2X = kClockX + 4 * kGlyphW + kColonW;
// The level badge and the help indicator stand under the clock's two ends.
constexpr int kLevelW = 42;
constexpr int kLevelH = 56;
constexpr int kLevelX = kClockX;
constexpr int kLevelY = 180;
constexpr int kHelpSize = 48;
constexpr int kHelpX = kClockX + kClockW - kHelpSize;
constexpr int kHelpY = 184;
constexpr int kButtonW = 84;
constexpr int kButtonH = 48;
constexpr int kButtonX = kHudCentreX - kButtonW / 2;
constexpr std::array<int, 3> kButtonY = {396, 454, 512};

// The heads-up atlas: glyphs, the 3x3 button grid and the level strip inside
// its top-left 256x256 pixels (the layout fields are bytes), the two help
// indicator states below them.
constexpr int kHudAtlasW = 256;
constexpr int kHudAtlasH = 320;
constexpr int kButtonSrcY = kGlyphH;
constexpr int kLevelSrcY = kButtonSrcY + 3 * kButtonH + 2;
constexpr int kHelpSrcY = 256;

// Option previews share one size and one miniature layout (a quarter scene).
constexpr int kPreviewW = 200;
constexpr int kPreviewH = 150;
constexpr int kPreviewFactor = 4;

// The reward picture: the upper part is shown after every solve, the banner
// below it too after a new record; centred on the board.
constexpr int kRewardW = 400;
constexpr int kRewardH = 300;
constexpr int kRewardPartH = 200;

// The layout files, one number a line (unread lines hold 0).
std::vector<std::string> HudLayoutLines();
std::vector<std::string> BoardLayoutLines(int maxIndex);
std::vector<std::string> RewardLayoutLines();

// The game shown on the option previews: value 0 empty, negative a flagged
// duplicate; and the box shade the game gives each cell of a 9x9 board.
struct SampleCell {
  int value = 0;
  bool given = false;
};
const std::array<SampleCell, 81>& SampleBoard();
int BoxShade9(int column, int row);

}  // namespace kelvane_data::art
