#pragma once
// Mouse cursors: number 0 is the system's arrow, numbers 1 and 2 are pictures
// the program registers. Setting a number shows that cursor over the window.
#include <cstdint>
#include <vector>

namespace platform {

struct TCursorImage {
  int Width = 0;
  int Height = 0;
  int HotX = 0;
  int HotY = 0;
  std::vector<std::uint32_t> Argb;  // row by row, 0xAARRGGBB
};

// Registers cursor `number` (1 or more); false when the system refused it.
bool RegisterCursor(int number, const TCursorImage& image);
// Shows cursor `number`; an unregistered number shows the system arrow.
void SetMouseCursor(int number);
// The number last set.
int CurrentMouseCursor();
void FreeCursors();

}  // namespace platform
