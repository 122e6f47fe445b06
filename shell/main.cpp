// Kelvane: a Sudoku game for the desktop.
#include <cstdio>

#include "platform/window.h"
#include "shell/startup.h"

int main() {
  int exitCode = 0;
  bool ready = shell::RunStartupChecks(exitCode);
  platform::StopVideo();
  if (!ready) return exitCode;
  std::puts("Kelvane: the game window is not built yet; the data folder is ready beside this program.");
  return 0;
}
