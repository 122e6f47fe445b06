#pragma once
// The runner's own X display: a private Xvfb, a connection to it that watches
// top-level windows being mapped and drawn (by their pixels, not by anything
// the program under test reports), and synthetic pointer and key input.
#include <X11/Xlib.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/shell/xvfb_display.h"

namespace wholeprogram {

// Seconds of the monotonic clock.
double Now();

class XServer {
 public:
  // `screen` as Xvfb takes it ("1280x1024x24"); a black root, so a window
  // that has drawn nothing yet shows one colour.
  explicit XServer(const std::string& screen);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Started() const { return display_ != nullptr; }
  const std::string& Name() const { return xvfb_.Name(); }
  pid_t Pid() const { return xvfb_.Pid(); }
  Display* Connection() const { return display_; }
  std::string Version() const;

 private:
  testing_support::XvfbDisplay xvfb_;
  Display* display_ = nullptr;
};

struct StartTimes {
  double FirstMapped = -1;  // seconds after exec; -1 when it never happened
  double FirstDrawn = -1;   // any window of the program showing a picture
  double MainMapped = -1;   // the program's main window (the first large one)
  double MainDrawn = -1;
  Window Main = 0;
};

// Watches the windows mapped after `exec` (a Now() time) until the main window
// shows a picture, the time runs out or `alive` says the program has ended.
// A window counts as drawn once rows sampled across it hold several colours.
StartTimes WatchStart(Display* d, double exec, double timeoutSeconds, const std::function<bool()>& alive);

// The process that owns the window (its _NET_WM_PID); -1 when it does not say.
pid_t WindowPid(Display* d, Window w);
// The window's top-left corner on the screen, and its size.
bool WindowBox(Display* d, Window w, int& x, int& y, int& width, int& height);

void MovePointer(Display* d, int screenX, int screenY);
void Click(Display* d, int button);
// `key` as XStringToKeysym takes it ("Escape", "F10", "5").
void PressKey(Display* d, const std::string& key);
void FocusWindow(Display* d, Window w);
// The desktop's close request (WM_DELETE_WINDOW), as a window's close button sends.
void RequestClose(Display* d, Window w);

// What the window shows now, as a PNG file; false when it cannot be read.
bool SaveWindowPicture(Display* d, Window w, const std::filesystem::path& file);

}  // namespace wholeprogram
