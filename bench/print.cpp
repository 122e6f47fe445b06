// The board page composed from the shipped print strips and drawn to PDF,
// each against a copy of the 620x877 page image in the same run (the ratio is
// what to compare across machines).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "datafiles/globals.h"
#include "game/board.h"
#include "graphics/printpage.h"
#include "platform/printer.h"
#include "shell/programstate.h"
#include "tests/support/fixture_solution.h"

namespace {

// Both page benchmarks call this before their timed loops and share the globals it fills, so the
// work happens once per process and stays out of the timings.
void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  shell::ResetProgramState();
  game::MaxIndex = 8;
  game::Board.CellSize = 60;
  game::Board.CandidateSize = 20;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      game::TCell& c = game::Board.Cells[x][y];
      int d = testing_support::FixtureSolutionDigit(x, y);
      // The sign and Given share one test and Value has another, which mixes the cell kinds: at
      // (0, 0) the solution is -d, given and filled; at (1, 0) it is d, not given and empty; at
      // (1, 2) it is -d, given but empty.
      c.Solution = static_cast<std::int8_t>((x + y) % 3 == 0 ? -d : d);
      c.Given = (x + y) % 3 == 0;
      c.Value = static_cast<std::int8_t>((x + y) % 2 == 0 ? d : 0);
      c.Marks.fill(1);
      // Alternates by 3x3 block: x = 4, y = 0 gives (1 + 0) % 2 = 1, the centre block (1 + 1) % 2
      // = 0.
      c.Shade = static_cast<std::uint8_t>((x / 3 + y / 3) % 2);
    }
  }
  datafiles::LangTexts.Clear();
  // Every line the page reads, its footer the last.
  for (int i = 0; i <= graphics::PrintFooterLine; ++i) datafiles::LangTexts.Add("Text");
}

void BM_RenderPrintPage(benchmark::State& state) {
  SetUpGame();
  platform::TBitmap32 image;
  for (auto _ : state) {
    graphics::RenderPrintPage(true, true, true, image);
    benchmark::DoNotOptimize(image.Bits());
  }
}
BENCHMARK(BM_RenderPrintPage)->Unit(benchmark::kMillisecond);

void BM_PageAsPdf(benchmark::State& state) {
  SetUpGame();
  platform::TBitmap32 image;
  // Composed once, ahead of the loop, so the timing covers just creating the document, stretching
  // the image over its full page and producing the PDF bytes.
  graphics::RenderPrintPage(true, true, true, image);
  platform::TPrinterSettings settings;
  settings.Destination.PdfFile = true;
  settings.FileName = "unused.pdf";
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::TPrintDocument doc(settings, "Kelvane");
    graphics::DrawBitmapStretched(doc, platform::MakeRect(0, 0, doc.PageWidth(), doc.PageHeight()), image);
    bytes = doc.RenderPdf(1).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PageAsPdf)->Unit(benchmark::kMillisecond);

void BM_PageCopyBaseline(benchmark::State& state) {
  // The same dimensions as the composed page, so the ratio compares equal pixel counts.
  platform::TBitmap32 from(graphics::PrintPageWidth, graphics::PrintPageHeight, 0xFFFFFFFF), to;
  for (auto _ : state) {
    to = from;
    benchmark::DoNotOptimize(to.Bits());
  }
}
BENCHMARK(BM_PageCopyBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
