// Kelvane: a Sudoku game for the desktop.
#include "shell/program.h"

int main() { return shell::RunProgram(); }
