#pragma once
// Small colour-coded skin sets for the graphics tests. Every region of every
// atlas has its own colour, so a scene pixel tells which region was copied
// there: cell tile t is C(10, t, 0); pencil-mark square of digit k under tile
// t in state r is C(20 + r, t, k); picker tile of digit k in state block s is
// C(40 + s, k, 0); big digit d in column c is C(60 + c, d, 0) (opaque only in
// the middle of its square); clock glyph g is C(100, g, 0); button i in state
// c is C(110, i, c); level cell L is C(120, L, 0); help state h is
// C(130, h, 0); the picker frame is C(140, 0, 0); the reward picture's pixel
// (x, y) is C(150, x, y); the backdrop's pixel (x, y) is C(x / 4, y / 4, 250).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

namespace fixture {

constexpr std::uint32_t C(int r, int g, int b) {
  return platform::Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

// Geometry of the fixture: 12-pixel cells (atlas 24 wide), board at (30, 40).
constexpr int Cs = 12;
constexpr int OriginX = 30, OriginY = 40;
constexpr int PickerOffX = 2, PickerOffY = 3;
constexpr int PickerW = 28, PickerH = 30;
constexpr int ClockX = 600, ClockY = 20;
constexpr int GlyphW = 6, ColonW = 3, GlyphH = 10;
constexpr int HelpX = 700, HelpY = 60, HelpSide = 8;
constexpr int ButtonX = 650, ButtonY[4] = {0, 400, 450, 500}, ButtonW = 16, ButtonH = 8;
constexpr int LevelX = 650, LevelY = 100, LevelSide = 10;
constexpr int SolvedW = 60, SolvedH = 40;
constexpr int SolvedPartX = 10, SolvedPartY = 5, SolvedPartW = 20, SolvedPartH = 15;

inline std::uint32_t BackColor(int x, int y) { return C(x / 4, y / 4, 250); }
inline std::uint32_t GlyphColor(int g) { return C(100, 20 * g, 0); }
inline std::uint32_t ButtonColor(int i, int c) { return C(200, 60 * i, 80 * c); }
inline std::uint32_t LevelColor(int level) { return C(0, 40 * level, 120); }
inline std::uint32_t HelpColor(int h) { return C(250, 250, 100 * h); }

// Each channel within `tolerance` (pictures that went through a JPEG).
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 16);

platform::TBitmap32 Backdrop();
platform::TBitmap32 HudAtlas(int variant = 0);  // variant > 0 tints the spare area, to tell atlases apart
platform::TBitmap32 CellAtlas(int maxIndex, int width = 2 * Cs);
platform::TBitmap32 BigDigits();
platform::TBitmap32 BigDigitsMask();
platform::TBitmap32 PickerFrame();
platform::TBitmap32 Solved();
platform::TBitmap32 White(int w, int h);

// The .crd, .crb and GS .CRD lines of the fixture.
std::vector<std::string> CrdLines();
std::vector<std::string> CrbLines();
std::vector<std::string> SolvedCrdLines();

// Puts the fixture straight into the skin bitmaps, HudLayout and the board
// geometry, as a loaded set would leave them (no small digits on the atlas).
void InstallSkins(int maxIndex = 8);

// Writes `picture` coded under `logicalName`: a JPEG when the name ends in
// "G"/"g", else a BMP; `keyName` picks another name's key (a wrongly coded file).
void WritePicture(const std::string& logicalName, const platform::TBitmap32& picture, const std::string& keyName = "");
void WriteBytesCoded(const std::string& logicalName, std::vector<std::uint8_t> bytes, const std::string& keyName = "");

// Writes the whole fixture as the sets "Green" and "BIG" and the reward
// picture into the current folder, as the data folder would hold them.
void WriteSetFiles();

// Every pixel of `rect` of `bmp` equals `color`; the first mismatch is reported.
::testing::AssertionResult RegionIs(const platform::TBitmap32& bmp, const platform::TRect& rect, std::uint32_t color);

}  // namespace fixture
