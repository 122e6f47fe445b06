// The manual's print: its paragraphs wrapped, cut into pages and placed with
// their alignment, indent and fonts, and the printed file holding all of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/printer.h"
#include "shell/printmanual.h"
#include "tests/print/print_support.h"
#include "tests/support/test_support.h"
#include "toolkit/skin_style.h"

namespace fs = std::filesystem;
using toolkit::TRichParagraph;
using toolkit::TRichRun;
using toolkit::TTextAlign;

namespace {

// The colour holds red in its lowest byte, so 0x0000FF is red and the default 0 is black.
TRichRun TextRun(const std::string& text, int size = 10, bool bold = false, bool italic = false,
                 std::int32_t color = 0) {
  TRichRun r;
  r.Text = text;
  r.Font.Size = size;
  r.Font.Bold = bold;
  r.Font.Color = color;
  r.Italic = italic;
  return r;
}

// An alignment of -1 leaves the choice to the fallback given to the layout; 0 is left, 1 centred,
// 2 right. The indent counts screen pixels, 96 to the inch.
TRichParagraph Para(std::vector<TRichRun> runs, int align = -1, int indent = 0) {
  TRichParagraph p;
  p.Runs = std::move(runs);
  p.Alignment = align;
  p.LeftIndent = indent;
  return p;
}

// Words(30, 3) gives "word30 word31 word32", with no blank at either end. Numbered words make a
// lost or doubled one show up.
std::string Words(int from, int count) {
  std::string s;
  for (int i = from; i < from + count; ++i) s += (s.empty() ? "" : " ") + std::string("word") + std::to_string(i);
  return s;
}

// Blanks at the end of a line leave no ink, so they are taken off before a piece is measured
// against the width.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Holds settings for a PDF file in a scratch folder. They are the fixture's own: a test that
// prints through the global printer has to assign them to it first.
class Manual : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetPrinterState();
    // The PDF file is the last destination in the list, so this works with or without print
    // queues.
    settings.Destination = platform::PrintDestinations().back();
    settings.FileName = (scratch.Path() / "manual.pdf").string();
  }
  // A test may have replaced the global printer's settings; the next one must not inherit them.
  void TearDown() override { platform::ResetPrinterState(); }

  testing_support::ScratchDir scratch;
  platform::TPrinterSettings settings;
};

}  // namespace

// Lays out far more text than one page holds and checks each piece against the area, then the
// joined pieces against the source.
TEST_F(Manual, WrapsAndPaginatesWithinTheArea) {
  platform::TPrintDocument doc(settings, "t");
  const int width = 1500, height = 2000;
  std::vector<TRichParagraph> paras;
  // Paragraph i holds words 30i to 30i + 29, so word0 to word1199 occur once each.
  for (int i = 0; i < 40; ++i) paras.push_back(Para({TextRun(Words(i * 30, 30))}));
  paras.push_back(Para({TextRun(std::string(400, 'x'))}));  // one word wider than a line
  auto pieces = shell::LayoutRichText(doc, paras, TTextAlign::Left, width, height);
  ASSERT_FALSE(pieces.empty());
  std::string all;
  // Starting at -1 lets a first piece at the very top pass.
  int lastPage = 0, lastY = -1;
  for (const auto& p : pieces) {
    EXPECT_LE(p.X + doc.TextWidth(Trimmed(p.Text), p.Font), width) << p.Text;
    EXPECT_LE(p.Y + doc.LineHeight(p.Font), height);
    EXPECT_GE(p.Page, lastPage);
    // Y starts again at the top of each page, so it is compared only within one. Equal values are
    // allowed, since pieces can share a line.
    if (p.Page == lastPage) {
      EXPECT_GE(p.Y, lastY);
    }
    lastPage = p.Page;
    lastY = p.Y;
    all += p.Text;
  }
  EXPECT_GE(lastPage, 2);  // 40 paragraphs of 30 words do not fit two pages this small
  // Nothing lost, nothing doubled, in order.
  std::string want;
  // The first run is enough, as each paragraph here has just one.
  for (const auto& p : paras) want += p.Runs[0].Text;
  std::string got;
  // Blanks are left out on both sides: a line break may swallow one, and the long word is cut
  // where the source has none.
  for (char c : all)
    if (c != ' ') got += c;
  std::string wantNoBlanks;
  for (char c : want)
    if (c != ' ') wantNoBlanks += c;
  EXPECT_EQ(got, wantNoBlanks);
}

