/*
 * Shows one picture in a borderless, centred window, painted once through SDL's window surface. A
 * single static handle tracks the window, so showing another closes the first.
 */
#include "platform/splashwindow.h"

#include <SDL.h>

#include "platform/window.h"

namespace platform {

namespace {

SDL_Window* window = nullptr;

void Paint(const TBitmap32& picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target || picture.Empty()) return;
  // Wraps the bitmap's own pixels without copying; the blit only reads them, and freeing the
  // surface leaves them alone.
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.Bits()), picture.Width(), picture.Height(),
                                         32, picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_BlitSurface(source, nullptr, target, nullptr);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

void ShowSplashWindow(const TBitmap32& picture, int width, int height) {
  CloseSplashWindow();
  if (!StartVideo()) return;
  // Preset so an unfilled bounds query gives position 0, 0; on a 1920 wide screen at 0, width 400
  // gives left 760.
  SDL_Rect screen{0, 0, width, height};
  SDL_GetDisplayBounds(0, &screen);
  // Integer halves, as the window is placed by its top-left corner.
  const int left = screen.x + (screen.w - width) / 2;
  const int top = screen.y + (screen.h - height) / 2;
  window = SDL_CreateWindow("", left, top, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (!window) return;
  SDL_PumpEvents();
  Paint(picture);
  SDL_PumpEvents();
}

void CloseSplashWindow() {
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

bool SplashWindowShown() { return window != nullptr; }

}  // namespace platform
