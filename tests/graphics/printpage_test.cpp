// The printed board page: its geometry, each cell style and option, golden
// pages, the refused strips, and the fitting of the page to the paper.
#include "graphics/printpage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/convert.h"
#include "shell/programstate.h"
#include "tests/graphics/print_fixture.h"
#include "tests/support/reference_image.h"
#include "tests/support/test_support.h"

using namespace print_fixture;
using graphics::RenderPrintPage;
using platform::TBitmap32;

namespace {

constexpr std::uint32_t kWhite = Color32(255, 255, 255);
constexpr std::uint32_t kBlack = Color32(0, 0, 0);

class PrintPage : public ::testing::Test {
 public:
  void SetUp() override { Use(8, 50, 16, 20); }
  void TearDown() override { shell::ResetProgramState(); }
  void Use(int n, int cs, int p, int s) {
    strips = Strips::For(cs, p, BoxOf(n), s);
    strips.Install();
    SetUpBoard(n, cs, p);
    SetUpTexts();
  }
  TBitmap32 Render(bool solution, bool candidates, bool markEntries) {
    TBitmap32 image;
    RenderPrintPage(solution, candidates, markEntries, image);
    return image;
  }
  testing_support::ScratchDir scratch;
  Strips strips;
};

bool HasInk(const TBitmap32& b, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if ((b.Pixel(x, y) & 0xFFFFFF) < 0x404040) return true;
    }
  }
  return false;
}

}  // namespace

TEST_F(PrintPage, PlacesThePictureAsTheWorkedExamplesSay) {
  struct {
    bool solution;
    int left, top, height;
  } cases[] = {{false, 58, 173, 530}, {true, 58, 83, 710}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    TBitmap32 page = Render(c.solution, false, false);
    ASSERT_EQ(page.Width(), 620);
    ASSERT_EQ(page.Height(), 877);
    EXPECT_EQ(page.Pixel(c.left, c.top), kBlack);  // the frame's corner
    EXPECT_EQ(page.Pixel(c.left - 1, c.top), kWhite);
    EXPECT_EQ(page.Pixel(c.left, c.top - 1), kWhite);
    // The frame's right edge runs four pixels past the bottom line.
    EXPECT_EQ(page.Pixel(c.left + 9 * 50 + 3, c.top + 9 * 50 + 3), kBlack);
    EXPECT_EQ(page.Pixel(c.left + 9 * 50 + 4, c.top + 9 * 50 + 3), kWhite);
    // The three text lines at 456, 474 and 492 of the picture, nothing above.
    for (int line : {456, 474, 492})
      EXPECT_TRUE(HasInk(page, c.left + 3, c.top + line, c.left + 60, c.top + line + 16));
    EXPECT_FALSE(HasInk(page, c.left + 3, c.top + 454, c.left + 200, c.top + 456));
    EXPECT_EQ(page.Pixel(c.left + 503, c.top + c.height - 1), kWhite);
  }
  TBitmap32 page = Render(true, false, false);
  // The board's top-left cell (a clue, digit 1) lands in the block's bottom-right corner.
  EXPECT_EQ(page.Pixel(58 + 483 + 10, 83 + 669 + 10), SolutionColor(0, SolutionDigit(8, 0, 0)));
  // And the bottom-right cell in its top-left corner; x0 = 323, y0 = 509.
  int sol = SolutionDigit(8, 8, 8);
  int column = KindOf(8, 8) == CellKind::Clue ? 0 : 1;
  EXPECT_EQ(page.Pixel(58 + 323 + 10, 83 + 509 + 10), SolutionColor(column, sol));
  EXPECT_TRUE(HasInk(page, 58 + 323, 83 + 489, 58 + 400, 83 + 505));  // the caption
  EXPECT_EQ(page.Pixel(58 + 323, 83 + 508), kBlack);                  // the block's frame
}

// The second text line is a line of the game texts; an empty one is left out
// and the lines around it stay where they are.
TEST_F(PrintPage, FooterLineComesFromTheGameTextsOrIsLeftOut) {
  const int left = 58, top = 173;
  auto ink = [&](const TBitmap32& page, int line) {
    return HasInk(page, left + 3, top + line, left + 300, top + line + 14);
  };
  TBitmap32 page = Render(false, false, false);
  for (int line : {456, 475, 492}) EXPECT_TRUE(ink(page, line)) << line;
  datafiles::LangTexts[graphics::PrintFooterLine] = "";
  page = Render(false, false, false);
  EXPECT_FALSE(ink(page, 475));
  EXPECT_TRUE(ink(page, 456));
  EXPECT_TRUE(ink(page, 492));
}

