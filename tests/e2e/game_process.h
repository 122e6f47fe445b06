#pragma once
// The real program started under a test's X display, driven with xdotool:
// clicks at scene pixels, keys, typed text, and a close request. After each
// input the driver waits for the game's own report that it handled it (the
// frame numbers written to KELVANE_READY_FILE), never for the clock alone.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
  // The main window's id once it is shown; empty when it never came.
  std::string Window() {
    for (int i = 0; i < 100 && window_.empty(); ++i) {
      std::string ids = Xdo("search --onlyvisible --name '^Kelvane$'");
      if (!ids.empty()) {
        window_ = ids.substr(0, ids.find('\n'));
        // The window shows before the main window's creation has loaded the
        // sets and the game; input sent earlier would meet an empty board.
        if (!WaitFrame(1)) window_.clear();
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window_;
  }
  // The number of the last frame whose input the game has handled; 0 before the first.
  std::uint64_t Frame() const {
    std::ifstream in(ready_);
    std::uint64_t n = 0;
    in >> n;
    return n;
  }
  // Waits until frame `n` was handled; false when the game stopped reporting.
  bool WaitFrame(std::uint64_t n) {
    for (int i = 0; i < 6000; ++i) {
      if (Frame() >= n) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // Returns once the game has polled and handled everything sent before the
  // call: the frame after the next one began its poll after this call.
  bool Settle() {
    const std::uint64_t now = Frame();
    return WaitFrame(now + 2);
  }
  std::string Xdo(const std::string& args) { return Run("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }
  // Points at scene pixel (x, y), lets a frame run the hit test, clicks.
  void ClickAt(int x, int y, int button) {
    Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    Settle();
    Xdo("click " + std::to_string(button));
    Settle();
  }
  void Type(const std::string& text) {
    Xdo("type --window " + window_ + " --delay 80 '" + text + "'");
    Settle();
  }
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
  void Key(const std::string& key) {
    Xdo("key --window " + window_ + " " + key);
    Settle();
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
  std::string display_;
  fs::path ready_;
  std::string window_;
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace e2etest
