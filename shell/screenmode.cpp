#include "shell/screenmode.h"

#include "datafiles/globals.h"
#include "datafiles/probes.h"
#include "platform/scenesize.h"
#include "platform/window.h"
#include "shell/calls.h"
#include "shell/frameloop.h"

namespace shell {

namespace {

void ApplyWindowMode(int width, int height) {
  // SDL puts back the display mode the desktop had when the program started.
  platform::LeaveFullScreenMode();
  // A desktop panel is the window manager's business on Linux; a full-screen
  // window covers it and leaving full screen shows it again, so the taskbar
  // needs no step of its own here.
  platform::SetWindowFramed(datafiles::WindowFrame);
  platform::SetClientSize(width, height);
  platform::CentreWindow();
  platform::RestoreWindow();
}

bool ApplyFullScreenMode(int width, int height) {
  platform::MoveWindowTo(0, 0);
  platform::SetWindowFramed(false);
  platform::SetClientSize(width, height);
  auto mode = datafiles::FindDisplayMode(platform::DisplayModes(), width, height, platform::DisplayBitsPerPixel());
  return mode && platform::EnterFullScreenMode(*mode);
}

}  // namespace

void OpenMainWindow() { platform::CreateMainWindow("Kelvane", platform::SceneWidth, platform::SceneHeight, true); }

void SetScreenMode(std::uint16_t width, std::uint16_t height, bool toggle) {
  if (toggle) datafiles::FullScreen = !datafiles::FullScreen;
  int w = width;
  int h = height;
  if (w == 0 || h == 0) {
    // The scene's size, never the window's: a window resized from outside
    // (a tiling window manager) must not carry its size into the mode.
    w = platform::SceneWidth;
    h = platform::SceneHeight;
  }
  if (datafiles::FullScreen) {
    // A refused mode must not leave a game that believes it is full screen.
    if (!ApplyFullScreenMode(w, h)) {
      datafiles::FullScreen = false;
      ApplyWindowMode(w, h);
    }
  } else {
    ApplyWindowMode(w, h);
  }
}

void SwitchScreenMode(const std::function<void()>& rebuild) {
  RemoveIdleHandler();
  struct Restore {
    ~Restore() { InstallIdleHandler(); }
  } restore;
  Calls.SetScreenMode(0, 0, true);
  rebuild();
}

}  // namespace shell