TEST_F(PrintPage, EachCellStyleFollowsItsOption) {
  auto centre = [](const TBitmap32& page, int x, int y) {
    return page.Pixel(58 + 2 + x * 50 + 25, 173 + 2 + y * 50 + 25);
  };
  // One cell of each kind: (0,0) a clue, (5,0) entered, (1,3) a duplicate, (1,0) empty.
  ASSERT_EQ(KindOf(0, 0), CellKind::Clue);
  ASSERT_EQ(KindOf(5, 0), CellKind::Entered);
  ASSERT_EQ(KindOf(1, 3), CellKind::Duplicate);
  ASSERT_EQ(KindOf(1, 0), CellKind::Empty);
  for (bool candidates : {false, true}) {
    for (bool mark : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "candidates " << candidates << " mark " << mark);
      TBitmap32 page = Render(false, candidates, mark);
      EXPECT_EQ(centre(page, 0, 0), DigitColor(2, SolutionDigit(8, 0, 0)));
      EXPECT_EQ(centre(page, 5, 0), DigitColor(0, SolutionDigit(8, 5, 0)));
      EXPECT_EQ(centre(page, 1, 3), DigitColor(mark ? 1 : 0, -game::Board.Cells[1][3].Value));
      // Outside its glyph a digit leaves the cell's tile.
      EXPECT_EQ(page.Pixel(58 + 2 + 5 * 50 + 5, 173 + 2 + 5), TileColor(game::Board.Cells[5][0].Shade));
      // Empty cell (1,0): mark k = j*3 + i + 1 sits at (i*16, j*16) of the cell.
      for (int k = 1; k <= 9; ++k) {
        int i = (k - 1) % 3, j = (k - 1) / 3;
        std::uint32_t got = page.Pixel(58 + 2 + 50 + i * 16 + 8, 173 + 2 + j * 16 + 8);
        int shade = game::Board.Cells[1][0].Shade;
        EXPECT_EQ(got, candidates && Marked(1, 0, k) ? MarkColor(shade, k) : TileColor(shade)) << "mark " << k;
      }
    }
  }
  // A marked cell that holds a digit shows no marks.
  game::Board.Cells[5][0].Marks.fill(1);
  TBitmap32 page = Render(false, true, false);
  EXPECT_EQ(page.Pixel(58 + 2 + 5 * 50 + 8, 173 + 2 + 8), TileColor(game::Board.Cells[5][0].Shade));
}

TEST_F(PrintPage, SmallBoardHasTwoByTwoBoxesAndMarks) {
  Use(3, 60, 30, 24);
  TBitmap32 page = Render(true, true, true);
  int w = 60 * 5 + 4, h = 24 * 4 + w + 26;
  int left = (620 - w) / 2, top = (877 - h) / 2;
  int mid = top + 2 + 30;  // inside the first row of cells
  for (int x : {0, 3, 120, 123, 240, 243}) EXPECT_EQ(page.Pixel(left + x, mid), kBlack) << x;
  for (int x : {4, 62, 119, 124, 182}) EXPECT_NE(page.Pixel(left + x, mid), kBlack) << x;
  // Cell (1,0) is empty: its four marks on a 2x2 grid of 30-pixel squares.
  ASSERT_EQ(KindOf(1, 0), CellKind::Empty);
  for (int k = 1; k <= 4; ++k) {
    int i = (k - 1) % 2, j = (k - 1) / 2;
    int shade = game::Board.Cells[1][0].Shade;
    EXPECT_EQ(page.Pixel(left + 2 + 60 + i * 30 + 15, top + 2 + j * 30 + 15),
              Marked(1, 0, k) ? MarkColor(shade, k) : TileColor(shade));
  }
}

// The whole page of each option set, colour for colour, against the PNG
// goldens in tests/graphics/golden.
TEST_F(PrintPage, MatchesTheGoldenPages) {
  struct {
    const char* name;
    int n, cs, p, s;
    bool solution, candidates, mark;
  } cases[] = {
      {"plain", 8, 50, 16, 20, false, false, false},     {"solution", 8, 50, 16, 20, true, false, false},
      {"candidates", 8, 50, 16, 20, false, true, false}, {"marked", 8, 50, 16, 20, false, false, true},
      {"all", 8, 50, 16, 20, true, true, true},          {"all_cs40", 8, 40, 13, 16, true, true, true},
      {"all_4x4", 3, 60, 30, 24, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.n, c.cs, c.p, c.s);
    testing_support::ExpectMatchesReference(Render(c.solution, c.candidates, c.mark),
                                            std::string("tests/graphics/golden/printpage_") + c.name + ".png");
  }
}

