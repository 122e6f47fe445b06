/*
 * Loads the pictures and layout files of the chosen sets, derives the board geometry from them and
 * puts the results into SkinsVars and game::Board. The three loaders read and check into local
 * variables first and swap the results in afterwards. LoadBackSet and LoadNumberSet share
 * CellsBmp: the first replaces it with an atlas without the small digits, the second blends them
 * on. LoadNumberSet therefore has to follow each LoadBackSet, and LoadBackSet has to run again
 * when MaxIndex changes, since the atlas and geometry depend on it.
 */
#include "graphics/skins.h"

#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/graph32.h"
#include "graphics/hud.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/stringlist.h"

namespace graphics {

TSkinsVars SkinsVars;

namespace {

using platform::RangeChecked;
using platform::StrToInt;
using platform::TBitmap32;
using platform::TStringList;

const std::string BacksFolder = "Graphics\\Backs\\";
const std::string NumbersFolder = "Graphics\\Numbers\\";

// Set names come from GAME.CFG, which a player can edit: a name that would
// lead out of its folder is treated as a set that does not exist.
bool SetExists(const std::string& folder, const std::string& name, const std::string& suffix) {
  return platform::IsPlainName(name) && platform::FileExists(folder + name + suffix);
}

std::string LanguageText() { return platform::IntToStr(datafiles::Language); }
std::string MaxIndexText() { return platform::IntToStr(game::MaxIndex); }

TStringList ReadLayout(const std::string& name) {
  TStringList lines;
  datafiles::LoadCodedStrings(name, datafiles::CodeDecode, datafiles::FileKey, lines);
  return lines;
}

template <typename T>
T Field(const TStringList& lines, int index) {
  // RangeChecked stands where a plain cast would wrap silently, turning 300 into 44 in a byte.
  return RangeChecked<T>(StrToInt(lines[index]));
}

TPoint16 PointField(const TStringList& lines, int index) {
  return TPoint16{Field<std::uint16_t>(lines, index), Field<std::uint16_t>(lines, index + 1)};
}

TBitmap32 LoadPicture(const std::string& name, bool useAlpha) {
  TBitmap32 picture;
  LoadImage32(name, picture, useAlpha);
  return picture;
}

// Puts a loaded picture into a skin bitmap, which keeps its object and master alpha.
void Adopt(std::unique_ptr<TBitmap32>& target, TBitmap32& loaded) {
  if (!target) target = std::make_unique<TBitmap32>();
  // The swap leaves the old pixels in `loaded`, and they go when the caller's local does.
  target->SwapPixels(loaded);
  target->DrawMode = loaded.DrawMode;
}

// Fills the heads-up part of a layout from a .crd file, line by line in file order.
void ParseHudLayout(const TStringList& crd, THudLayout& layout) {
  layout.ClockX = Field<std::uint16_t>(crd, 1);
  layout.ClockY = Field<std::uint16_t>(crd, 2);
  for (int g = 0; g <= 10; ++g) {
    const int line = 4 + 4 * g;
    layout.GlyphLeft[g] = Field<std::uint8_t>(crd, line);
    layout.GlyphTop[g] = Field<std::uint8_t>(crd, line + 1);
    // The file gives a width, the layout keeps an exclusive edge: left 12 and width 9 give right
    // 21. The sum is taken in 64 bits and then checked, because left 200 and width 60 would no
    // longer fit a byte.
    layout.GlyphRight[g] = RangeChecked<std::uint8_t>(std::int64_t{layout.GlyphLeft[g]} + StrToInt(crd[line + 2]));
    layout.GlyphBottom[g] = RangeChecked<std::uint8_t>(std::int64_t{layout.GlyphTop[g]} + StrToInt(crd[line + 3]));
  }
  layout.HelpIconX = Field<std::uint16_t>(crd, 49);
  layout.HelpIconY = Field<std::uint16_t>(crd, 50);
  layout.HelpIconSrc[0] = PointField(crd, 51);
  layout.HelpIconSrc[1] = PointField(crd, 53);
  layout.HelpIconW = Field<std::uint16_t>(crd, 55);
  layout.HelpIconH = Field<std::uint16_t>(crd, 56);
  for (int i = 1; i <= 3; ++i) layout.ButtonPos[i] = PointField(crd, 58 + 2 * (i - 1));
  layout.ButtonSrcX = Field<std::uint8_t>(crd, 65);
  layout.ButtonSrcY = Field<std::uint8_t>(crd, 66);
  layout.ButtonW = Field<std::uint8_t>(crd, 67);
  layout.ButtonH = Field<std::uint8_t>(crd, 68);
  layout.LevelX = Field<std::uint16_t>(crd, 70);
  layout.LevelY = Field<std::uint16_t>(crd, 71);
  layout.LevelSrcX = Field<std::uint8_t>(crd, 73);
  layout.LevelSrcY = Field<std::uint8_t>(crd, 74);
  layout.LevelW = Field<std::uint8_t>(crd, 75);
  layout.LevelH = Field<std::uint8_t>(crd, 76);
}

// Holds the derived sizes until everything is read, so that a damaged file cannot leave
// game::Board half changed.
struct TGeometry {
  std::uint8_t OriginX = 0, OriginY = 0, PickerOffsetX = 0, PickerOffsetY = 0;
  std::uint8_t CellSize = 0, CandidateSize = 0, PickerTileSize = 0;
  std::uint16_t BoardPixels = 0, PickerWidth = 0, PickerHeight = 0;
};

TGeometry DeriveGeometry(const TStringList& crb, const TBitmap32& cells, const TBitmap32& picker) {
  TGeometry geo;
  geo.PickerWidth = RangeChecked<std::uint16_t>(picker.Width());
  geo.PickerHeight = RangeChecked<std::uint16_t>(picker.Height());
  geo.OriginX = Field<std::uint8_t>(crb, 1);
  geo.OriginY = Field<std::uint8_t>(crb, 2);
  geo.PickerOffsetX = Field<std::uint8_t>(crb, 4);
  geo.PickerOffsetY = Field<std::uint8_t>(crb, 5);
  const int w = cells.Width();
  const bool small = game::MaxIndex == 3;
  // The atlas is two cells wide. A width of 100 with MaxIndex 8 gives cells of 50, a board of 450,
  // candidates of 16 and picker tiles of 33; with MaxIndex 3 the last three are 200, 25 and 50.
  // Widths above 511 do not fit CellSize.
  geo.CellSize = RangeChecked<std::uint8_t>(w / 2);
  geo.BoardPixels = RangeChecked<std::uint16_t>(geo.CellSize * (game::MaxIndex + 1));
  // The plain cast loses nothing: the result is at most half of a value that already fits a byte.
  geo.CandidateSize = static_cast<std::uint8_t>(small ? geo.CellSize / 2 : geo.CellSize / 3);
  geo.PickerTileSize = RangeChecked<std::uint8_t>(small ? w / 2 : w / 3);
  // The hit test divides by both sizes: an atlas too narrow for them is damaged.
  if (geo.CandidateSize == 0 || geo.PickerTileSize == 0) throw platform::ERangeError();
  return geo;
}

void ApplyGeometry(const TGeometry& geo) {
  game::TBoard& b = game::Board;
  b.OriginX = geo.OriginX;
  b.OriginY = geo.OriginY;
  b.PickerOffsetX = geo.PickerOffsetX;
  b.PickerOffsetY = geo.PickerOffsetY;
  b.CellSize = geo.CellSize;
  b.BoardPixels = geo.BoardPixels;
  b.CandidateSize = geo.CandidateSize;
  b.PickerTileSize = geo.PickerTileSize;
  b.PickerWidth = geo.PickerWidth;
  b.PickerHeight = geo.PickerHeight;
}

}  // namespace

void CreateSkinBitmaps() {
  // Bitmaps that already exist are kept, so a repeated call loses no pictures.
  for (auto* bmp : {&BackBmp, &CellsBmp, &NumbersBmp, &PickerBmp, &SolvedBmp}) {
    if (!*bmp) *bmp = std::make_unique<TBitmap32>();
  }
}

void LoadBackSet(const std::string& chosen) {
  // Only the main picture decides the fallback; if another required file of an existing set is
  // missing, the load fails instead of turning to the default.
  const std::string name = SetExists(BacksFolder, chosen, ".K5G") ? chosen : DefaultBackSet;
  const std::string base = BacksFolder + name;
  TBitmap32 back = LoadPicture(base + ".K5G", false);
  // For set Green and Language 2 this is GreenB-L2.K5G, with GreenB.K5G as the fallback. With
  // MaxIndex 8 the cell atlas and its layout below are Green8.K5B and Green8.crb.
  const std::string hudVariant = base + "B-L" + LanguageText() + ".K5G";
  TBitmap32 hud = LoadPicture(platform::FileExists(hudVariant) ? hudVariant : base + "B.K5G", false);
  THudLayout layout = HudLayout;  // the reward part stays
  ParseHudLayout(ReadLayout(base + ".crd"), layout);
  TBitmap32 cells = LoadPicture(base + MaxIndexText() + ".K5B", false);
  TBitmap32 picker = LoadPicture(base + "I.K5B", true);
  const TGeometry geo = DeriveGeometry(ReadLayout(base + MaxIndexText() + ".crb"), cells, picker);

  // Everything read: the set comes into force at once.
  datafiles::BackName = name.substr(0, 255);
  Adopt(BackBmp, back);
  Adopt(HudBmp, hud);
  Adopt(CellsBmp, cells);
  Adopt(PickerBmp, picker);
  HudLayout = layout;
  ApplyGeometry(geo);
  for (int i = 1; i <= 3; ++i) SceneButtonDirty[i] = true;
  SceneButtonHover = SceneButtonsReload;
  // Has to come after BackBmp is adopted: it paints into that bitmap, and anything painted earlier
  // would be swapped out with the old backdrop.
  DrawStaticHud();
}

void LoadNumberSet(const std::string& chosen) {
  const std::string name = SetExists(NumbersFolder, chosen, ".K5B") ? chosen : DefaultNumberSet;
  const std::string base = NumbersFolder + name;
  // The small digits have a fallback of their own: a set without a T picture keeps its big digits
  // and borrows the small ones of BIG.
  const std::string smallName = platform::FileExists(base + "T.K5B") ? base + "T.K5B" : NumbersFolder + "BIGT.K5B";
  TBitmap32 small = LoadPicture(smallName, true);
  TBitmap32 big = LoadPicture(base + ".K5B", true);

  // The small digits lie on the cell atlas's grid and are blended onto it.
  TBitmap32 cells;
  // The blend works on a copy, so CellsBmp stays whole until the swap. The digits land on whatever
  // the atlas already holds, including those of an earlier set.
  if (CellsBmp) cells = *CellsBmp;
  // Gives the small digits the same opacity as the big ones, or full opacity before NumbersBmp
  // exists.
  small.MasterAlpha = NumbersBmp ? NumbersBmp->MasterAlpha : 255;
  small.DrawTo(cells, 0, 0);

  datafiles::FontName = name.substr(0, 255);
  if (!CellsBmp) CellsBmp = std::make_unique<TBitmap32>();
  // Unlike Adopt, this carries no draw mode over: CellsBmp keeps its own.
  CellsBmp->SwapPixels(cells);
  Adopt(NumbersBmp, big);
}

void LoadSolvedPicture() {
  const std::string variant = "Graphics\\GS-L" + LanguageText();
  // The picture alone picks the variant, so a language picture needs a .CRD of the same name
  // beside it.
  const std::string base = platform::FileExists(variant + ".K5B") ? variant : std::string("Graphics\\GS");
  TBitmap32 solved = LoadPicture(base + ".K5B", true);
  const TStringList crd = ReadLayout(base + ".CRD");
  const std::uint16_t x = Field<std::uint16_t>(crd, 1), y = Field<std::uint16_t>(crd, 2);
  const std::uint16_t w = Field<std::uint16_t>(crd, 3), h = Field<std::uint16_t>(crd, 4);

  Adopt(SolvedBmp, solved);
  // Only these four fields are written, and LoadBackSet carries them over, so neither load undoes
  // the other's layout.
  HudLayout.SolvedSrcX = x;
  HudLayout.SolvedSrcY = y;
  HudLayout.SolvedSrcW = w;
  HudLayout.SolvedSrcH = h;
}

void DrawStylePreview(const std::string& backSet, const std::string& numberSet, TBitmap32& image) {
  const std::string backName = BacksFolder + backSet + "P.K5B";
  const std::string numberName = NumbersFolder + numberSet + "P.K5B";
  // There is no fallback set here: a name that is not plain raises with the file name it would
  // have opened.
  if (!platform::IsPlainName(backSet)) throw platform::EFOpenError(backName);
  if (!platform::IsPlainName(numberSet)) throw platform::EFOpenError(numberName);
  TBitmap32 preview = LoadPicture(backName, false);
  const TBitmap32 digits = LoadPicture(numberName, true);
  digits.DrawTo(preview, 0, 0);
  // `image` is touched only now, after both pictures have been read and blended.
  preview.DrawTo(image, 0, 0);
}

void FreeSkinBitmaps() {
  // HudBmp is freed too, but CreateSkinBitmaps does not make it again; the next LoadBackSet does.
  for (auto* bmp : {&BackBmp, &CellsBmp, &NumbersBmp, &PickerBmp, &HudBmp, &SolvedBmp}) bmp->reset();
}

// Assigning in place frees the bitmaps while the header's references to the members stay valid.
void ResetSkinsState() { SkinsVars = {}; }

}  // namespace graphics
