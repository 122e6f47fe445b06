// Printing through a real CUPS server that the test starts for itself: the
// queues are listed, the board page arrives as a job that shows the board, and
// a queue that refuses, a missing queue and no server at all are clear errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "graphics/printpage.h"
#include "platform/printer.h"
#include "shell/programstate.h"
#include "tests/graphics/print_fixture.h"
#include "tests/print/cups_server.h"
#include "tests/print/print_support.h"
#include "tests/support/test_support.h"
#include "toolkit/skin_printdialog.h"

namespace fs = std::filesystem;
using platform::TBitmap32;
using print_support::CupsServer;

namespace {

class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Running()) << server.Error() << "\n" << server.Log();
    strips = print_fixture::Strips::For(50, 16, 3, 20);
    strips.Install();
    print_fixture::SetUpBoard(8, 50, 16);
    print_fixture::SetUpTexts();
  }
  void TearDown() override { shell::ResetProgramState(); }
  void PrintTo(const std::string& queue) {
    platform::Printer().Destination.Name = queue;
    platform::Printer().Destination.PdfFile = false;
    graphics::PrintBoard(true, true, true, 100, image);
  }

  testing_support::ScratchDir scratch;
  CupsServer server;
  print_fixture::Strips strips;
  TBitmap32 image;
};

}  // namespace

TEST_F(CupsPrint, ListsEveryQueueThenThePdfFile) {
  auto list = platform::PrintDestinations();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Name, CupsServer::FileQueue);  // the default comes first
  EXPECT_TRUE(list[0].IsDefault);
  EXPECT_EQ(list[0].Info, "File queue of the tests");
  EXPECT_EQ(list[1].Name, CupsServer::ClosedQueue);
  EXPECT_TRUE(list[2].PdfFile);
  EXPECT_EQ(list[2].Name, platform::PdfFileCaption);
}

// The dialog opens with the PDF file at once and takes in the service's
// queues, the default one selected, when the answer comes.
TEST_F(CupsPrint, TheDialogTakesTheQueuesInWhenTheServiceAnswers) {
  toolkit::TSkinPrintDialog dialog;
  dialog.Execute();
  ASSERT_EQ(dialog.Destinations().size(), 1u);
  EXPECT_TRUE(dialog.Destinations()[0].PdfFile);
  std::optional<std::vector<platform::TPrintDestination>> answer;
  while (!(answer = platform::TakeDestinations())) std::this_thread::yield();
  dialog.UpdateDestinations(std::move(*answer));
  ASSERT_EQ(dialog.Destinations().size(), 3u);
  EXPECT_EQ(dialog.ItemIndex(), 0);
  EXPECT_EQ(dialog.Destinations()[0].Name, CupsServer::FileQueue);
  EXPECT_FALSE(platform::TakeDestinations()) << "an answer is taken once";
  dialog.Cancel();
  dialog.UpdateDestinations({});  // a late answer after the close changes nothing
  EXPECT_EQ(dialog.Destinations().size(), 3u);
}

TEST_F(CupsPrint, TheBoardPageArrivesAsOneJob) {
  PrintTo(CupsServer::FileQueue);
  ASSERT_TRUE(server.WaitForJob(20000)) << server.Log();
  EXPECT_EQ(print_support::PdfPageCount(server.JobFile()), 1);
  // The queue names no paper, so the page fills A4: four device pixels a pixel.
  TBitmap32 page = print_support::RenderPdfPage(server.JobFile(), 1, platform::PrinterDpi);
  ASSERT_FALSE(page.Empty());
  EXPECT_EQ(print_support::DifferingPixels(page, 4, image, 2), 0);
  // The board is there: the top-left cell's clue digit on its tile.
  EXPECT_TRUE(print_support::Near(page.Pixel(4 * (58 + 2 + 25), 4 * (83 + 2 + 25)),
                                  print_fixture::DigitColor(2, print_fixture::SolutionDigit(8, 0, 0)), 2));
}

TEST_F(CupsPrint, TheDefaultQueueTakesAnUnnamedDestination) {
  PrintTo("");
  EXPECT_TRUE(server.WaitForJob(20000)) << server.Log();
}

TEST_F(CupsPrint, RefusedAndMissingQueuesAreClearErrors) {
  struct {
    const char* queue;
    const char* says;
  } cases[] = {{CupsServer::ClosedQueue, "abgelehnt"}, {"no-such-queue", "ung\xFCltig: no-such-queue"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queue);
    try {
      PrintTo(c.queue);
      ADD_FAILURE() << "printed";
    } catch (const platform::EPrintError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // The game goes on: the current folder stays, the page stays shown.
    EXPECT_EQ(fs::current_path(), scratch.Path());
    EXPECT_EQ(image.Width(), 620);
  }
  EXPECT_FALSE(fs::exists(server.JobFile()));
}

TEST(CupsNoServer, OffersThePdfFileAloneAndRefusesTheDefault) {
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(print_support::FreeLoopbackPort())).c_str(), 1);
  platform::ResetPrinterState();
  auto list = platform::PrintDestinations();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].PdfFile);
  platform::TPrinterSettings settings;
  EXPECT_THROW(platform::TPrintDocument(settings, "Kelvane"), platform::EPrintError);
  unsetenv("CUPS_SERVER");
  platform::ResetPrinterState();
}
