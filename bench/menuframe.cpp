// Frames of the running game with the menu shown, each including what is sent
// to the window. The game is started in-process from a copy of the built data
// folder, a name is typed on the name page, and the pages are built with their
// start actions and content (the name, the option lists, the manual). The
// baseline, measured in the same run, is a play frame with the menu hidden
// (x_play_frame is each frame's processor time over the baseline's); an idle
// menu frame should cost about as little. The time column holds the wait for
// the display's refresh; the processor time is the figure. The window is on the X
// display named by DISPLAY when there is one (the driver is in each label),
// else on SDL's dummy driver, where sending costs nothing.
#include "shell/menuframe.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafiles/badfiles.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/hiscores.h"
#include "game/hittest.h"
#include "game/puzzles.h"
#include "game/state.h"
#include "platform/events.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/boardclicks.h"
#include "shell/calls.h"
#include "shell/eventloop.h"
#include "shell/frameloop.h"
#include "shell/infotexts.h"
#include "shell/keyboard.h"
#include "shell/mainform.h"
#include "shell/menucontrols.h"
#include "shell/menunav.h"
#include "shell/menustate.h"
#include "shell/panelmenu.h"
#include "shell/scenebuttons.h"
#include "shell/screenmode.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/wiring.h"
#include "sound/soundstart.h"
#include "tests/support/inprocess_game.h"

namespace fs = std::filesystem;

