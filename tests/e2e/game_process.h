#pragma once
// The real program started under a test's X display, driven with xdotool:
// clicks at scene pixels, keys, typed text, and a close request. After each
// input the driver waits for the game's own report that it handled it (the
// frame numbers written to KELVANE_READY_FILE), never for the clock alone.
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
  Game(const fs::path& folder, const std::string& display)
      : display_(display), ready_(folder / ("ready-" + std::to_string(getpid()))) {
    fs::remove(ready_);
    pid_ = fork();
    if (pid_ == 0) {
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
  // The game's last report: the frame whose input it has handled (0 before
  // the first), the pointer where it saw it last, the mouse-button events and
  // key releases it has taken.
  struct Report {
    std::uint64_t frame = 0;
    int x = -1, y = -1;
    std::uint64_t buttons = 0, keysUp = 0;
  };
  Report Read() const {
    std::ifstream in(ready_);
    Report r;
    if (!(in >> r.frame >> r.x >> r.y >> r.buttons >> r.keysUp)) return {};
    return r;
  }
  std::uint64_t Frame() const { return Read().frame; }
  // Waits until the report meets `done`; false when the game ended or never got there.
  template <typename Done>
  bool WaitFor(Done done) {
    for (int i = 0; i < 12000; ++i) {
      if (done(Read())) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  bool WaitFrame(std::uint64_t n) {
    return WaitFor([n](const Report& r) { return r.frame >= n; });
  }
  // Returns once the game has handled everything it had received before the
  // call: the frame after the next one began its poll after this call.
  bool Settle() { return WaitFrame(Frame() + 2); }
  std::string Xdo(const std::string& args) { return Run("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null"); }
  // The X server may deliver synthetic input after xdotool has returned, so
  // each input waits for the game to have taken it, then for one more frame.
  void MoveTo(int x, int y) {
    Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    WaitFor([x, y](const Report& r) { return r.x == x && r.y == y; });
    Settle();
  }
  void Buttons(const std::string& action, int button, std::uint64_t events) {
    const std::uint64_t before = Read().buttons;
    Xdo(action + " " + std::to_string(button));
    WaitFor([&](const Report& r) { return r.buttons >= before + events; });
    Settle();
  }
  void MouseDown(int button) { Buttons("mousedown", button, 1); }
  void MouseUp(int button) { Buttons("mouseup", button, 1); }
  // Points at scene pixel (x, y), lets a frame run the hit test, clicks.
  void ClickAt(int x, int y, int button) {
    MoveTo(x, y);
    Buttons("click", button, 2);
  }
  // Each typed character ends with at least one key release.
  void Type(const std::string& text) { Keys("type --window " + window_ + " --delay 80 '" + text + "'", Chars(text)); }
  // Keys or chords such as "alt+Return", sent to the window.
  void Key(const std::string& keys) { Keys("key --window " + window_ + " " + keys, Releases(keys)); }
  // The same through the X server's own keyboard, to the focused window, so
  // the keyboard layout's input method turns them into text as for a player.
  void PressKeys(const std::string& keys) { Keys("key --delay 40 " + keys, Releases(keys)); }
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
  void Keys(const std::string& command, std::uint64_t releases) {
    const std::uint64_t before = Read().keysUp;
    Xdo(command);
    WaitFor([&](const Report& r) { return r.keysUp >= before + releases; });
    Settle();
  }
  // One release for each key of each chord: "shift+a b" releases three.
  static std::uint64_t Releases(const std::string& keys) {
    std::uint64_t n = 0;
    bool inKey = false;
    for (char c : keys) {
      const bool part = c != ' ' && c != '+';
      if (part && !inKey) ++n;
      inKey = part;
    }
    return n;
  }
  // Characters, not bytes: a UTF-8 sequence is one key.
  static std::uint64_t Chars(const std::string& text) {
    return static_cast<std::uint64_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }

  std::string display_;
  fs::path ready_;
  std::string window_;
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace e2etest
