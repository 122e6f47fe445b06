#pragma once
// The real program started under a test's X display, driven with xdotool:
// clicks at scene pixels, keys, typed text, and a close request.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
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
  Game(const fs::path& folder, const std::string& display) : display_(display) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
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
  }
  // The main window's id once it is shown; empty when it never came.
  std::string Window() {
    for (int i = 0; i < 100 && window_.empty(); ++i) {
      std::string ids = Xdo("search --onlyvisible --name '^Kelvane$'");
      if (!ids.empty()) {
        window_ = ids.substr(0, ids.find('\n'));
        // The window shows before the main window's creation has loaded the
        // sets and the game; input sent earlier would meet an empty board.
        std::this_thread::sleep_for(std::chrono::seconds(2));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window_;
  }
  std::string Xdo(const std::string& args) { return Run("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }
  // Points at scene pixel (x, y), lets a few frames run the hit test, clicks.
  void ClickAt(int x, int y, int button) {
    Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    Pause();
    Xdo("click " + std::to_string(button));
    Pause();
  }
  void Type(const std::string& text) {
    Xdo("type --window " + window_ + " --delay 80 '" + text + "'");
    Pause();
  }
  // Waits for the program to end by itself; its exit status, -1 when it did not.
  int WaitExit() {
    int status = -1;
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }
  void Key(const std::string& key) {
    Xdo("key --window " + window_ + " " + key);
    Pause();
  }
  // Long enough for a busy machine's game to take the input and run the frames
  // that act on it: a click uses the hit test of the frame before it.
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(700)); }
  // A close request, as the desktop sends when the session ends; the exit status.
  int Close() {
    // The close request must not overtake input the game has not read yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid_, SIGTERM);
    return WaitExit();
  }

 private:
  std::string display_;
  std::string window_;
  pid_t pid_ = -1;
};

}  // namespace e2etest
