// The floor the whole-program runner measures against: the least a program of
// ours needs to show an 800x600 picture with SDL. It opens the window, draws
// one picture into the window's own surface (no GL), presents it once and then
// only waits for events until it is closed.
#include <SDL.h>

#include <cstdint>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  if (!window) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  // A picture with many colours, so a watcher of the window's pixels sees it drawn.
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      row[x] = SDL_MapRGB(surface->format, static_cast<Uint8>(x * 255 / 800), static_cast<Uint8>(y * 255 / 600),
                          static_cast<Uint8>((x ^ y) & 255));
    }
  }
  SDL_UpdateWindowSurface(window);
  SDL_Event e;
  while (SDL_WaitEvent(&e)) {
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
