#pragma once
// The loading picture's composition: the title and the loading note on the
// left, a Sudoku grid on the right, and the builder's check that nothing is
// cut at the picture's edges or drawn under the texts.
#include <string>

namespace kelvane_data::splash {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Composition {
  int width = 0, height = 0;
  Box title, note, grid;
};

// Where the picture's parts go for a title and a note of these extents.
Composition Compose(int titleWidth, int titleHeight, int noteWidth, int noteHeight);

// BuildError naming `name` when a part reaches past an edge or the grid runs
// under a text.
void CheckComposition(const std::string& name, const Composition& c);

}  // namespace kelvane_data::splash
