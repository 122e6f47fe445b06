// The skin sets: which files a set load reads, the geometry and layout it
// gives, its fallbacks, its layout-file errors, and that a failed load leaves
// the set in force as it was.
#include "graphics/skins.h"

#include <gtest/gtest.h>

#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/hud.h"
#include "graphics/start.h"
#include "platform/errors.h"
#include "shell/programstate.h"
#include "tests/graphics/fixture.h"
#include "tests/support/test_seams.h"
#include "tests/support/test_support.h"

using namespace graphics;
using fixture::C;
using platform::TBitmap32;
using testing_support::WriteCodedLines;

namespace {

const std::string Backs = "Graphics\\Backs\\";
const std::string Numbers = "Graphics\\Numbers\\";

// The loaders keep their result in program-wide state (the bitmaps, HudLayout, game::Board, the
// set names), so each test writes files, calls a loader and then reads those globals.
class SkinSets : public ::testing::Test {
 protected:
  // The bitmaps are created before any test calls a loader, and the set files are written last.
  // dir_ is a member, so it already exists when they are written and outlives TearDown.
  void SetUp() override {
    testing_support::WireQuietly(game::GameSeams);
    shell::ResetProgramState();
    game::InitBoard();
    CreateSkinBitmaps();
    fixture::WriteSetFiles();
  }
  // Tests end with globals such as Language and MaxIndex changed and do no cleanup of their own;
  // they rely on this reset.
  void TearDown() override { shell::ResetProgramState(); }
  // A copy of the fixture's "Green" background set under another name.
  static void CopyBackSet(const std::string& name, const std::vector<std::string>& crd = fixture::CrdLines(),
                          const TBitmap32& cells = fixture::CellAtlas(8)) {
    fixture::WritePicture(Backs + name + ".K5G", TBitmap32(800, 600, C(0, 200, 0)));
    fixture::WritePicture(Backs + name + "B.K5G", fixture::HudAtlas(100));
    WriteCodedLines(Backs + name + ".crd", crd);
    // Only the atlas and .crb for MaxIndex 8 are written, so a copied set serves the nine by nine
    // board alone.
    fixture::WritePicture(Backs + name + "8.K5B", cells);
    WriteCodedLines(Backs + name + "8.crb", fixture::CrbLines());
    fixture::WritePicture(Backs + name + "I.K5B", fixture::PickerFrame());
    fixture::WritePicture(Backs + name + "Ia.K5B", fixture::White(fixture::PickerW, fixture::PickerH));
  }

  testing_support::ScratchDir dir_;
};

}  // namespace

TEST_F(SkinSets, BackgroundSetGivesLayoutGeometryAndButtonState) {
  LoadBackSet("Green");
  EXPECT_EQ(datafiles::BackName, "Green");
  const THudLayout& l = HudLayout;
  EXPECT_EQ(l.ClockX, fixture::ClockX);
  EXPECT_EQ(l.GlyphRight[3], 24);
  EXPECT_EQ(l.GlyphBottom[10], 10);
  EXPECT_EQ(l.HelpIconSrc[1].X, 10);
  EXPECT_EQ(l.ButtonPos[3].Y, fixture::ButtonY[3]);
  EXPECT_EQ(l.LevelSrcY, 50);
  const game::TBoard& b = game::Board;
  EXPECT_EQ(b.OriginX, fixture::OriginX);
  EXPECT_EQ(b.PickerOffsetY, fixture::PickerOffY);
  EXPECT_EQ(b.CellSize, 12);
  EXPECT_EQ(b.PickerWidth, fixture::PickerW);
  EXPECT_EQ(b.PickerHeight, fixture::PickerH);
  EXPECT_EQ(SceneButtonHover, 127);
  // A load marks the three buttons dirty and puts the hover at 127; the failed-load test below
  // relies on both being visible changes.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(SceneButtonDirty[i]);
  EXPECT_EQ(PickerBmp->DrawMode, platform::TDrawMode::dmBlend);
  EXPECT_EQ(CellsBmp->DrawMode, platform::TDrawMode::dmOpaque);
  // The static items are painted into the fresh backdrop: a colon in the clock's first gap.
  EXPECT_LT(platform::BlueOf(BackBmp->Pixel(613, 25)), 100);
  EXPECT_GT(platform::BlueOf(BackBmp->Pixel(616, 25)), 200);
}