namespace {

std::string Driver() {
  const char* d = std::getenv("SDL_VIDEODRIVER");
  return d != nullptr ? d : "";
}

fs::path ProgramFolder() {
  static const fs::path folder = testing_support::ProgramFolderInTemp("kelvane-menubench-");
  return folder;
}

// The program's own start up to its first frame, then the name typed on the
// name page that a first start opens; the game is then in play.
void StartGame() {
  static bool started = false;
  if (started) return;
  started = true;
  if (!testing_support::StartToFirstFrame(ProgramFolder())) std::abort();
  if (shell::MenuVisible) {
    shell::EditedName = "Ann";
    shell::Button1Click(shell::MenuForm().Button1);
  }
  if (shell::MenuVisible) shell::ToggleMenu(false);
  game::GameState = game::GamePlaying;
}

// One turn of the message loop: the events, the frame and what it sends.
void Frame() {
  platform::TInputEvent event;
  while (platform::PollInputEvent(event)) shell::DispatchEvent(event);
  shell::IdleLoop();
  shell::Calls.PresentScene();
}

// Shows the menu on `page`, built through the page's own start action.
void ShowPage(int page) {
  if (!shell::MenuVisible) shell::ToggleMenu(false);
  if (shell::CurrentPage != page) {
    shell::CurrentPage = page;
    shell::BuildMenuPage(static_cast<std::uint8_t>(page));
  }
  for (int i = 0; i < 3; ++i) Frame();  // the first frames send the new page
}

void HideMenu() {
  if (shell::MenuVisible) shell::ToggleMenu(false);
  game::GameState = game::GamePlaying;
  Frame();
}

// The whole process's processor time: SDL's and the display library's
// threads pay for what is sent as well.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double playFrameCpu = 0;  // the baseline's processor seconds per frame

void Report(benchmark::State& state, double cpuSeconds) {
  const double perFrame = cpuSeconds / static_cast<double>(state.iterations());
  state.counters["cpu_us_per_frame"] = perFrame * 1e6;
  if (playFrameCpu > 0) state.counters["x_play_frame"] = perFrame / playFrameCpu;
  state.SetLabel("driver " + Driver());
}

void BM_PlayFrameBaseline(benchmark::State& state) {
  StartGame();
  HideMenu();
  const double start = ProcessCpuSeconds();
  for (auto _ : state) Frame();
  playFrameCpu = (ProcessCpuSeconds() - start) / static_cast<double>(state.iterations());
  Report(state, ProcessCpuSeconds() - start);
}
BENCHMARK(BM_PlayFrameBaseline)->Iterations(300);

// Nothing on the page changes: nothing should be repainted or sent.
void BM_MenuFrameIdle(benchmark::State& state) {
  StartGame();
  ShowPage(static_cast<int>(state.range(0)));
  const double start = ProcessCpuSeconds();
  for (auto _ : state) Frame();
  Report(state, ProcessCpuSeconds() - start);
}
BENCHMARK(BM_MenuFrameIdle)->Arg(1)->Arg(10)->Arg(11)->Iterations(300);

// The pointer moves between two buttons of the main page: two buttons are
// repainted and sent per frame.
void BM_MenuFrameHover(benchmark::State& state) {
  StartGame();
  ShowPage(1);
  const auto& panel = shell::MenuForm().MenuPanel;
  const auto& a = shell::MenuForm().Button1;
  const auto& b = shell::MenuForm().Button4;
  bool onA = false;
  const double start = ProcessCpuSeconds();
  for (auto _ : state) {
    const auto& to = onA ? b : a;
    onA = !onA;
    shell::MenuMouseEvent(
        toolkit::MouseMoveAt(panel.Left + to.Left + to.Width / 2, panel.Top + to.Top + to.Height / 2));
    Frame();
  }
  Report(state, ProcessCpuSeconds() - start);
}
BENCHMARK(BM_MenuFrameHover)->Iterations(300);

// The whole frame composed and sent afresh, as every frame was before the
// panel kept its picture: the cost an idle frame no longer pays.
void BM_MenuFrameWhole(benchmark::State& state) {
  StartGame();
  ShowPage(static_cast<int>(state.range(0)));
  const double start = ProcessCpuSeconds();
  for (auto _ : state) {
    shell::MenuForm().MenuPanel.Invalidate();
    shell::ResetMenuFrame();
    platform::InvalidatePresenter();
    Frame();
  }
  Report(state, ProcessCpuSeconds() - start);
}
BENCHMARK(BM_MenuFrameWhole)->Arg(1)->Arg(10)->Arg(11)->Iterations(100);

// Opening the help page again: the manual is neither read nor laid out anew.
void BM_OpenHelpPage(benchmark::State& state) {
  StartGame();
  ShowPage(1);
  double cpu = 0;
  for (auto _ : state) {
    const double start = ProcessCpuSeconds();
    shell::CurrentPage = 11;
    shell::BuildMenuPage(11);
    Frame();
    cpu += ProcessCpuSeconds() - start;
    state.PauseTiming();
    shell::CurrentPage = 1;
    shell::BuildMenuPage(1);
    Frame();
    state.ResumeTiming();
  }
  Report(state, cpu);
}
BENCHMARK(BM_OpenHelpPage)->Iterations(50);

// A manual 200 times the shipped one (its body repeated): opened afresh
// (read, parsed and laid out; Arg 0) and opened again (Arg 1).
void BM_OpenHelpPageLongManual(benchmark::State& state) {
  StartGame();
  const std::string name = "Info\\manual.rtf";
  const platform::TMemoryStream shipped = datafiles::LoadCodedFile(name, datafiles::CodeDecode, datafiles::FileKey);
  const std::string rtf(shipped.Memory.begin(), shipped.Memory.end());
  const std::size_t bodyStart = rtf.find("\\par"), bodyEnd = rtf.rfind('}');
  std::string longer = rtf.substr(0, bodyEnd);
  for (int i = 1; i < 200; ++i) longer += rtf.substr(bodyStart, bodyEnd - bodyStart);
  longer += "}";
  platform::TStringList lines;
  lines.Add(longer);
  datafiles::SaveCodedStrings(name, datafiles::CodeEncode, datafiles::FileKey, lines);
  const bool again = state.range(0) == 1;
  ShowPage(1);
  if (again) ShowPage(11);
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!again) shell::ResetManualCache();
    shell::CurrentPage = 1;
    shell::BuildMenuPage(1);
    Frame();
    state.ResumeTiming();
    const double start = ProcessCpuSeconds();
    shell::CurrentPage = 11;
    shell::BuildMenuPage(11);
    Frame();
    cpu += ProcessCpuSeconds() - start;
  }
  Report(state, cpu);
  state.counters["paragraphs"] = static_cast<double>(shell::MenuForm().RichEdit1.Paragraphs().size());
  platform::TStringList original;
  original.Add(rtf);
  datafiles::SaveCodedStrings(name, datafiles::CodeEncode, datafiles::FileKey, original);
}
BENCHMARK(BM_OpenHelpPageLongManual)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // The X display when there is one: what the player's frames cost there.
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") != nullptr ? "x11" : "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  testing_support::StopGame();
  fs::remove_all(ProgramFolder());
  return 0;
}
