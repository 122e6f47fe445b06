#include "platform/displayloss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/window.h"

namespace platform {

void (*OnDisplayLost)() = nullptr;

namespace {

bool lost = false;
XErrorHandler chainedErrorHandler = nullptr;

// The X window behind the main window; 0 while there is none.
Window MainXWindow() {
  SDL_Window* window = MainWindowHandle();
  if (!window) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

// Runs inside Xlib or SDL's event pump, so nothing here may call Xlib; _exit
// keeps the exit handlers, which would, from running.
[[noreturn]] void EndWithoutDisplay(const char* what) {
  if (lost) _exit(DisplayLostExitCode);  // the save itself failed in here
  lost = true;
  std::fprintf(stderr, "Kelvane: %s; the game is saved and ends.\n", what);
  std::fflush(stderr);
  if (OnDisplayLost) OnDisplayLost();
  std::fflush(stderr);
  _exit(DisplayLostExitCode);
}

// Xlib ends the process when this returns, so it never does.
int OnIOError(Display*) { EndWithoutDisplay("the connection to the display is lost"); }

int OnXError(Display* display, XErrorEvent* error) {
  const Window ours = MainXWindow();
  if (ours != 0 && error->resourceid == ours) EndWithoutDisplay("the game's window was destroyed");
  return chainedErrorHandler ? chainedErrorHandler(display, error) : 0;
}

// The window's destruction is seen when it happens, not only at the next
// request on it, which an idle game may not make for a long time.
int WatchWindowEvents(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* msg = event->syswm.msg;
  if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == DestroyNotify) {
    const Window ours = MainXWindow();
    if (ours != 0 && msg->msg.x11.event.xdestroywindow.window == ours) {
      EndWithoutDisplay("the game's window was destroyed");
    }
  }
  return 0;  // the game has no use for the raw events
}

}  // namespace

void WatchDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // SDL's own handler puts the desktop's display mode back and then hands on
  // to Xlib's, which ends the process; it still does for other errors.
  const XErrorHandler previous = XSetErrorHandler(OnXError);
  if (previous != OnXError) chainedErrorHandler = previous;
  XSetIOErrorHandler(OnIOError);
  SDL_SetEventFilter(WatchWindowEvents, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool DisplayLost() { return lost; }

}  // namespace platform
