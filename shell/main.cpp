// Kelvane: a Sudoku game for the desktop.
#include <cstdio>

int main() {
  std::puts("Kelvane: the game window is not built yet; the data folder is ready beside this program.");
  return 0;
}
