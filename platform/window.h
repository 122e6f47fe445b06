#pragma once
// The main window and the display it sits on, over SDL's video subsystem, and
// the platform's error box. The game has one window; these are plain calls on
// it, each doing nothing while it does not exist.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

struct DisplayModeInfo {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;
  int RefreshRate = 0;
};

// Starts SDL's video subsystem; false when no display can be reached, in which
// case the display queries below give their "unknown" answers.
bool StartVideo();
// The name of SDL's video driver in use ("x11", "dummy"); empty before the start.
std::string VideoDriverName();
// Closes the window and the video subsystem; SDL puts back the display mode.
void StopVideo();

// Bits per pixel of the display the window is on (the first display while
// there is no window); 0 when unknown.
int DisplayBitsPerPixel();
// The display modes of that display; nothing when SDL cannot list them.
std::optional<std::vector<DisplayModeInfo>> DisplayModes();
// The mode the display had when the video subsystem started.
std::optional<DisplayModeInfo> DesktopMode();
// The mode the display has now.
std::optional<DisplayModeInfo> CurrentMode();

// Creates the window hidden, with the client size given, centred on the
// display. The title is Windows-1252. Error when SDL refuses.
void CreateMainWindow(const std::string& title, int clientWidth, int clientHeight, bool framed);
void DestroyMainWindow();
bool MainWindowExists();
// For the other platform services that draw into the window or read its events.
SDL_Window* MainWindowHandle();

void ShowMainWindow();
void SetWindowFramed(bool framed);
void SetClientSize(int width, int height);
void MoveWindowTo(int x, int y);
void CentreWindow();
// Neither minimised nor maximised.
void RestoreWindow();

// Switches the display to `mode` and lets the window cover it. False when the
// display refuses; the window is then out of full screen again.
bool EnterFullScreenMode(const DisplayModeInfo& mode);
// Back to the desktop's own display mode.
void LeaveFullScreenMode();

struct WindowInfo {
  int X = 0;
  int Y = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool Framed = false;
  bool FullScreen = false;
  bool Shown = false;
  std::string Title;  // UTF-8, as SDL holds it
};
// The window as SDL sees it, after taking in the display server's pending
// answers; nothing while there is no window.
std::optional<WindowInfo> QueryMainWindow();

// Shows `text` (Windows-1252, lines split by CR LF) in an error box titled
// "Kelvane" with one OK button, and waits for it to be closed or for a close
// signal, which ends the box (errorbox.h). Where no box can be shown, once a
// close signal came and once the display is lost, the text goes to standard
// error instead.
void ShowErrorBox(const std::string& text);
// When set, the error box hands its UTF-8 text here instead of showing it.
extern std::function<void(const std::string& utf8Text)> ErrorBoxCapture;

// Closes the window and the video subsystem and clears the capture (tests).
void ResetWindowState();

}  // namespace platform
