/*
 * Keeps the one SDL window and the state of the video subsystem in two module variables that the
 * other calls test. CreateMainWindow starts video itself when needed, and the window stays hidden
 * until ShowMainWindow. The mode queries need video but no window, and ask about the display
 * DisplayIndex picks. StopVideo takes down the window and then the subsystem, and also runs at
 * program exit.
 */
#include "platform/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/displayloss.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace platform {

namespace {

// SDL counts subsystem starts, so this flag pairs each successful start with one quit.
bool videoStarted = false;
SDL_Window* mainWindow = nullptr;

// SDL answers a negative index on failure; the first display then stands in, as it does without a
// window.
int DisplayIndex() {
  if (mainWindow) {
    int index = SDL_GetWindowDisplayIndex(mainWindow);
    if (index >= 0) return index;
  }
  return 0;
}

// The depth leaves out padding: SDL_PIXELFORMAT_RGB888 gives 24 although a pixel takes four bytes.
DisplayModeInfo ToInfo(const SDL_DisplayMode& mode) {
  return {mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate};
}

}  // namespace

bool StartVideo() {
  // Outlives StopVideo, so a later restart does not register the exit handler twice; a failed
  // registration is tried again on the next call.
  static bool stopAtExit = false;
  // Window surfaces stay plain memory sent to the display: otherwise SDL backs
  // them with a GL texture, and where no GPU driver is present that loads a
  // software rasteriser with its threads and about 90 MiB.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!videoStarted) {
    // A failed start leaves the flag false, so the next call tries again.
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoStarted) WatchDisplay();
  }
  // An X server keeps a changed display mode after its client is gone, so
  // every way out of the program puts the desktop's mode back.
  if (videoStarted && !stopAtExit) stopAtExit = std::atexit(StopVideo) == 0;
  return videoStarted;
}

std::string VideoDriverName() {
  const char* name = videoStarted ? SDL_GetCurrentVideoDriver() : nullptr;
  return name ? name : "";
}

void StopVideo() {
  // The window goes while its subsystem still runs. With both variables then reset, the call at
  // exit finds nothing left to do after an earlier stop.
  DestroyMainWindow();
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted = false;
}

int DisplayBitsPerPixel() {
  auto mode = DesktopMode();
  return mode ? mode->BitsPerPixel : 0;
}

std::optional<std::vector<DisplayModeInfo>> DisplayModes() {
  if (!videoStarted) return std::nullopt;
  int display = DisplayIndex();
  int count = SDL_GetNumDisplayModes(display);
  if (count < 0) return std::nullopt;
  std::vector<DisplayModeInfo> modes;
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    // One unreadable mode discards the whole list, so a caller never takes a partial list for a
    // full one.
    if (SDL_GetDisplayMode(display, i, &mode) != 0) return std::nullopt;
    modes.push_back(ToInfo(mode));
  }
  return modes;
}

std::optional<DisplayModeInfo> DesktopMode() {
  SDL_DisplayMode mode;
  if (!videoStarted || SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return std::nullopt;
  return ToInfo(mode);
}

std::optional<DisplayModeInfo> CurrentMode() {
  SDL_DisplayMode mode;
  if (!videoStarted || SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) != 0) return std::nullopt;
  return ToInfo(mode);
}

void CreateMainWindow(const std::string& title, int clientWidth, int clientHeight, bool framed) {
  // An existing window keeps its title, size and frame; the arguments are then ignored.
  if (mainWindow) return;
  if (!StartVideo()) throw Error(std::string("SDL: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_HIDDEN | (framed ? 0 : SDL_WINDOW_BORDERLESS);
  mainWindow = SDL_CreateWindow(Cp1252ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                clientWidth, clientHeight, flags);
  // Video stays started after this error, until StopVideo.
  if (!mainWindow) throw Error(std::string("SDL: ") + SDL_GetError());
}

void DestroyMainWindow() {
  if (mainWindow) SDL_DestroyWindow(mainWindow);
  mainWindow = nullptr;
}

bool MainWindowExists() { return mainWindow != nullptr; }

SDL_Window* MainWindowHandle() { return mainWindow; }

void ShowMainWindow() {
  if (mainWindow) SDL_ShowWindow(mainWindow);
}

void SetWindowFramed(bool framed) {
  if (mainWindow) SDL_SetWindowBordered(mainWindow, framed ? SDL_TRUE : SDL_FALSE);
}

void SetClientSize(int width, int height) {
  if (mainWindow) SDL_SetWindowSize(mainWindow, width, height);
}

void MoveWindowTo(int x, int y) {
  if (mainWindow) SDL_SetWindowPosition(mainWindow, x, y);
}

void CentreWindow() {
  if (mainWindow) {
    int display = DisplayIndex();
    // Names the window's present display, because plain SDL_WINDOWPOS_CENTERED means display 0.
    SDL_SetWindowPosition(mainWindow, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
}

void RestoreWindow() {
  if (mainWindow) SDL_RestoreWindow(mainWindow);
}

bool EnterFullScreenMode(const DisplayModeInfo& mode) {
  if (!mainWindow) return false;
  SDL_DisplayMode request{};
  request.w = mode.Width;
  request.h = mode.Height;
  request.refresh_rate = mode.RefreshRate;
  // Keep the desktop's pixel format: the colour depth must not change.
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(DisplayIndex(), &desktop) != 0) return false;
  request.format = desktop.format;
  // The mode is stored on the window first, since SDL_WINDOW_FULLSCREEN switches the display to
  // the stored mode. If either call fails, full screen is switched off again.
  if (SDL_SetWindowDisplayMode(mainWindow, &request) != 0 ||
      SDL_SetWindowFullscreen(mainWindow, SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(mainWindow, 0);
    return false;
  }
  return true;
}

void LeaveFullScreenMode() {
  if (mainWindow) SDL_SetWindowFullscreen(mainWindow, 0);
}

std::optional<WindowInfo> QueryMainWindow() {
  if (!mainWindow) return std::nullopt;
  // Pumping lets SDL update the window's position, size and flags, and leaves the events queued
  // for their reader. SDL wants this on the thread that started video.
  SDL_PumpEvents();
  WindowInfo info;
  SDL_GetWindowPosition(mainWindow, &info.X, &info.Y);
  SDL_GetWindowSize(mainWindow, &info.ClientWidth, &info.ClientHeight);
  Uint32 flags = SDL_GetWindowFlags(mainWindow);
  info.Framed = (flags & SDL_WINDOW_BORDERLESS) == 0;
  info.FullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  info.Shown = (flags & SDL_WINDOW_SHOWN) != 0;
  info.Title = SDL_GetWindowTitle(mainWindow);
  return info;
}

void ResetWindowState() {
  StopVideo();
  // StopVideo leaves the capture alone, so it is dropped here, before it can outlive what its
  // function refers to.
  ErrorBoxCapture = nullptr;
}

}  // namespace platform