TEST_F(SkinSets, GeometryFollowsTheCellAtlasWidthAndBoardSize) {
  // The atlas is two cells wide, so the cell is half its width, rounded down: 101 gives 50. The
  // board is cell * (maxIndex + 1), as 50 * 4 = 200. A candidate is the cell over the box side, 50
  // / 3 = 16. The picker tile divides the doubled cell instead, 100 / 3 = 33, which is not twice
  // the candidate.
  struct {
    int width, maxIndex;
    int cs, board, candidate, tile;
  } cases[] = {{100, 8, 50, 450, 16, 33},
               {101, 8, 50, 450, 16, 33},
               {100, 3, 50, 200, 25, 50},
               {120, 8, 60, 540, 20, 40},
               {120, 3, 60, 240, 30, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " wide, MaxIndex " << c.maxIndex);
    fixture::WritePicture(Backs + "Green" + std::to_string(c.maxIndex) + ".K5B", TBitmap32(c.width, 10));
    // MaxIndex has to be set before the load, because it picks the atlas by the digit in its file
    // name and also sets the box side used in the divisions.
    game::MaxIndex = static_cast<std::uint8_t>(c.maxIndex);
    LoadBackSet("Green");
    const game::TBoard& b = game::Board;
    EXPECT_EQ(b.CellSize, c.cs);
    EXPECT_EQ(b.BoardPixels, c.board);
    EXPECT_EQ(b.CandidateSize, c.candidate);
    EXPECT_EQ(b.PickerTileSize, c.tile);
  }
}

TEST_F(SkinSets, FallbacksAndLanguageVariants) {
  LoadBackSet("Nope");
  EXPECT_EQ(datafiles::BackName, "Green");
  // A name that would leave the folder is a set that does not exist.
  CopyBackSet("Other");
  // The set Other exists, so the first name would reach real files if its separators were
  // followed. The last name needs the explicit length 6, since a plain literal would end at the
  // zero byte and become "Oth".
  const std::string names[] = {"..\\Backs\\Other", "../Other", "Other/", std::string("Oth\0er", 6)};
  for (const std::string& name : names) {
    LoadBackSet(name);
    EXPECT_EQ(datafiles::BackName, "Green") << name;
  }
  // The plain name loads, which shows that the names above were refused for their form and not
  // because the copied files are bad.
  LoadBackSet("Other");
  EXPECT_EQ(datafiles::BackName, "Other");

  // The HUD atlas in the language when there is one.
  fixture::WritePicture(Backs + "GreenB-L1.K5G", fixture::HudAtlas(150));
  datafiles::Language = 1;
  LoadBackSet("Green");
  // The atlas is stored as a JPEG, so its colours only come out near; hence the tolerance of 6.
  EXPECT_NEAR(platform::BlueOf(HudBmp->Pixel(79, 89)), 249, 6);
  datafiles::Language = 0;
  LoadBackSet("Green");
  EXPECT_NEAR(platform::BlueOf(HudBmp->Pixel(79, 89)), 99, 6);

  // The reward picture in the language, its part from its own layout file.
  LoadSolvedPicture();
  EXPECT_EQ(SolvedBmp->Width(), fixture::SolvedW);
  EXPECT_EQ(HudLayout.SolvedSrcW, fixture::SolvedPartW);
  fixture::WritePicture("Graphics\\GS-L1.K5B", TBitmap32(8, 4));
  fixture::WritePicture("Graphics\\GS-L1a.K5B", TBitmap32(8, 4));
  // The numbers start at index 1, and the fourth of them is the part's height.
  WriteCodedLines("Graphics\\GS-L1.CRD", {"", "1", "2", "3", "4"});
  datafiles::Language = 1;
  LoadSolvedPicture();
  EXPECT_EQ(SolvedBmp->Width(), 8);
  EXPECT_EQ(HudLayout.SolvedSrcH, 4);
  EXPECT_EQ(HudLayout.ClockX, fixture::ClockX);  // the reward load touches nothing else
}

TEST_F(SkinSets, FourByFourBoardReadsItsOwnAtlasAndPosition) {
  // Indices 1 and 2 hold the board's origin; 0 and 3 are left blank. The box side is 2 here, so a
  // cell of 12 gives candidates of 6 and picker tiles of 24 / 2 = 12.
  WriteCodedLines(Backs + "Green3.crb", {"", "180", "170", "", "8", "9"});
  game::MaxIndex = 3;
  LoadBackSet("Green");
  EXPECT_EQ(game::Board.OriginX, 180);
  EXPECT_EQ(game::Board.OriginY, 170);
  EXPECT_EQ(game::Board.CandidateSize, 6);
  EXPECT_EQ(game::Board.PickerTileSize, 12);
}

