#pragma once
// The real program started under a test's X display, driven with xdotool:
// clicks at scene pixels, keys, typed text, and a close request. After each
// input the driver waits for the game's own report that it handled it (the
// frame numbers written to KELVANE_READY_FILE), never for the clock alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/game_folder.h"
#include "tests/shell/xvfb_display.h"
#include "tests/support/test_support.h"

namespace e2etest {

namespace fs = std::filesystem;

inline std::string Run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

class Game {
 public:
  // `errors`, when given, receives the program's standard error.
  Game(const fs::path& folder, const std::string& display, const fs::path& errors = {})
      : display_(display), ready_(folder / ("ready-" + std::to_string(getpid()))) {
    fs::remove(ready_);
    pid_ = fork();
    if (pid_ == 0) {
      if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(127);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("KELVANE_READY_FILE", ready_.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");  // the tests' dummy driver would give the game no window
      // The display's driver libraries, loaded at run time, keep allocations
      // the leak checker cannot name; the unit tests check our own leaks.
      setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
      const std::string exe = (folder / "kelvane").string();
      execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove(ready_);
  }
  // The main window's id once it is shown; empty when it never came. Looked
  // up after the first frame: before it the loading picture's window, which
  // goes at the end of the start, may be the one found by the name.
  std::string Window() {
    if (!window_.empty()) return window_;
    if (!WaitFrame(1)) return window_;
    for (int i = 0; i < 100 && window_.empty(); ++i) {
      std::string ids = Xdo("search --onlyvisible --name '^Kelvane$'");
      if (!ids.empty()) window_ = ids.substr(0, ids.find('\n'));
      if (window_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window_;
  }
  // The game's last report: the frame whose input it has handled (0 before
  // the first), the pointer where it saw it last, the mouse-button events and
  // key releases it has taken.
  struct Report {
    std::uint64_t frame = 0;
    int x = -1, y = -1;
    std::uint64_t buttons = 0, keysUp = 0, moves = 0;
    int lastKeyUp = 0;
  };
  Report Read() const {
    std::ifstream in(ready_);
    Report r;
    if (!(in >> r.frame >> r.x >> r.y >> r.buttons >> r.keysUp >> r.moves >> r.lastKeyUp)) return {};
    return r;
  }
  std::uint64_t Frame() const { return Read().frame; }
  // Waits until the report meets `done`; false when the game ended or never got there.
  template <typename Done>
  bool WaitFor(Done done, const char* what = "a frame") {
    for (int i = 0; i < 12000; ++i) {
      if (done(Read())) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Report r = Read();
    ADD_FAILURE() << "the game never took " << what << ": frame " << r.frame << ", pointer " << r.x << "," << r.y
                  << ", buttons " << r.buttons << ", key releases " << r.keysUp << " (last " << r.lastKeyUp
                  << "), moves " << r.moves;
    return false;
  }
  bool WaitFrame(std::uint64_t n) {
    return WaitFor([n](const Report& r) { return r.frame >= n; });
  }
  // Returns once the game has handled everything it had received before the
  // call: the frame after the next one began its poll after this call.
  bool Settle() { return WaitFrame(Frame() + 2); }
  // Gives the main window the keyboard focus; false when no window came.
  bool Focus() {
    if (Window().empty()) return false;
    Xdo("windowfocus --sync " + window_);
    return true;
  }
  // Answers the name page a first start opens: the name, then Enter.
  void EnterName(const std::string& name) {
    Type(name);
    Key("Return");
  }
  std::string Xdo(const std::string& args) { return Run("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }
  // The X server may deliver synthetic input after xdotool has returned, so
  // each input waits for the game to have taken it, then for one more frame.
  void MoveTo(int x, int y) {
    Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    WaitFor([x, y](const Report& r) { return r.x == x && r.y == y; }, "the pointer's move");
    Settle();
  }
  void Buttons(const std::string& action, int button, std::uint64_t events) {
    const std::uint64_t before = Read().buttons;
    Xdo(action + " " + std::to_string(button));
    WaitFor([&](const Report& r) { return r.buttons >= before + events; }, "the mouse buttons");
    Settle();
  }
  // Sends xdotool `command`, then F12, a key the game ignores: xdotool ends
  // only once the server has taken its input, and the server delivers input
  // in order, so once the game has seen F12 come up it has received
  // everything the command sent.
  // `toWindow`: the command sends to the window; else through the server's
  // own keyboard, and so does the F12.
  void SendThenWait(const std::string& command, bool toWindow = true) {
    constexpr int F12 = 123;
    const Report now = Read();
    Xdo(command);
    Xdo(toWindow ? "key --window " + window_ + " F12" : "key F12");
    WaitFor([&](const Report& r) { return r.keysUp > now.keysUp && r.lastKeyUp == F12; }, "the input");
    Settle();
  }
  void MouseDown(int button) { Buttons("mousedown", button, 1); }
  void MouseUp(int button) { Buttons("mouseup", button, 1); }
  // Points at scene pixel (x, y), lets a frame run the hit test, clicks.
  void ClickAt(int x, int y, int button) {
    MoveTo(x, y);
    Buttons("click", button, 2);
  }
  void Type(const std::string& text) { Keys("type --window " + window_ + " --delay 80 '" + text + "'"); }
  // Keys or chords such as "alt+Return", sent to the window.
  void Key(const std::string& keys) { Keys("key --window " + window_ + " " + keys); }
  // The same through the X server's own keyboard, to the focused window, so
  // the keyboard layout's input method turns them into text as for a player.
  void PressKeys(const std::string& keys) { Keys("key --delay 40 " + keys, false); }
  // Waits for the program to end by itself; its exit status, -1 when it did not.
  int WaitExit() {
    for (int i = 0; i < 300 && !Ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Ended() && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }
  // True once the program has ended; its wait status is kept for WaitExit.
  bool Ended() {
    if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;
    return pid_ <= 0;
  }
  // A close request, as the desktop sends when the session ends; the exit status.
  int Close() {
    // The close request must not overtake input the game has not read yet.
    Settle();
    kill(pid_, SIGTERM);
    return WaitExit();
  }
  pid_t Pid() const { return pid_; }

 private:
  void Keys(const std::string& command, bool toWindow = true) { SendThenWait(command, toWindow); }

  std::string display_;
  fs::path ready_;
  std::string window_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// A run from a first start: a copy of the game holding none of the files it
// writes, in a scratch folder that is the current one, on an X display of its own.
class FirstStartRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.Started());
    CopyFreshGameFolder(scratch_.Path(), KELVANE_BIN_DIR "/kelvane", KELVANE_DATAS_DIR);
  }
  const fs::path& Folder() const { return scratch_.Path(); }
  std::string Display() const { return display_.Name(); }

 private:
  testing_support::XvfbDisplay display_{"1024x768x24"};
  testing_support::ScratchDir scratch_;
};

}  // namespace e2etest
