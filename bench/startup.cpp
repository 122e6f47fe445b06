// In-process and warm: the game's start-up to its first frame presented, run
// again and again inside this one process, so the libraries are loaded, the
// data files are in the page cache and nothing of exec, linking or the X
// server is counted; and the processor time of ten seconds of an idle game
// through the message loop's own pacing. SDL's dummy video driver by default
// (the x11 one where SDL_VIDEODRIVER says so), where presenting costs next to
// nothing. What a player gets, from exec on a real X server beside a floor
// and GNOME Sudoku, is bench_whole_process's to measure. The start-up is
// compared with reading and decoding every data file once (its baseline in the
// same run); the idle load is itself a ratio: processor time over wall time.
#include "shell/startup.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/eventloop.h"
#include "shell/frameloop.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/programstate.h"
#include "shell/scenebuttons.h"
#include "shell/screenmode.h"
#include "shell/splash.h"
#include "shell/wiring.h"
#include "sound/soundstart.h"
#include "tests/support/inprocess_game.h"

namespace fs = std::filesystem;

namespace {

// A program folder in /tmp holding a copy of the built DATAS.
fs::path ProgramFolder() {
  static const fs::path folder = testing_support::ProgramFolderInTemp("kelvane-bench-");
  return folder;
}

void StartToFirstFrame() {
  if (!testing_support::StartToFirstFrame(ProgramFolder())) std::abort();
}

void Stop() {
  testing_support::StopGame();
  testing_support::ClearPlayerFiles(ProgramFolder());
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    StartToFirstFrame();
    state.PauseTiming();
    Stop();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Name("BM_StartToFirstFrame/in_process_warm");

void BM_ReadAllDataFilesBaseline(benchmark::State& state) {
  const fs::path datas = ProgramFolder() / "DATAS";
  fs::current_path(datas);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(datas)) {
      if (!e.is_regular_file()) continue;
      const auto rel = fs::relative(e.path(), datas).string();
      std::string logical = rel;
      for (auto& c : logical) c = c == '/' ? '\\' : c;
      auto s = datafiles::LoadCodedFile(logical, datafiles::CodeDecode, datafiles::DefaultFileKey);
      bytes += s.Size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadAllDataFilesBaseline)->Unit(benchmark::kMillisecond)->Iterations(10);

// Ten seconds of a game at rest: the message loop's work with no input.
void BM_IdleGameTenSeconds(benchmark::State& state) {
  for (auto _ : state) {
    StartToFirstFrame();
    // A first start opens the name page; the player has typed a name and plays.
    if (shell::MenuVisible) shell::ToggleMenu(false);
    game::GameState = game::GamePlaying;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    platform::TInputEvent event;
    int frames = 0;
    // The message loop's wait: input as it comes, one frame per refresh period.
    shell::TFramePacer pacer(platform::RefreshPeriodSeconds());
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      while (platform::WaitInputEvent(event, pacer.MsToNextFrame())) shell::DispatchEvent(event);
      pacer.FrameStarted();
      shell::IdleLoop();
      shell::Calls.PresentScene();
      ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["cpu_percent_of_one_core"] = 100.0 * (CpuSeconds() - cpuStart) / wall;
    state.counters["frames_per_second"] = frames / wall;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_rss_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    Stop();
  }
}
BENCHMARK(BM_IdleGameTenSeconds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(ProgramFolder());
  return 0;
}
