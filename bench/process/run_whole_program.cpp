// The whole program, from exec, on a real X server: each run starts its own
// Xvfb, starts one program in it and measures exec -> window mapped -> picture
// drawn (by watching the window's pixels), resident memory after the start and
// after a minute of scripted play, and the processor time of the program and
// of the X server over an idle spell, a spell with the menu shown and a spell
// of pointer moves over the board. The games are measured beside a floor (a
// minimal SDL program of ours showing one 800x600 picture) and GNOME Sudoku,
// in alternated runs, and every figure is given as min/median/max and as
// ratios of medians to the floor and to GNOME Sudoku.
//
//   bench_whole_process [--runs N] [--phase S] [--play S] [--out DIR]
//                       [--game LABEL=PATH]... [--datas DIR] [--no-gnome]
//                       [--session-bus]
//
// With --session-bus each run starts its own D-Bus session bus and every
// program runs on it, as on a desktop; without it there is none, and libdbus
// in each program tries to start one and fails.
//
// It takes minutes (about two per run and program) and is run by hand, never
// by the test suite. GNOME Sudoku is Debian's gnome-sudoku package, which the
// runner installs when it is missing (and says so when it cannot).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/process/procstats.h"
#include "bench/process/xserver.h"
#include "datafiles/config.h"
#include "datafiles/encrypt.h"
#include "datafiles/globals.h"
#include "game/board.h"
#include "game/puzzles.h"
#include "game/savedgame.h"
#include "tests/e2e/game_folder.h"

namespace fs = std::filesystem;
using namespace wholeprogram;

