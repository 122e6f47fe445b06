#pragma once
// The error box's own process. The box waits for the player, and SDL's box
// waits where no signal reaches it; shown from a process of its own, started
// from the game's executable, a close signal can end it. A fresh process also
// keeps the box off the game's own display connection.
namespace platform {

// The argument that makes the game's executable show one error box and end.
inline constexpr const char* ErrorBoxArgument = "--kelvane-error-box";

// Called by the game's main: from now on error boxes are shown by starting
// this executable again with ErrorBoxArgument. Without it (tests) the box is
// shown in the calling process.
void ShowErrorBoxesInOwnProcess();

// The body of that process: shows `utf8Text` and ends, 0 when it was shown.
[[noreturn]] void RunErrorBoxProcess(const char* utf8Text);

}  // namespace platform
