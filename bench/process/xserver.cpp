/*
 * Starts a private X server, times a program's windows on it by reading their pixels, and sends
 * them input. The connection selects structure events on the root window, and those events are
 * what the watch loop drains, so the watch needs that connection. The error handler set with it
 * turns requests on vanished windows into failed return values, which the helpers check. Input and
 * close requests await no reply, so each helper flushes them itself.
 */
#include "bench/process/xserver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "platform/bitmap32.h"
#include "platform/png.h"

namespace wholeprogram {

namespace {

// Windows vanish while they are watched (the loading picture's does); their
// errors are expected and must not end the runner.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// A large window is the program's main window, not a loading picture or a
// helper window.
constexpr long kMainArea = 500L * 400L;
constexpr int kSampleRows = 9;
constexpr std::size_t kDrawnColours = 8;

// Samples single rows instead of the whole window, to keep each poll cheap. For a height of 600
// the rows are 60, 120, up to 540, and the loop stops early once 8 colours are found. A plain fill
// gives one colour and so does not count. A window that cannot be read counts as not drawn.
bool Drawn(Display* d, Window w, int width, int height) {
  std::set<unsigned long> colours;
  for (int i = 1; i <= kSampleRows && colours.size() < kDrawnColours; ++i) {
    const int y = height * i / (kSampleRows + 1);
    XImage* row = XGetImage(d, w, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!row) return false;
    for (int x = 0; x < width; ++x) colours.insert(XGetPixel(row, x, 0) & 0xFFFFFF);
    XDestroyImage(row);
  }
  return colours.size() >= kDrawnColours;
}

struct Watched {
  int Width = 0, Height = 0;
  double Mapped = -1;
  bool Done = false;
};

}  // namespace

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The error handler is process-wide and goes in before the connection opens. If either the server
// or the connection fails, display_ stays null, which is what Started() reports.
XServer::XServer(const std::string& screen) : xvfb_(screen, {"-br"}) {
  if (!xvfb_.Started()) return;
  XSetErrorHandler(IgnoreErrors);
  display_ = XOpenDisplay(Name().c_str());
  if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
}

XServer::~XServer() {
  // The connection goes before the server does.
  if (display_) XCloseDisplay(display_);
}

std::string XServer::Version() const {
  if (!display_) return "none";
  const int v = VendorRelease(display_);
  // The release number packs its parts in decimal: 12101004 gives 1, 121 % 100 = 21 and 12101 %
  // 100 = 1, so "1.21.1".
  return std::string(ServerVendor(display_)) + " " + std::to_string(v / 10000000) + "." +
         std::to_string(v / 100000 % 100) + "." + std::to_string(v / 1000 % 100);
}

// Each pass first drains the queued events, then samples the windows not yet drawn. Times are
// taken when an event is handled or a sample succeeds, so they include the polling delay.
StartTimes WatchStart(Display* d, double exec, double timeoutSeconds, const std::function<bool()>& alive) {
  StartTimes t;
  std::map<Window, Watched> windows;
  while (Now() - exec < timeoutSeconds && alive()) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      // A window unmapped before it showed anything (SDL re-creates a window
      // for GL) leaves the watch; the next large one is the main window.
      if (e.type == UnmapNotify || e.type == DestroyNotify) {
        const Window gone = e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window;
        // A window already drawn stays in the map, so its recorded times and Main survive its
        // closing.
        if (windows.count(gone) && !windows[gone].Done) {
          if (gone == t.Main) t.Main = 0;
          windows.erase(gone);
        }
        continue;
      }
      if (e.type != MapNotify || windows.count(e.xmap.window)) continue;
      Watched w;
      w.Mapped = Now() - exec;
      XWindowAttributes a;
      // The window may be gone by the time its map event is read; it is then skipped and sets no
      // times.
      if (!XGetWindowAttributes(d, e.xmap.window, &a)) continue;
      w.Width = a.width;
      w.Height = a.height;
      if (t.FirstMapped < 0) t.FirstMapped = w.Mapped;
      // An 800x600 window has 480000 pixels and passes the 200000 limit. If Main was cleared
      // above, the next large window overwrites MainMapped, while FirstMapped keeps its first
      // value.
      if (t.Main == 0 && static_cast<long>(a.width) * a.height >= kMainArea) {
        t.Main = e.xmap.window;
        t.MainMapped = w.Mapped;
      }
      windows[e.xmap.window] = w;
    }
    for (auto& [id, w] : windows) {
      if (w.Done || !Drawn(d, id, w.Width, w.Height)) continue;
      w.Done = true;
      const double at = Now() - exec;
      if (t.FirstDrawn < 0) t.FirstDrawn = at;
      if (id == t.Main) t.MainDrawn = at;
    }
    // A smaller window being drawn does not end the watch.
    if (t.MainDrawn >= 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return t;
}

pid_t WindowPid(Display* d, Window w) {
  // True asks for the atom only if it already exists; None means no client has ever named it.
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
  if (pidAtom == None) return -1;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success ||
      !data) {
    return -1;
  }
  // Xlib hands back 32-bit properties as an array of longs, even where long is 64 bits wide, hence
  // the cast before narrowing.
  const pid_t pid = count == 1 ? static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) : -1;
  XFree(data);
  return pid;
}

bool WindowBox(Display* d, Window w, int& x, int& y, int& width, int& height) {
  XWindowAttributes a;
  Window child;
  // Translating the window's own (0, 0) to the root gives its screen position whatever its parent
  // is.
  if (!XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child)) {
    return false;
  }
  width = a.width;
  height = a.height;
  return true;
}

void MovePointer(Display* d, int screenX, int screenY) {
  XTestFakeMotionEvent(d, -1, screenX, screenY, CurrentTime);
  XFlush(d);
}

void Click(Display* d, int button) {
  XTestFakeButtonEvent(d, static_cast<unsigned>(button), True, CurrentTime);
  XTestFakeButtonEvent(d, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(d);
}

void PressKey(Display* d, const std::string& key) {
  const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(key.c_str()));
  // An unknown key name, or one without a key on this keyboard, ends here and sends nothing.
  if (code == 0) return;
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XFlush(d);
}

void FocusWindow(Display* d, Window w) {
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XFlush(d);
}

void RequestClose(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

bool SaveWindowPicture(Display* d, Window w, const std::filesystem::path& file) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return false;
  XImage* image =
      XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return false;
  platform::TBitmap32 picture(a.width, a.height);
  for (int y = 0; y < a.height; ++y) {
    // The pixel's upper byte carries no alpha, so it is set to opaque: 0x00102030 becomes
    // 0xFF102030.
    for (int x = 0; x < a.width; ++x) picture.SetPixel(x, y, 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFF));
  }
  XDestroyImage(image);
  const auto png = platform::EncodePng(picture);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace wholeprogram
