// Kelvane: a Sudoku game for the desktop.
#include <cstring>

#include "platform/errorbox.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], platform::ErrorBoxArgument) == 0) platform::RunErrorBoxProcess(argv[2]);
  platform::ShowErrorBoxesInOwnProcess();
  return shell::RunProgram();
}
