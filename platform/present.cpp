#include "platform/present.h"

#include <SDL.h>

#include <algorithm>

#include "platform/environment.h"
#include "platform/window.h"

namespace platform {

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureW = 0, textureH = 0;
Uint64 lastPresent = 0;
bool wholeNeeded = true;

bool EnsureRenderer(SDL_Window* window) {
  if (renderer) return true;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer != nullptr;
}

bool EnsureTexture(int w, int h) {
  if (texture && textureW == w && textureH == h) return true;
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  wholeNeeded = true;
  textureW = w;
  textureH = h;
  return texture != nullptr;
}

double RefreshPeriodSeconds(SDL_Window* window) {
  SDL_DisplayMode mode;
  int hz = 60;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  return 1.0 / hz;
}

// Waits out the rest of the refresh period when the present returned early,
// as it does where the display has no vsync to wait for.
void Pace(SDL_Window* window) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const auto period = static_cast<Uint64>(RefreshPeriodSeconds(window) * static_cast<double>(frequency));
  Uint64 now = SDL_GetPerformanceCounter();
  if (lastPresent != 0 && now - lastPresent < period) {
    const Uint64 rest = period - (now - lastPresent);
    SDL_Delay(static_cast<Uint32>(rest * 1000 / frequency));
    now = SDL_GetPerformanceCounter();
  }
  lastPresent = now;
}

// For the end-to-end tests, which start the real program headless: with
// KELVANE_QUIT_AFTER_FIRST_FRAME set, the first frame shown is followed by the
// desktop's close request, so the program ends through its ordinary shutdown.
void QuitAfterFirstFrameWhenAsked() {
  static bool asked = !EnvironmentVariable("KELVANE_QUIT_AFTER_FIRST_FRAME").empty();
  if (!asked) return;
  asked = false;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

bool PresentBitmap(const TBitmap32& scene, const std::vector<TRect>& changed) {
  SDL_Window* window = MainWindowHandle();
  if (!window || scene.Empty()) return false;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_HIDDEN) || (flags & SDL_WINDOW_MINIMIZED)) return false;
  if (!EnsureRenderer(window) || !EnsureTexture(scene.Width(), scene.Height())) return false;
  if (wholeNeeded) {
    SDL_UpdateTexture(texture, nullptr, scene.Bits(), scene.Width() * 4);
  } else {
    bool any = false;
    for (const TRect& r : changed) {
      SDL_Rect area{std::max(r.Left, 0), std::max(r.Top, 0), 0, 0};
      area.w = std::min(r.Right, scene.Width()) - area.x;
      area.h = std::min(r.Bottom, scene.Height()) - area.y;
      if (area.w <= 0 || area.h <= 0) continue;
      SDL_UpdateTexture(texture, &area, scene.ScanLine(area.y) + area.x, scene.Width() * 4);
      any = true;
    }
    if (!any) {
      Pace(window);
      QuitAfterFirstFrameWhenAsked();
      return true;
    }
  }
  wholeNeeded = false;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  Pace(window);
  QuitAfterFirstFrameWhenAsked();
  return true;
}

bool PresentBitmap(const TBitmap32& scene) {
  wholeNeeded = true;
  const bool shown = PresentBitmap(scene, {});
  // The texture may now hold another picture than the scene (the scene with
  // the menu over it): the next present of changes starts from the whole scene.
  wholeNeeded = true;
  return shown;
}

void InvalidatePresenter() { wholeNeeded = true; }

void ReleasePresenter() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
  textureW = textureH = 0;
  lastPresent = 0;
  wholeNeeded = true;
}

}  // namespace platform