TEST_F(PrintPage, RefusedStripsRaiseAndLeaveTheImage) {
  struct {
    const char* what;
    std::function<void(PrintPage&)> spoil;
    bool isRange;
  } cases[] = {
      {"no tile strip", [](PrintPage& t) { t.strips.files.erase("Graphics\\Backs\\Print8.K5B"); }, false},
      {"no digit strip", [](PrintPage& t) { t.strips.files.erase("Graphics\\Numbers\\Print.K5B"); }, false},
      {"no solution strip", [](PrintPage& t) { t.strips.files.erase("Graphics\\Numbers\\PrintSlt.K5B"); }, false},
      {"no digit mask", [](PrintPage& t) { t.strips.files.erase("Graphics\\Numbers\\Printa.K5B"); }, false},
      {"solution digits over 255",
       [](PrintPage& t) { t.strips.files["Graphics\\Numbers\\PrintSlt.K5B"] = SolutionStrip(256); }, true},
      {"solution wider than the page",
       [](PrintPage& t) { t.strips.files["Graphics\\Numbers\\PrintSlt.K5B"] = SolutionStrip(60); }, true},
      {"mark squares beyond 255",
       [](PrintPage& t) {
         t.Use(8, 200, 60, 20);
         t.strips.files["Graphics\\Backs\\Print8.K5B"] = TileStrip(200, 60, 3);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Use(8, 50, 16, 20);
    c.spoil(*this);
    strips.Install();
    TBitmap32 image(3, 2, Color32(1, 2, 3));
    if (c.isRange) {
      EXPECT_THROW(RenderPrintPage(true, true, true, image), platform::ERangeError);
    } else {
      EXPECT_THROW(RenderPrintPage(true, true, true, image), platform::EFOpenError);
    }
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Pixel(2, 1), Color32(1, 2, 3));
  }
  // Without the solution its strip is not needed.
  Use(8, 50, 16, 20);
  strips.files.erase("Graphics\\Numbers\\PrintSlt.K5B");
  strips.Install();
  TBitmap32 image;
  EXPECT_NO_THROW(RenderPrintPage(false, true, true, image));
}

TEST(PrintSize, FillsOneDirectionThenScales) {
  struct {
    int pw, ph;
    std::uint8_t scale;
    int w, h;
  } cases[] = {
      {2480, 3508, 100, 2480, 3508},  // A4 at 300 dpi holds the page's proportions exactly
      {2480, 3508, 50, 1240, 1754},  {2000, 3508, 100, 2000, 2829},  // relatively narrower paper fills its width
      {2480, 3000, 100, 2121, 3000},                                 // relatively wider paper fills its height
      {2480, 3508, 0, 0, 0},         {2480, 3508, 255, 6324, 8945},
      {101, 143, 50, 50, 72},  // 50.5 goes to the even 50, 71.5 to the even 72
  };
  for (const auto& c : cases) {
    platform::TSize got = graphics::FittedPrintSize(620, 877, c.pw, c.ph, c.scale);
    EXPECT_EQ(got.Width, c.w) << c.pw << "x" << c.ph << " at " << int(c.scale);
    EXPECT_EQ(got.Height, c.h) << c.pw << "x" << c.ph << " at " << int(c.scale);
  }
  EXPECT_EQ(graphics::MulDiv(1, 1, 2), 1);
  EXPECT_EQ(graphics::MulDiv(-1, 1, 2), -1);
  EXPECT_EQ(graphics::MulDiv(877, 2000, 620), 2829);
  EXPECT_EQ(graphics::MulDiv(5, 1, 0), -1);
}

TEST_F(PrintPage, ShippedStripsComposeThePage) {
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  SetUpBoard(8, 60, 20);  // the cell size of the shipped sets
  TBitmap32 page = Render(true, true, true);
  ASSERT_EQ(page.Width(), 620);
  // Ink in the board, in the text lines and in the solution block.
  int w = 60 * 10 + 4, left = (620 - w) / 2, top = (877 - (20 * 9 + w + 26)) / 2;
  EXPECT_TRUE(HasInk(page, std::max(left + 2, 0), top + 2, left + 2 + 540, top + 2 + 540));
  EXPECT_TRUE(HasInk(page, std::max(left + 3, 0), top + w - 60 + 2, left + 200, top + w - 60 + 60));
  int x0 = w - 180 - 1, y0 = w - 20 + 25;
  EXPECT_TRUE(HasInk(page, left + x0 + 2, top + y0 + 2, left + x0 + 178, top + y0 + 178));
}
