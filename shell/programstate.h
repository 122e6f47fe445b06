#pragma once
// The whole program's state back to its start, in one call: what every test
// fixture and benchmark starts from instead of a list of its own. It lives in
// the shell because only the top layer sees every module it resets.
namespace shell {

// Puts the variables of every module, from the shell down to the platform, back
// to their program-start values, and closes what a run opened (the window, the
// sound library, the skin bitmaps, the fonts, the print query). The seam tables
// are wiring, not state: the caller installs its own. The page actions and the
// menu controls' handlers are cleared with the menu: `InstallSubsystems` or
// `ResetMenu` puts them back.
void ResetProgramState();

}  // namespace shell