TEST_F(SkinSets, DamagedLayoutFilesRaiseTheirErrors) {
  // The line number is a zero-based index into the list, as in the case labels and the loop over
  // unread lines below.
  auto withLine = [](int line, const std::string& text) {
    auto crd = fixture::CrdLines();
    crd[static_cast<std::size_t>(line)] = text;
    return crd;
  };
  auto shortCrd = fixture::CrdLines();
  // Indices 0 to 75 remain, while the loader also reads index 76, so the file is one line short.
  shortCrd.resize(76);
  // The error tells the kind of damage: EListError for a missing line, EConvertError for text that
  // is no number, and ERangeError for a number that does not fit. An atlas 512 wide gives a cell
  // of 256, one more than a byte holds; one 4 wide gives a cell of 2 and a candidate of 2 / 3 = 0.
  struct {
    const char* what;
    std::vector<std::string> crd;
    TBitmap32 cells;
    // EXPECT_THROW needs the exception type at compile time, so each row carries its own check
    // instead of a type as data.
    std::function<void()> expectThrow;
  } cases[] = {
      {"76 lines", shortCrd, fixture::CellAtlas(8), [] { EXPECT_THROW(LoadBackSet("Bad"), platform::EListError); }},
      {"text", withLine(1, "abc"), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::EConvertError); }},
      {"empty", withLine(49, ""), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::EConvertError); }},
      {"trailing blank", withLine(2, "20 "), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::EConvertError); }},
      {"glyph edge 260",
       [&] {
         // Each number fits a byte by itself; it is the edge, 250 + 10 = 260, that goes past 255.
         auto c = withLine(4, "250");
         c[6] = "10";
         return c;
       }(),
       fixture::CellAtlas(8), [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
      {"negative", withLine(70, "-1"), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
      {"byte field 256", withLine(67, "256"), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
      {"word field 65536", withLine(58, "65536"), fixture::CellAtlas(8),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
      {"atlas 512 wide", fixture::CrdLines(), TBitmap32(512, 10),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
      {"atlas too narrow for the hit test", fixture::CrdLines(), TBitmap32(4, 10),
       [] { EXPECT_THROW(LoadBackSet("Bad"), platform::ERangeError); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass rewrites the whole set under the same name, so no damage carries over from the
    // case before.
    CopyBackSet("Bad", c.crd, c.cells);
    c.expectThrow();
  }
  // Anything on the unread lines is fine, and so is a leading blank.
  auto loose = fixture::CrdLines();
  for (int line : {0, 3, 48, 57, 64, 69, 72}) loose[static_cast<std::size_t>(line)] = "not a number";
  // A blank before the number is accepted, unlike the one after it in the "trailing blank" case.
  loose[1] = " 600";
  loose.push_back("extra");
  CopyBackSet("Loose", loose);
  EXPECT_NO_THROW(LoadBackSet("Loose"));
  // A .crb of five lines.
  WriteCodedLines(Backs + "Loose8.crb", {"", "1", "2", "", "4"});
  EXPECT_THROW(LoadBackSet("Loose"), platform::EListError);
}

TEST_F(SkinSets, AFailedLoadLeavesTheSetInForce) {
  LoadBackSet("Green");
  LoadNumberSet("BIG");
  const TBitmap32 back = *BackBmp, cells = *CellsBmp, numbers = *NumbersBmp;
  // The address is kept as well as the pixels: a load that swapped in an equal picture would pass
  // the pixel checks but not this one.
  const TBitmap32* backObject = BackBmp.get();
  const game::TBoard board = game::Board;
  const THudLayout layout = HudLayout;
  // Both values differ from what a successful load sets (127 and true), so a load that reset the
  // buttons before failing would show.
  SceneButtonHover = 2;
  SceneButtonDirty[1] = false;

  auto crd = fixture::CrdLines();
  crd[76] = "x";  // fails on the last line, after everything before it was read
  CopyBackSet("Broken", crd, fixture::CellAtlas(8, 48));
  EXPECT_THROW(LoadBackSet("Broken"), platform::EConvertError);
  CopyBackSet("NoPicker");
  // The path uses forward slashes because std::filesystem does not translate backslashes on POSIX
  // systems. A remove that finds nothing does not throw; the next check would fail instead.
  std::filesystem::remove("Graphics/Backs/NoPickerIa.K5B");
  EXPECT_THROW(LoadBackSet("NoPicker"), platform::EFOpenError);
  fixture::WritePicture(Numbers + "Half.K5B", fixture::BigDigits());  // its mask is missing
  EXPECT_THROW(LoadNumberSet("Half"), platform::EFOpenError);

  EXPECT_EQ(datafiles::BackName, "Green");
  EXPECT_EQ(datafiles::FontName, "BIG");
  EXPECT_EQ(BackBmp.get(), backObject);
  EXPECT_EQ(BackBmp->Pixel(400, 300), back.Pixel(400, 300));
  EXPECT_EQ(CellsBmp->Width(), cells.Width());
  EXPECT_EQ(CellsBmp->Pixel(4, 16), cells.Pixel(4, 16));
  EXPECT_EQ(NumbersBmp->Pixel(5, 5), numbers.Pixel(5, 5));
  EXPECT_EQ(game::Board.CellSize, board.CellSize);
  EXPECT_EQ(HudLayout.ClockX, layout.ClockX);
  EXPECT_EQ(SceneButtonHover, 2);
  EXPECT_FALSE(SceneButtonDirty[1]);
}

TEST_F(SkinSets, DigitSetBlendsItsSmallDigitsOntoTheCellAtlas) {
  LoadBackSet("Green");
  // The copy must be taken between the two loads, because LoadNumberSet blends the small digits
  // into CellsBmp itself.
  const TBitmap32 atlas = *CellsBmp;
  // A set with big digits only takes the small digits of "BIG".
  fixture::WritePicture(Numbers + "Plain.K5B", fixture::BigDigits());
  fixture::WritePicture(Numbers + "Plaina.K5B", fixture::BigDigitsMask());
  LoadNumberSet("Plain");
  EXPECT_EQ(datafiles::FontName, "Plain");
  EXPECT_EQ(NumbersBmp->Width(), 36);
  EXPECT_EQ(NumbersBmp->DrawMode, platform::TDrawMode::dmBlend);
  EXPECT_EQ(CellsBmp->Pixel(4, 16), C(255, 255, 255));  // opaque small-digit spot
  EXPECT_EQ(CellsBmp->Pixel(12, 24),
            platform::BlendPixel(platform::Color32(255, 255, 255, 128), atlas.Pixel(12, 24), 255));
  EXPECT_EQ(CellsBmp->Pixel(5, 16), atlas.Pixel(5, 16));  // transparent elsewhere
  // Loaded again without the background set, the digits land a second time.
  LoadNumberSet("Plain");
  // Digit loads add up on the atlas: a channel at 0 under half-transparent white goes to about
  // 128, then to about 192. Code that changes the digit set must reload the background set first
  // to get a single layer.
  const std::uint32_t once = platform::BlendPixel(platform::Color32(255, 255, 255, 128), atlas.Pixel(12, 24), 255);
  EXPECT_EQ(CellsBmp->Pixel(12, 24), platform::BlendPixel(platform::Color32(255, 255, 255, 128), once, 255));

  // A set whose picture is absent falls back to "BIG", whereas one that has its picture but lacks
  // the mask raises, as "Half" does above.
  LoadNumberSet("Missing");
  EXPECT_EQ(datafiles::FontName, "BIG");
}

TEST_F(SkinSets, PreviewBlendsTheDigitPreviewOverTheBackgroundPreview) {
  // The preview is drawn into the caller's bitmap without resizing it, so the fill colour shows
  // which pixels were left alone.
  TBitmap32 image(30, 20, C(1, 1, 1));
  DrawStylePreview("Green", "BIG", image);
  EXPECT_EQ(image.Pixel(2, 2), C(200, 0, 0));  // digit preview opaque in its left half
  EXPECT_EQ(image.Pixel(15, 2), C(5, 6, 7));   // background preview through the transparent half
  EXPECT_EQ(image.Pixel(25, 2), C(1, 1, 1));   // beyond the preview the picture stays
  // Unlike LoadBackSet, the preview has no fallback: an absent set and a name that leaves the
  // folder both raise.
  EXPECT_THROW(DrawStylePreview("Missing", "BIG", image), platform::EFOpenError);
  EXPECT_THROW(DrawStylePreview("..\\Green", "BIG", image), platform::EFOpenError);
}
