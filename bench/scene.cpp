// The scene's drawing: the full redraw and one typical play frame (the clock,
// two cells and the candidate squares, then the present of what changed to a
// real window), each also as a ratio to one opaque copy of the whole 800x600
// scene measured in the same run. The present goes to the display DISPLAY
// names (SDL's x11 driver), else to SDL's dummy driver, where sending costs
// nothing; the label says which. The X server's share of a present is the
// whole-program runner's to measure (bench_whole_process).
#include "graphics/scene.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>

#include "game/board.h"
#include "game/state.h"
#include "graphics/drawing.h"
#include "graphics/hud.h"
#include "graphics/skins.h"
#include "graphics/start.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/programstate.h"
#include "tests/support/test_seams.h"

namespace {

using platform::Color32;
using platform::TBitmap32;

// Skins of the shipped geometry (60-pixel cells), with soft-edged digits so
// the blends do real work.
void InstallSkins() {
  using namespace graphics;
  auto make = [](std::unique_ptr<TBitmap32>& target, int w, int h, bool blend) {
    target = std::make_unique<TBitmap32>(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto alpha = static_cast<std::uint8_t>(blend ? (x * 7 + y * 3) % 256 : 255);
        target->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, alpha));
      }
    }
    target->DrawMode = blend ? platform::TDrawMode::dmBlend : platform::TDrawMode::dmOpaque;
  };
  make(BackBmp, 800, 600, false);
  make(HudBmp, 256, 256, false);
  make(CellsBmp, 120, 780, false);
  make(NumbersBmp, 180, 540, true);
  make(PickerBmp, 136, 136, true);
  make(SolvedBmp, 400, 300, true);
  THudLayout& l = HudLayout;
  l.ClockX = 600;
  l.ClockY = 40;
  for (int g = 0; g <= 10; ++g) {
    l.GlyphLeft[g] = static_cast<std::uint8_t>(g == 10 ? 240 : 24 * g);
    l.GlyphRight[g] = static_cast<std::uint8_t>(l.GlyphLeft[g] + (g == 10 ? 12 : 24));
    l.GlyphBottom[g] = 40;
  }
  for (int i = 1; i <= 3; ++i) l.ButtonPos[i] = {660, static_cast<std::uint16_t>(340 + 60 * i)};
  l.ButtonSrcY = 48;
  l.ButtonW = 80;
  l.ButtonH = 40;
  l.LevelX = 660;
  l.LevelY = 110;
  l.LevelSrcY = 176;
  l.LevelW = l.LevelH = 40;
  game::TBoard& b = game::Board;
  b.OriginX = b.OriginY = 30;
  b.CellSize = 60;
  b.CandidateSize = 20;
  b.PickerTileSize = 40;
  b.PickerWidth = b.PickerHeight = 136;
  b.PickerOffsetX = b.PickerOffsetY = 8;
}

// A game in progress: clues, entries and pencil marks spread over the board.
void SetUpGame() {
  // The drawing is driven from here; the game core's own calls do nothing.
  shell::ResetProgramState();
  testing_support::WireQuietly(game::GameSeams);
  game::InitBoard();
  game::ClearBoard();
  InstallSkins();
  graphics::SetupScene();
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) {
      game::TCell& cell = game::CellAt(x, y);
      const int kind = (x * 5 + y * 3) % 4;
      if (kind == 0) {
        cell.Value = static_cast<std::int8_t>(-(1 + (x + y) % 9));
        cell.Given = 1;
      } else if (kind == 1) {
        cell.Value = static_cast<std::int8_t>(1 + (x * y) % 9);
      } else if (kind == 2) {
        cell.Marks[1 + x % 9] = cell.Marks[1 + y % 9] = 1;
      }
    }
  }
}

// This thread's processor time: a shared, busy machine inflates wall time, not this.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SceneCopySeconds() {
  TBitmap32 from(800, 600, 0xFF102030u), to(800, 600);
  constexpr int kCopies = 200;
  const double start = ThreadSeconds();
  for (int i = 0; i < kCopies; ++i) {
    from.DrawTo(to, 0, 0);
    benchmark::DoNotOptimize(to.Bits());
    benchmark::ClobberMemory();
  }
  return (ThreadSeconds() - start) / kCopies;
}

// Runs `body` per iteration and reports its processor time in microseconds
// and as a multiple of one scene copy.
template <typename Body>
void Measure(benchmark::State& state, Body body) {
  const double copy = SceneCopySeconds();
  double total = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    body();
    benchmark::DoNotOptimize(graphics::Scene.Bitmap.Bits());
    total += ThreadSeconds() - start;
    graphics::TakeSceneChanges();
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["us"] = each * 1e6;
  state.counters["scene_copy_us"] = copy * 1e6;
  state.counters["x_scene_copy"] = each / copy;
}

void BM_SceneCopy(benchmark::State& state) {
  TBitmap32 from(800, 600, 0xFF102030u), to(800, 600);
  for (auto _ : state) {
    from.DrawTo(to, 0, 0);
    benchmark::DoNotOptimize(to.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SceneCopy)->Unit(benchmark::kMicrosecond);

void BM_RedrawScene(benchmark::State& state) {
  SetUpGame();
  Measure(state, [] {
    for (int i = 1; i <= 3; ++i) graphics::SceneButtonDirty[i] = true;
    graphics::RedrawScene();
  });
}
BENCHMARK(BM_RedrawScene)->Unit(benchmark::kMicrosecond);

void BM_PlayFrame(benchmark::State& state) {
  SetUpGame();
  platform::CreateMainWindow("Kelvane", 800, 600, true);
  platform::ShowMainWindow();
  graphics::RedrawScene();
  platform::PresentBitmap(graphics::Scene.Bitmap, graphics::TakeSceneChanges());
  game::TBoard& b = game::Board;
  int step = 0;
  Measure(state, [&] {
    // The pointer moves between two empty cells, resting on a digit square.
    b.PrevCursorX = b.CursorX;
    b.PrevCursorY = b.CursorY;
    b.CursorX = static_cast<std::int8_t>(step % 2 == 0 ? 2 : 3);
    b.CursorY = 0;
    b.CursorDigit = static_cast<std::int8_t>(1 + step % 9);
    ++step;
    graphics::DrawClock(game::PlayTimeMs / 1000 + static_cast<std::uint32_t>(step));
    graphics::DrawCells(b.PrevCursorX, b.PrevCursorY, b.PrevCursorX, b.PrevCursorY);
    graphics::DrawCells(b.CursorX, b.CursorY, b.CursorX, b.CursorY);
    graphics::DrawCellCandidates();
    platform::PresentBitmap(graphics::Scene.Bitmap, graphics::TakeSceneChanges());
  });
  state.SetLabel("with the present, video driver " + platform::VideoDriverName());
  platform::ReleasePresenter();
  platform::ResetWindowState();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // SDL's x11 driver where a display is named; the dummy one otherwise.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
