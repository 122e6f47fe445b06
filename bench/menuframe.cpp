// The menu is drawn over the scene on every repaint while it is shown. The
// baseline is the copy of the scene every repaint makes anyway; the menu's
// cost is the frame with the main page (cached texts) against it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "platform/bitmap32.h"
#include "shell/menucontrols.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"

namespace {

platform::TBitmap32& Scene() {
  static platform::TBitmap32 scene(800, 600, platform::Color32(40, 90, 60));
  return scene;
}

void BM_SceneCopy(benchmark::State& state) {
  platform::TBitmap32 frame(800, 600);
  for (auto _ : state) {
    std::copy(Scene().Bits(), Scene().Bits() + 800 * 600, frame.Bits());
    benchmark::DoNotOptimize(frame.Bits());
  }
}
BENCHMARK(BM_SceneCopy);

void BM_FrameWithMenu(benchmark::State& state) {
  std::filesystem::current_path(KELVANE_DATAS_DIR);
  shell::ResetMenu();
  shell::CurrentPage = state.range(0);
  shell::BuildMenuPage(static_cast<std::uint8_t>(state.range(0)));
  shell::MenuForm().MenuPanel.Visible = shell::MenuForm().MenuPanel.Enabled = true;
  for (auto _ : state) benchmark::DoNotOptimize(shell::ComposeMenuFrame(Scene(), 0).Bits());
}
BENCHMARK(BM_FrameWithMenu)->Arg(1)->Arg(10)->Arg(11);

}  // namespace

BENCHMARK_MAIN();