namespace {

constexpr const char* kScreen = "1280x1024x24";
constexpr int kScreenW = 1280, kScreenH = 1024;
constexpr const char* kGnomeSudoku = "/usr/games/gnome-sudoku";

struct Options {
  int Runs = 5;
  double Phase = 30;
  double Play = 60;
  fs::path Out = fs::temp_directory_path() / "kelvane-whole-process";
  fs::path Datas = KELVANE_DATAS_DIR;
  std::vector<std::pair<std::string, fs::path>> Games;
  bool Gnome = true;
  bool SessionBus = false;
};

// How the runner drives one program.
struct Program {
  std::string Label;
  fs::path Folder;  // working folder, made once
  std::function<void()> Prepare;
  std::function<void()> BeforeRun;
  std::vector<std::string> Argv;
  std::vector<std::pair<std::string, std::string>> Env;
  // Opens and closes the program's menu in its window at (x, y), w x h; none for the floor.
  std::function<void(Display*, int x, int y, int w, int h)> ShowMenu, HideMenu;
  // A point of the board for play step `i`, in window pixels of a w x h window.
  std::function<std::pair<int, int>(int i, int w, int h)> BoardPoint;
};

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

pid_t Launch(const Program& p, const std::string& display, const std::string& bus);
bool Alive(pid_t pid);

// ---- the programs ---------------------------------------------------------

// A copy of the game beside a copy of DATAS holding window mode, a saved game
// and a player name, so it starts straight into play.
Program Kelvane(const std::string& label, const fs::path& exe, const Options& o) {
  Program p;
  p.Label = label;
  p.Folder = o.Out / label;
  p.Prepare = [folder = p.Folder, exe, datas = o.Datas] {
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(exe, folder / "kelvane");
    fs::copy(datas, folder / "DATAS", fs::copy_options::recursive);
    const fs::path here = fs::current_path();
    fs::current_path(folder / "DATAS");
    fs::create_directories("SAVED");
    e2etest::SaveGameInPlay("Ann");
    fs::current_path(here);
    fs::create_directories(folder / "kept");
    fs::copy(folder / "DATAS" / "FIRSTINT.CFG", folder / "kept" / "FIRSTINT.CFG");
    fs::copy(folder / "DATAS" / "SAVED", folder / "kept" / "SAVED", fs::copy_options::recursive);
  };
  p.BeforeRun = [folder = p.Folder] {
    for (const char* f : {"FIRSTINT.CFG", "GAME.CFG", "HISCORE.TXT"}) fs::remove(folder / "DATAS" / f);
    fs::remove_all(folder / "DATAS" / "SAVED");
    fs::copy(folder / "kept" / "FIRSTINT.CFG", folder / "DATAS" / "FIRSTINT.CFG");
    fs::copy(folder / "kept" / "SAVED", folder / "DATAS" / "SAVED", fs::copy_options::recursive);
  };
  p.Argv = {(p.Folder / "kelvane").string()};
  p.ShowMenu = [](Display* d, int, int, int, int) { PressKey(d, "Escape"); };
  // Continue, not Esc: after Esc the game stays paused until Continue.
  p.HideMenu = [](Display* d, int x, int y, int, int) {
    MovePointer(d, x + 265, y + 323);
    Sleep(0.2);
    Click(d, 1);
  };
  // The shipped layout: cells of 60 pixels from (30, 30), candidate squares of 20.
  p.BoardPoint = [](int i, int, int) {
    const int cell = (i * 7) % 81, digit = i % 9;
    return std::pair{30 + cell % 9 * 60 + digit % 3 * 20 + 10, 30 + cell / 9 * 60 + digit / 3 * 20 + 10};
  };
  return p;
}

Program Floor(const Options& o) {
  Program p;
  p.Label = "floor";
  p.Folder = o.Out / "floor";
  p.Prepare = [folder = p.Folder] { fs::create_directories(folder); };
  p.BeforeRun = [] {};
  p.Argv = {KELVANE_FLOOR_PATH};
  p.BoardPoint = [](int i, int, int) { return std::pair{30 + (i * 37) % 540, 30 + (i * 53) % 540}; };
  return p;
}

// GNOME Sudoku with a home of its own. Its first start offers the levels;
// one start beforehand picks Easy and closes the window, which saves the game,
// so that each measured start resumes a game in play, as the game's runs do.
bool StartGnomeGame(const Program& p, const fs::path& savefile) {
  XServer x(kScreen);
  if (!x.Started()) return false;
  Display* d = x.Connection();
  const pid_t pid = Launch(p, x.Name(), "");
  const StartTimes t = WatchStart(d, Now(), 30, [pid] { return Alive(pid); });
  if (t.MainDrawn >= 0) {
    int wx = 0, wy = 0, w = 0, h = 0;
    WindowBox(d, t.Main, wx, wy, w, h);
    Sleep(4);  // on a busy machine the list takes clicks a while after it shows
    FocusWindow(d, t.Main);
    MovePointer(d, wx + w / 2, wy + h * 205 / 686);  // "Easy" on the level list
    Sleep(0.3);
    Click(d, 1);
    Sleep(3);
    // An entry, so that there is a game in play to keep.
    MovePointer(d, wx + w * 177 / 740, wy + h * 109 / 686);
    Sleep(0.3);
    Click(d, 1);
    Sleep(0.5);
    PressKey(d, "3");
    Sleep(1);
    SaveWindowPicture(d, t.Main, p.Folder / "prepared.png");
    RequestClose(d, t.Main);
    for (int i = 0; i < 100 && Alive(pid); ++i) Sleep(0.1);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return fs::exists(savefile);
}

Program GnomeSudoku(const Options& o) {
  Program p;
  p.Label = "gnome-sudoku";
  p.Folder = o.Out / "gnome-sudoku";
  const fs::path home = p.Folder / "home";
  const fs::path saves = home / ".local" / "share" / "gnome-sudoku";
  p.Env = {{"HOME", home.string()}, {"GSETTINGS_BACKEND", "memory"}, {"XDG_RUNTIME_DIR", (p.Folder / "run").string()}};
  p.Argv = {kGnomeSudoku};
  p.Prepare = [p, saves] {
    fs::remove_all(p.Folder);
    fs::create_directories(saves);
    fs::create_directories(p.Folder / "run");
    fs::permissions(p.Folder / "run", fs::perms::owner_all);
    bool saved = false;
    for (int attempt = 0; attempt < 3 && !saved; ++attempt) saved = StartGnomeGame(p, saves / "savefile");
    if (!saved) std::printf("GNOME Sudoku saved no game: its runs start on the level list\n");
    if (saved) fs::copy(saves / "savefile", p.Folder / "savefile");
  };
  p.BeforeRun = [folder = p.Folder, saves] {
    if (fs::exists(folder / "savefile"))
      fs::copy(folder / "savefile", saves / "savefile", fs::copy_options::overwrite_existing);
  };
  // Its main menu is the header bar's menu button, 155 pixels left of the window's right edge.
  p.ShowMenu = [](Display* d, int x, int y, int w, int) {
    MovePointer(d, x + w - 155, y + 27);
    Sleep(0.2);
    Click(d, 1);
    MovePointer(d, kScreenW - 2, kScreenH - 2);
  };
  p.HideMenu = [](Display* d, int, int, int, int) { PressKey(d, "Escape"); };
  // The board is the window's largest centred square, less its margins.
  p.BoardPoint = [](int i, int w, int h) {
    const int side = std::min(w, h) * 3 / 4, cell = (i * 7) % 81;
    const int left = (w - side) / 2, top = (h - side) / 2 + 20;
    return std::pair{left + (cell % 9 * 2 + 1) * side / 18, top + (cell / 9 * 2 + 1) * side / 18};
  };
  return p;
}

// ---- one run --------------------------------------------------------------

struct Sample {
  std::map<std::string, double> Figures;
  bool Gl = false;
};

pid_t Launch(const Program& p, const std::string& display, const std::string& bus) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    if (bus.empty()) {
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
      setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    }
    for (const auto& [k, v] : p.Env) setenv(k.c_str(), v.c_str(), 1);
    if (chdir(p.Folder.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const auto& a : p.Argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

bool Alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// A D-Bus session bus of its own for one run, as a desktop session has
// (Debian's dbus-daemon); ended with the run.
class SessionBus {
 public:
  SessionBus() {
    FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!out) return;
    char line[512];
    if (std::fgets(line, sizeof line, out)) address_ = line;
    if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
    pclose(out);
    while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
  }
  ~SessionBus() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  const std::string& Address() const { return address_; }

 private:
  std::string address_;
  pid_t pid_ = -1;
};

// Processor use of the program and of the X server over `seconds` while
// `during` runs (it must return after about that long), in per cent of one core.
void MeasureCpu(pid_t game, pid_t server, double seconds, const std::function<void()>& during, Sample& s,
                const std::string& name) {
  const double g0 = CpuSeconds(game), x0 = CpuSeconds(server), t0 = Now();
  if (during) {
    during();
  } else {
    Sleep(seconds);
  }
  const double wall = Now() - t0;
  const double g = 100.0 * (CpuSeconds(game) - g0) / wall, x = 100.0 * (CpuSeconds(server) - x0) / wall;
  s.Figures[name + " cpu % game"] = g;
  s.Figures[name + " cpu % X server"] = x;
  s.Figures[name + " cpu % both"] = g + x;
}

void ReadMemoryInto(pid_t pid, const std::string& when, Sample& s) {
  const ProcessMemory m = ReadMemory(pid);
  s.Figures["VmHWM MiB " + when] = m.HwmMiB;
  s.Figures["PSS MiB " + when] = m.PssMiB;
  if (when == "after start") s.Figures["threads after start"] = m.Threads;
}

void MovesOverBoard(Display* d, const Program& p, int wx, int wy, int w, int h, double seconds) {
  const double end = Now() + seconds;
  for (int i = 0; Now() < end; ++i) {
    // A slow sweep over the board, one move per 60 Hz frame.
    const double phase = i / 240.0;
    const int x = wx + static_cast<int>(w * (0.1 + 0.8 * (0.5 + 0.5 * std::sin(phase * 6.283))));
    const int y = wy + static_cast<int>(h * (0.1 + 0.8 * (0.5 + 0.5 * std::sin(phase * 6.283 * 0.37))));
    MovePointer(d, x, y);
    (void)p;
    Sleep(1.0 / 60);
  }
}

void PlayScripted(Display* d, const Program& p, int wx, int wy, int w, int h, double seconds) {
  const double end = Now() + seconds;
  for (int i = 0; Now() < end; ++i) {
    const auto [x, y] = p.BoardPoint(i, w, h);
    MovePointer(d, wx + x, wy + y);
    Sleep(0.05);
    Click(d, i % 4 == 3 ? 3 : 1);
    if (p.Label == "gnome-sudoku") PressKey(d, std::to_string(1 + i % 9));
    Sleep(0.25);
  }
}

bool RunOnce(const Program& p, const Options& o, bool first, Sample& s) {
  XServer x(kScreen);
  if (!x.Started()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return false;
  }
  Display* d = x.Connection();
  std::optional<SessionBus> bus;
  if (o.SessionBus) {
    bus.emplace();
    if (bus->Address().empty()) {
      std::fprintf(stderr, "no D-Bus session bus (dbus-daemon) could be started\n");
      return false;
    }
  }
  p.BeforeRun();
  const double exec = Now();
  const pid_t pid = Launch(p, x.Name(), bus ? bus->Address() : "");
  const StartTimes t = WatchStart(d, exec, 30, [pid] { return Alive(pid); });
  auto stop = [pid] {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  };
  if (t.MainDrawn < 0) {
    std::fprintf(stderr, "%s: no main window drawn within 30 s\n", p.Label.c_str());
    stop();
    return false;
  }
  s.Figures["exec to first window mapped ms"] = t.FirstMapped * 1000;
  s.Figures["exec to first window drawn ms"] = t.FirstDrawn * 1000;
  s.Figures["exec to main window drawn ms"] = t.MainDrawn * 1000;
  pid_t target = WindowPid(d, t.Main);
  if (target <= 0) target = pid;
  int wx = 0, wy = 0, w = 0, h = 0;
  WindowBox(d, t.Main, wx, wy, w, h);
  Sleep(1);
  if (first) SaveWindowPicture(d, t.Main, o.Out / (p.Label + "-started.png"));
  ReadMemoryInto(target, "after start", s);
  s.Gl = LoadsGl(target);

  MovePointer(d, kScreenW - 2, kScreenH - 2);  // outside the window
  Sleep(1);
  MeasureCpu(target, x.Pid(), o.Phase, nullptr, s, "idle");

  FocusWindow(d, t.Main);
  if (p.ShowMenu) p.ShowMenu(d, wx, wy, w, h);
  Sleep(1);
  if (first) SaveWindowPicture(d, t.Main, o.Out / (p.Label + "-menu.png"));
  MeasureCpu(target, x.Pid(), o.Phase, nullptr, s, "menu");
  if (p.HideMenu) p.HideMenu(d, wx, wy, w, h);
  Sleep(0.5);

  // The minute of play: pointer moves over the board (measured), then clicks.
  const double moves = std::min(o.Phase, o.Play);
  MeasureCpu(
      target, x.Pid(), moves, [&] { MovesOverBoard(d, p, wx, wy, w, h, moves); }, s, "pointer moving");
  PlayScripted(d, p, wx, wy, w, h, o.Play - moves);
  if (first) SaveWindowPicture(d, t.Main, o.Out / (p.Label + "-played.png"));
  ReadMemoryInto(target, "after play", s);
  const bool ended = !Alive(pid);
  stop();
  if (ended) std::fprintf(stderr, "%s ended during the run\n", p.Label.c_str());
  return !ended;
}

// ---- the report -----------------------------------------------------------

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Ratio(double a, double b) {
  if (b <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", a / b);
  return text;
}

void Report(const std::vector<Program>& programs, const std::map<std::string, std::vector<Sample>>& samples,
            const std::string& server, bool sessionBus, FILE* out) {
  std::vector<std::string> figures;
  for (const auto& [label, list] : samples) {
    for (const auto& s : list) {
      for (const auto& [name, value] : s.Figures) {
        if (std::find(figures.begin(), figures.end(), name) == figures.end()) figures.push_back(name);
      }
    }
  }
  std::fprintf(out, "display: %s, screen %s, SDL video driver x11; Mesa's software GL installed (libgl1-mesa-dri)\n",
               server.c_str(), kScreen);
  std::fprintf(out, "D-Bus session bus: %s\n", sessionBus ? "one per run, for every program" : "none");
  for (const auto& p : programs) {
    const auto it = samples.find(p.Label);
    if (it == samples.end() || it->second.empty()) {
      std::fprintf(out, "%s: no complete run\n", p.Label.c_str());
      continue;
    }
    std::fprintf(out, "%s: %zu runs, GL loaded: %s\n", p.Label.c_str(), it->second.size(),
                 it->second.front().Gl ? "yes" : "no");
  }
  auto median = [&](const std::string& label, const std::string& name) {
    std::vector<double> v;
    const auto it = samples.find(label);
    if (it != samples.end()) {
      for (const auto& s : it->second) {
        if (s.Figures.count(name)) v.push_back(s.Figures.at(name));
      }
    }
    return v.empty() ? -1.0 : Median(v);
  };
  std::fprintf(out, "\n%-36s %-14s %10s %10s %10s %9s %9s\n", "figure", "program", "min", "median", "max", "x floor",
               "x gnome");
  for (const auto& name : figures) {
    for (const auto& p : programs) {
      const auto it = samples.find(p.Label);
      if (it == samples.end()) continue;
      std::vector<double> v;
      for (const auto& s : it->second) {
        if (s.Figures.count(name)) v.push_back(s.Figures.at(name));
      }
      if (v.empty()) continue;
      const double med = Median(v);
      std::fprintf(out, "%-36s %-14s %10.2f %10.2f %10.2f %9s %9s\n", name.c_str(), p.Label.c_str(),
                   *std::min_element(v.begin(), v.end()), med, *std::max_element(v.begin(), v.end()),
                   Ratio(med, median("floor", name)).c_str(), Ratio(med, median("gnome-sudoku", name)).c_str());
    }
  }
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--runs") {
      o.Runs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--phase") {
      o.Phase = std::atof(next().c_str());
    } else if (a == "--play") {
      o.Play = std::atof(next().c_str());
    } else if (a == "--out") {
      o.Out = next();
    } else if (a == "--datas") {
      o.Datas = next();
    } else if (a == "--no-gnome") {
      o.Gnome = false;
    } else if (a == "--session-bus") {
      o.SessionBus = true;
    } else if (a == "--game") {
      const std::string v = next();
      const auto eq = v.find('=');
      if (eq == std::string::npos) {
        o.Games.emplace_back("kelvane", v);
      } else {
        o.Games.emplace_back(v.substr(0, eq), v.substr(eq + 1));
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      std::exit(2);
    }
  }
  if (o.Games.empty()) o.Games.emplace_back("kelvane", fs::path(KELVANE_BIN_DIR) / "kelvane");
  o.Out = fs::absolute(o.Out);
  o.Datas = fs::absolute(o.Datas);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = ParseOptions(argc, argv);
  fs::create_directories(o.Out);
  std::vector<Program> programs;
  for (const auto& [label, exe] : o.Games) programs.push_back(Kelvane(label, fs::absolute(exe), o));
  programs.push_back(Floor(o));
  if (o.Gnome && !fs::exists(kGnomeSudoku)) {
    // The baseline is Debian's package; the runner installs it when it may.
    std::printf("installing GNOME Sudoku (Debian's gnome-sudoku) for the baseline\n");
    const int rc = std::system(
        geteuid() == 0 ? "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends gnome-sudoku"
                       : "sudo -n apt-get install -y -qq --no-install-recommends gnome-sudoku");
    if (rc != 0) std::printf("GNOME Sudoku could not be installed\n");
  }
  if (o.Gnome && fs::exists(kGnomeSudoku)) {
    programs.push_back(GnomeSudoku(o));
  } else if (o.Gnome) {
    std::printf("GNOME Sudoku is not installed (Debian's gnome-sudoku package): no GNOME Sudoku baseline\n");
  }
  for (auto& p : programs) p.Prepare();
  std::string server;
  {
    XServer x(kScreen);
    server = x.Version();
  }
  std::map<std::string, std::vector<Sample>> samples;
  for (int r = 0; r < o.Runs; ++r) {
    // Alternated: each round starts with another program.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const Program& p = programs[(k + static_cast<std::size_t>(r)) % programs.size()];
      std::printf("run %d of %d: %s\n", r + 1, o.Runs, p.Label.c_str());
      std::fflush(stdout);
      Sample s;
      if (RunOnce(p, o, r == 0, s)) samples[p.Label].push_back(s);
    }
  }
  Report(programs, samples, server, o.SessionBus, stdout);
  if (FILE* f = std::fopen((o.Out / "report.txt").c_str(), "w")) {
    Report(programs, samples, server, o.SessionBus, f);
    std::fclose(f);
  }
  return 0;
}
