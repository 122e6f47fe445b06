// The PDF-file destination: the board page printed to a file renders back to
// the page image, at its fitted size and scaled, and the file is written whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "graphics/printpage.h"
#include "platform/environment.h"
#include "platform/printer.h"
#include "shell/programstate.h"
#include "tests/graphics/print_fixture.h"
#include "tests/print/print_support.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using platform::TBitmap32;

namespace {

class PdfFile : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::ResetProgramState();
    strips = print_fixture::Strips::For(50, 16, 3, 20);
    strips.Install();
    print_fixture::SetUpBoard(8, 50, 16);
    print_fixture::SetUpTexts();
    platform::Printer().Destination = PdfDestination();
    platform::Printer().FileName = (scratch.Path() / "board.pdf").string();
  }
  void TearDown() override { shell::ResetProgramState(); }
  static platform::TPrintDestination PdfDestination() { return platform::PrintDestinations().back(); }
  fs::path Pdf() const { return scratch.Path() / "board.pdf"; }

  testing_support::ScratchDir scratch;
  print_fixture::Strips strips;
};

}  // namespace

TEST_F(PdfFile, RendersBackToThePageImageAtEachSize) {
  // 100 % fills A4 (2480x3508 device pixels) exactly, 50 % its top-left
  // quarter. Poppler smooths pictures it enlarges less than four times, so each
  // is read back where a page-image pixel is four by four, at its centre.
  struct {
    std::uint8_t scale;
    int dpi;
  } cases[] = {{100, 300}, {50, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.scale));
    fs::current_path(scratch.Path());  // the last print made the data folder current
    TBitmap32 image;
    graphics::PrintBoard(true, true, true, c.scale, image);
    EXPECT_EQ(fs::current_path(), platform::ProgramFolder() / "DATAS");
    ASSERT_EQ(print_support::PdfPageCount(Pdf()), 1);
    TBitmap32 page = print_support::RenderPdfPage(Pdf(), 1, c.dpi, 2480 + 40, 3508 + 40);
    ASSERT_FALSE(page.Empty());
    EXPECT_EQ(print_support::DifferingPixels(page, 4, image, 2), 0);
    if (c.scale == 50) {
      EXPECT_TRUE(print_support::AllWhite(page, platform::MakeRect(2480 + 2, 0, page.Width(), page.Height()), 0));
      EXPECT_TRUE(print_support::AllWhite(page, platform::MakeRect(0, 3508 + 2, page.Width(), page.Height()), 0));
    }
  }
}

TEST_F(PdfFile, CopiesAreRepeatedPages) {
  platform::Printer().Copies = 3;
  TBitmap32 image;
  graphics::PrintBoard(false, false, false, 100, image);
  EXPECT_EQ(print_support::PdfPageCount(Pdf()), 3);
}

TEST_F(PdfFile, FailedWritesKeepTheOldFile) {
  { std::ofstream(Pdf()) << "old"; }
  TBitmap32 image;
  // A file in a folder that does not exist cannot be made.
  platform::Printer().FileName = (scratch.Path() / "missing" / "board.pdf").string();
  EXPECT_THROW(graphics::PrintBoard(false, false, false, 100, image), platform::EFCreateError);
  EXPECT_FALSE(fs::exists(scratch.Path() / "missing"));
  // A name taken by a folder: the rename fails and leaves no temporary file.
  fs::create_directory(scratch.Path() / "taken.pdf");
  platform::Printer().FileName = (scratch.Path() / "taken.pdf").string();
  EXPECT_THROW(graphics::PrintBoard(false, false, false, 100, image), platform::EFCreateError);
  for (const auto& e : fs::directory_iterator(scratch.Path())) {
    EXPECT_EQ(e.path().filename().string().find(".pdf."), std::string::npos) << e.path();
  }
  EXPECT_EQ(print_support::ReadTextFile(Pdf()), "old");
  // The data folder is made current only after a print that worked.
  EXPECT_EQ(fs::current_path(), scratch.Path());
  // And a print that works replaces the old file whole.
  platform::Printer().FileName = Pdf().string();
  graphics::PrintBoard(false, false, false, 100, image);
  EXPECT_EQ(print_support::PdfPageCount(Pdf()), 1);
}

TEST_F(PdfFile, NoFileNameIsAClearError) {
  platform::Printer().FileName.clear();
  TBitmap32 image;
  EXPECT_THROW(graphics::PrintBoard(false, false, false, 100, image), platform::EPrintError);
}
