/*
 * Keeps SDL cursors under the game's numbers and shows one of them, or the system arrow for a
 * number without an entry. The map and the arrow own their cursors until FreeCursors.
 */
#include "platform/cursor.h"

#include <SDL.h>

#include <map>

namespace platform {

namespace {

std::map<int, SDL_Cursor*>& Registered() {
  static std::map<int, SDL_Cursor*> cursors;
  return cursors;
}

SDL_Cursor* arrow = nullptr;
int current = 0;

}  // namespace

bool RegisterCursor(int number, const TCursorImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Argb.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
    return false;
  }
  // The surface borrows this memory instead of copying it, so the vector must outlive the surface.
  std::vector<std::uint32_t> pixels = image.Argb;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width, image.Height, 32,
                                                            image.Width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.HotX, image.HotY);
  SDL_FreeSurface(surface);
  if (!cursor) return false;
  auto& cursors = Registered();
  // The old cursor goes only once its successor exists, so a failed registration leaves it in
  // place.
  if (auto it = cursors.find(number); it != cursors.end()) SDL_FreeCursor(it->second);
  cursors[number] = cursor;
  return true;
}

void SetMouseCursor(int number) {
  // Recorded even when the arrow stands in for the number.
  current = number;
  auto& cursors = Registered();
  if (auto it = cursors.find(number); it != cursors.end()) {
    SDL_SetCursor(it->second);
    return;
  }
  if (!arrow) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (arrow) SDL_SetCursor(arrow);
}

int CurrentMouseCursor() { return current; }

// Emptying the map and the pointer lets later calls create cursors afresh instead of using freed
// ones.
void FreeCursors() {
  for (auto& [number, cursor] : Registered()) SDL_FreeCursor(cursor);
  Registered().clear();
  if (arrow) SDL_FreeCursor(arrow);
  arrow = nullptr;
  current = 0;
}

}  // namespace platform
