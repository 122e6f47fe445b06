#pragma once
// The skin sets: the background set (backdrop, heads-up display atlas, cell
// atlas, picker frame, board position), the digit set (big digits, and the
// small digits blended onto the cell atlas) and the reward picture, with their
// layout files and the board geometry they give.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap32.h"

namespace graphics {

struct TPoint16 {
  std::uint16_t X = 0, Y = 0;
};

// Where the heads-up display items lie on the scene and in HudBmp (and the
// shown part of SolvedBmp). Right and bottom edges are exclusive.
struct THudLayout {
  std::uint16_t ClockX = 0, ClockY = 0;
  std::uint8_t GlyphLeft[11]{}, GlyphTop[11]{}, GlyphRight[11]{}, GlyphBottom[11]{};  // 0..9 digits, 10 colon
  std::uint16_t HelpIconX = 0, HelpIconY = 0;
  TPoint16 HelpIconSrc[2]{};  // hints off, on
  std::uint16_t HelpIconW = 0, HelpIconH = 0;
  TPoint16 ButtonPos[4]{};  // [1..3]: hint, new game or restart, menu
  std::uint8_t ButtonSrcX = 0, ButtonSrcY = 0, ButtonW = 0, ButtonH = 0;
  std::uint16_t LevelX = 0, LevelY = 0;
  std::uint8_t LevelSrcX = 0, LevelSrcY = 0, LevelW = 0, LevelH = 0;
  std::uint16_t SolvedSrcX = 0, SolvedSrcY = 0, SolvedSrcW = 0, SolvedSrcH = 0;
};

// The skins' variables at their program-start values.
struct TSkinsVars {
  THudLayout HudLayout;

  // The six skin bitmaps every scene drawing copies from. HudBmp appears with
  // its first load; the drawing takes a missing bitmap as an empty one.
  std::unique_ptr<platform::TBitmap32> BackBmp, HudBmp, CellsBmp, NumbersBmp, PickerBmp, SolvedBmp;
};

extern TSkinsVars SkinsVars;

inline THudLayout& HudLayout = SkinsVars.HudLayout;
inline std::unique_ptr<platform::TBitmap32>& BackBmp = SkinsVars.BackBmp;
inline std::unique_ptr<platform::TBitmap32>& HudBmp = SkinsVars.HudBmp;
inline std::unique_ptr<platform::TBitmap32>& CellsBmp = SkinsVars.CellsBmp;
inline std::unique_ptr<platform::TBitmap32>& NumbersBmp = SkinsVars.NumbersBmp;
inline std::unique_ptr<platform::TBitmap32>& PickerBmp = SkinsVars.PickerBmp;
inline std::unique_ptr<platform::TBitmap32>& SolvedBmp = SkinsVars.SolvedBmp;

// The fallback sets, taken when the chosen set's main picture is missing.
inline const std::string DefaultBackSet = "Green";
inline const std::string DefaultNumberSet = "BIG";

// Creates BackBmp, CellsBmp, NumbersBmp, PickerBmp and SolvedBmp empty.
void CreateSkinBitmaps();

// Loads background set `name` (or "Green"): sets BackName, HudLayout but its
// reward part, the board geometry for the current MaxIndex and the
// scene-button state, and paints the static items into BackBmp. All files are
// read before anything changes: a failure raises and leaves the set in force.
void LoadBackSet(const std::string& name);

// Loads digit set `name` (or "BIG"): sets FontName, blends the small digits
// onto CellsBmp and loads NumbersBmp; all or nothing like LoadBackSet.
void LoadNumberSet(const std::string& name);

// Loads SolvedBmp and the shown part of it for the current Language.
void LoadSolvedPicture();

// Draws the background set's preview with the digit set's preview blended
// over it into the top-left corner of `image` (the options page's picture).
void DrawStylePreview(const std::string& backSet, const std::string& numberSet, platform::TBitmap32& image);

void FreeSkinBitmaps();

void ResetSkinsState();

}  // namespace graphics
