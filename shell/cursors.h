#pragma once
// The two custom cursors, pictures made by the program itself: "CURSOR_1", a
// 32x32 cursor of at most 256 colours with one-bit transparency, and
// "CURSOR_2", a 32x32 cursor with an alpha channel. Both point at their
// top-left pixel.
#include <cstdint>

#include "platform/cursor.h"

namespace shell {

platform::TCursorImage Cursor1Image();
platform::TCursorImage Cursor2Image();

// Registers them as cursor numbers 1 and 2.
void RegisterCustomCursors();

// Shows cursor number `cursor` over the whole window (0 the system arrow).
void SetCursors(std::uint8_t cursor);
// The frame loop's per-frame cursor while the menu is shown.
void SetScreenCursor(std::uint8_t cursor);

}  // namespace shell
