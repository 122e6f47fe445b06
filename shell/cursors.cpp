#include "shell/cursors.h"

#include <array>

namespace shell {

namespace {

constexpr int kSize = 32;

// The arrow's outline, pointing up and left from (0, 0).
constexpr std::array<std::array<int, 2>, 7> kArrow = {
    {{0, 0}, {0, 23}, {6, 18}, {10, 27}, {14, 25}, {10, 17}, {17, 17}}};

bool InsideArrow(double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
    const double xi = kArrow[i][0], yi = kArrow[i][1], xj = kArrow[j][0], yj = kArrow[j][1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// 0 outside, 1 on the outline, 2 inside.
int ArrowPart(int x, int y) {
  const double cx = x + 0.5, cy = y + 0.5;
  if (!InsideArrow(cx, cy)) return 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (!InsideArrow(cx + dx, cy + dy)) return 1;
    }
  }
  return 2;
}

platform::TCursorImage Blank() {
  platform::TCursorImage image;
  image.Width = kSize;
  image.Height = kSize;
  image.Argb.assign(kSize * kSize, 0);
  return image;
}

}  // namespace

platform::TCursorImage Cursor1Image() {
  // Palette colours: a dark outline and a green fill shaded from top to bottom.
  platform::TCursorImage image = Blank();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int part = ArrowPart(x, y);
      if (part == 0) continue;
      const std::uint32_t shade = static_cast<std::uint32_t>(0xE0 - y * 4);
      image.Argb[y * kSize + x] = part == 1 ? 0xFF10301Cu : 0xFF000000u | (0x30u << 16) | (shade << 8) | 0x60u;
    }
  }
  // Pixel (0, 0) is the hot spot: keep it visible.
  image.Argb[0] = 0xFF10301Cu;
  return image;
}

platform::TCursorImage Cursor2Image() {
  // Full colour with a soft shadow below and right of the arrow.
  platform::TCursorImage image = Blank();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int part = ArrowPart(x, y);
      std::uint32_t pixel = 0;
      if (part == 1) {
        pixel = 0xFF1A1A1Au;
      } else if (part == 2) {
        const auto g = static_cast<std::uint32_t>(0xF0 - y * 3);
        pixel = 0xFF000000u | (0xF8u << 16) | (g << 8) | 0xE0u;
      } else if (x >= 2 && y >= 2 && ArrowPart(x - 2, y - 2) != 0) {
        pixel = 0x50000000u;
      }
      image.Argb[y * kSize + x] = pixel;
    }
  }
  image.Argb[0] = 0xFF1A1A1Au;
  return image;
}

void RegisterCustomCursors() {
  platform::RegisterCursor(1, Cursor1Image());
  platform::RegisterCursor(2, Cursor2Image());
}

void SetCursors(std::uint8_t cursor) { platform::SetMouseCursor(cursor); }

void SetScreenCursor(std::uint8_t cursor) {
  if (platform::CurrentMouseCursor() != cursor) platform::SetMouseCursor(cursor);
}

}  // namespace shell
