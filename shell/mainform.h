#pragma once
// The main window's life: its creation starts every subsystem in a fixed order
// and resumes or begins a game; the shutdown saves everything and releases it
// all; a close request from the desktop always goes through the shutdown.
#include <cstdint>

namespace shell {

// The main form's shared variable at its program-start value.
struct TMainFormVars {
  int PrintScale = 0;  // the print size in percent
};

extern TMainFormVars MainFormVars;

inline int& PrintScale = MainFormVars.PrintScale;

void FormCreate();
// Saves the settings, the high scores and the running game, as far as they
// were loaded; errors go to the error box. Runs once.
void SaveSession();
// SaveSession, then releases everything and ends the loop.
// Runs once; later calls do nothing.
void QuitGame();
// The window's close, SIGTERM or the session ending: commits a name being typed,
// then QuitGame. The window never closes by itself.
void FormCloseQuery();

// The player picked sets of their own: a choice the start could not load and
// kept for GAME.CFG is no longer theirs.
void ForgetKeptSetChoice();

// The last creation step that completed (0 before the creation).
int CreationStepsDone();

void ResetMainFormState();

}  // namespace shell