TEST_F(Manual, PlacesEachParagraphByItsAlignmentAndIndent) {
  platform::TPrintDocument doc(settings, "t");
  const int width = 2000;
  struct {
    int align;
    TTextAlign fallback;
    int indent;
    // The expected left edge, counted from the indent. With 2000 available and 300 of ink,
    // centring gives 850 and right alignment 1700.
    int (*x)(int avail, int ink, int indent);
  } cases[] = {
      {-1, TTextAlign::Left, 0, [](int, int, int) { return 0; }},
      {-1, TTextAlign::Right, 0, [](int avail, int ink, int) { return avail - ink; }},
      {1, TTextAlign::Left, 0, [](int avail, int ink, int) { return (avail - ink) / 2; }},
      {2, TTextAlign::Left, 0, [](int avail, int ink, int) { return avail - ink; }},
      {0, TTextAlign::Right, 96, [](int, int, int) { return 0; }},  // 96 screen pixels are an inch
  };
  for (const auto& c : cases) {
    auto pieces = shell::LayoutRichText(doc, {Para({TextRun("Sudoku")}, c.align, c.indent)}, c.fallback, width, 3000);
    ASSERT_EQ(pieces.size(), 1u);
    // Screen pixels to device pixels: an indent of 96 becomes PrinterDpi, one inch.
    int indent = c.indent * platform::PrinterDpi / 96;
    int ink = doc.TextWidth("Sudoku", pieces[0].Font);
    EXPECT_EQ(pieces[0].X, indent + c.x(width - indent, ink, indent)) << c.align << " " << c.indent;
  }
  // Runs of different sizes on one line share a baseline.
  auto pieces = shell::LayoutRichText(doc, {Para({TextRun("small ", 8), TextRun("Big ", 24), TextRun("small", 8)})},
                                      TTextAlign::Left, width, 3000);
  ASSERT_EQ(pieces.size(), 3u);
  // Y is the top of a piece, so the baseline lies one ascent below it. The small runs therefore
  // start lower than the big one.
  int baseline = pieces[1].Y + doc.Ascent(pieces[1].Font);
  EXPECT_EQ(pieces[0].Y + doc.Ascent(pieces[0].Font), baseline);
  EXPECT_EQ(pieces[2].Y + doc.Ascent(pieces[2].Font), baseline);
  EXPECT_GT(pieces[1].X, pieces[0].X);
  // An empty paragraph still takes a line.
  pieces =
      shell::LayoutRichText(doc, {Para({TextRun("a")}), Para({}), Para({TextRun("b")})}, TTextAlign::Left, width, 3000);
  // The empty paragraph yields no piece of its own. It shows only in the last one, which sits on
  // the third line, two line heights down.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].Y, 2 * doc.LineHeight(pieces[0].Font));
}

// Prints through the global printer and reads the finished file back with poppler: page count,
// order of the text, fonts and colours.
TEST_F(Manual, PrintsAllPagesWithTheirFonts) {
  platform::Printer() = settings;
  toolkit::TSkinRichEdit edit("RichEdit1");
  std::vector<TRichParagraph> paras;
  paras.push_back(Para({TextRun("Kelvane Manual", 18, true)}, 1));
  paras.push_back(Para({TextRun("Pencil marks ", 10), TextRun("in italics", 10, false, true),
                        TextRun(" and red", 10, true, false, 0x0000FF)}));
  // 120 paragraphs of 12 words end with word1439, which is looked for below to show that the later
  // pages hold their text.
  for (int i = 0; i < 120; ++i) paras.push_back(Para({TextRun(Words(i * 12, 12), 10, false)}));
  paras.push_back(Para({TextRun("The last line.")}));
  edit.SetParagraphs(paras);
  shell::PrintRichEdit(edit, "Kelvane");
  fs::path pdf = scratch.Path() / "manual.pdf";
  EXPECT_GE(print_support::PdfPageCount(pdf), 2);
  std::string text = print_support::PdfText(pdf);
  std::size_t title = text.find("Kelvane Manual"), first = text.find("word0 "), last = text.find("The last line.");
  ASSERT_NE(title, std::string::npos);
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  EXPECT_LT(title, first);
  EXPECT_LT(first, last);
  EXPECT_NE(text.find("word1439"), std::string::npos);
  std::string fonts = print_support::PdfFonts(pdf);
  // The title and the red run are bold, the middle run of the second paragraph is italic.
  EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("LiberationSans-Italic"), std::string::npos) << fonts;
  // The red run is red on the sheet; the title is centred.
  platform::TBitmap32 page = print_support::RenderPdfPage(pdf, 1, 75);
  ASSERT_FALSE(page.Empty());
  bool red = false;
  int titleLeft = page.Width(), titleRight = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < page.Width(); ++x) {
      std::uint32_t c = page.Pixel(x, y);
      // Thresholds instead of exact values, because smoothing blends the edges of the letters with
      // the paper.
      if (platform::RedOf(c) > 200 && platform::GreenOf(c) < 80 && platform::BlueOf(c) < 80) red = true;
      // At 75 dpi the title lies in the top 40 rows; the rows below belong to other paragraphs and
      // would spoil its extent.
      if (y < 40 && platform::GreenOf(c) < 128) {
        titleLeft = std::min(titleLeft, x);
        titleRight = std::max(titleRight, x);
      }
    }
  }
  EXPECT_TRUE(red);
  // Equal margins make the two edges add up to the page width: ink from 200 to 420 on a 620 pixel
  // page gives 620. A sum off by 8 is a title off by 4.
  EXPECT_NEAR(titleLeft + titleRight, page.Width(), 8);
}
