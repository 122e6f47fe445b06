#pragma once
// The signals a desktop session sends the game. SIGTERM and SIGINT reach the
// game as the desktop's close request through SDL's own handlers; a closed
// terminal (SIGHUP) is taken as SIGTERM. A write to a closed pipe or socket
// (SIGPIPE) and one beyond the file-size limit (SIGXFSZ) are errors of that
// write, reported by its caller, not the end of the game.
namespace platform {

// Called once at the start, before anything is written.
void InstallSignalHandling();

// True once a close signal (SIGTERM, SIGINT, SIGHUP) came while an error box
// was waiting: the player wants the game to end, so later boxes do not wait.
bool CloseSignalled();

// Runs `wait` (which blocks in a system call) with the close signals caught by
// a handler that interrupts it and calls `onSignal` (which must be
// async-signal-safe). Afterwards the signal that came, if any, is sent again to
// the handler that was in force before, so the close goes on as usual.
void WithCloseSignalsInterrupting(void (*onSignal)(), void (*wait)());

}  // namespace platform
