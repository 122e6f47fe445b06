#pragma once
// The program from start to end: the start-up checks, the loading picture and
// the main window's creation, the message loop, and the end.
namespace shell {

int RunProgram();

}  // namespace shell
