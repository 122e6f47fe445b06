#pragma once
// The end of the display the game runs on (the X server ended, the session
// closed) or of its main window (destroyed from outside). Xlib would end the
// process on either, without the game's save, and its exit handlers would talk
// to a display that is gone. Instead the game saves what a close saves,
// touches the display no more, says so in one line on standard error and
// ends with a non-zero code.
namespace platform {

// What must still happen before that end: the save. It may not use the
// display; the error box shows on standard error meanwhile.
extern void (*OnDisplayLost)();

// Watches the display SDL's video subsystem opened, when that is an X display.
// Called by StartVideo.
void WatchDisplay();

// True from the loss on.
bool DisplayLost();

inline constexpr int DisplayLostExitCode = 3;

}  // namespace platform
