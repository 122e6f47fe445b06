#include "platform/present.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/environment.h"
#include "platform/window.h"

namespace platform {

namespace {

constexpr std::size_t kKeptRects = 256;

// What the window's surface is known to hold.
enum class TShown {
  Unknown,     // a new, resized or uncovered surface: everything is sent
  OtherFrame,  // a whole frame (the menu over the scene): compared whole
  Scene,       // the scene as of the last present: only its changes are compared
};

TShown shown = TShown::Unknown;
SDL_Surface* surfaceSeen = nullptr;
void* pixelsSeen = nullptr;
int surfaceW = 0, surfaceH = 0;
TPresentCounts counts;

// The scene's ARGB words can be copied and compared as they are.
bool SameLayout(const SDL_Surface* s) {
  return s->format->BytesPerPixel == 4 &&
         (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

std::uint32_t* SurfaceRow(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// The surface of a shown window, and whether it is the one the last present drew into.
SDL_Surface* WindowSurface(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  if (!s) return nullptr;
  if (s != surfaceSeen || s->pixels != pixelsSeen || s->w != surfaceW || s->h != surfaceH) {
    // Resized from outside, or made anew: what it holds is unknown.
    shown = TShown::Unknown;
    surfaceSeen = s;
    pixelsSeen = s->pixels;
    surfaceW = s->w;
    surfaceH = s->h;
  }
  return s;
}

SDL_Rect ClippedArea(const TRect& r, const TBitmap32& scene, const SDL_Surface* s) {
  SDL_Rect a{std::max(r.Left, 0), std::max(r.Top, 0), 0, 0};
  a.w = std::min({r.Right, scene.Width(), s->w}) - a.x;
  a.h = std::min({r.Bottom, scene.Height(), s->h}) - a.y;
  return a;
}

// Copies the rows of `area` that differ from the surface, each from its first
// to its last differing pixel, and adds the bands of rows they form to `out`.
void CopyDifferences(const TBitmap32& scene, SDL_Surface* s, const SDL_Rect& area, std::vector<SDL_Rect>& out) {
  bool open = false;
  int top = 0, left = 0, right = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::uint32_t* from = scene.ScanLine(y) + area.x;
    std::uint32_t* to = SurfaceRow(s, y) + area.x;
    // Most rows are unchanged: one vectorised comparison each.
    const bool same = std::memcmp(from, to, static_cast<std::size_t>(area.w) * 4) == 0;
    int first = 0;
    while (!same && from[first] == to[first]) ++first;
    if (same) {
      if (open) out.push_back(SDL_Rect{left, top, right - left, y - top});
      open = false;
      continue;
    }
    int last = area.w - 1;
    while (from[last] == to[last]) --last;
    std::memcpy(to + first, from + first, static_cast<std::size_t>(last - first + 1) * 4);
    if (!open) {
      open = true;
      top = y;
      left = area.x + first;
      right = area.x + last + 1;
    } else {
      left = std::min(left, area.x + first);
      right = std::max(right, area.x + last + 1);
    }
  }
  if (open) out.push_back(SDL_Rect{left, top, right - left, area.y + area.h - top});
}

// For a surface of another pixel layout: converted by SDL, sent uncompared.
void BlitArea(const TBitmap32& scene, SDL_Surface* s, SDL_Rect area, std::vector<SDL_Rect>& out) {
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(scene.Bits()), scene.Width(), scene.Height(), 32,
                                         scene.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_Rect to = area;
  SDL_BlitSurface(source, &area, s, &to);
  SDL_FreeSurface(source);
  out.push_back(area);
}

// The whole scene at the top-left, the rest of a larger window black.
void DrawWhole(const TBitmap32& scene, SDL_Surface* s, std::vector<SDL_Rect>& out) {
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  const SDL_Rect area = ClippedArea(scene.BoundsRect(), scene, s);
  if (SameLayout(s)) {
    for (int y = 0; y < area.h; ++y)
      std::memcpy(SurfaceRow(s, y), scene.ScanLine(y), static_cast<std::size_t>(area.w) * 4);
  } else {
    std::vector<SDL_Rect> ignored;
    BlitArea(scene, s, area, ignored);
  }
  out.push_back(SDL_Rect{0, 0, s->w, s->h});
}

void Send(SDL_Window* window, const std::vector<SDL_Rect>& rects) {
  if (rects.empty()) return;
  SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  ++counts.Updates;
  for (const SDL_Rect& r : rects) counts.Sent.push_back(TRect{r.x, r.y, r.x + r.w, r.y + r.h});
  if (counts.Sent.size() > kKeptRects) counts.Sent.erase(counts.Sent.begin(), counts.Sent.end() - kKeptRects);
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

bool Present(const TBitmap32& scene, const std::vector<TRect>* changed) {
  SDL_Window* window = MainWindowHandle();
  if (!window || scene.Empty()) return false;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if ((flags & SDL_WINDOW_HIDDEN) || (flags & SDL_WINDOW_MINIMIZED)) return false;
  SDL_Surface* s = WindowSurface(window);
  if (!s) return false;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  std::vector<SDL_Rect> rects;
  if (shown == TShown::Unknown) {
    DrawWhole(scene, s, rects);
  } else {
    // A changed picture in between: every pixel of the scene may differ from the window.
    const std::vector<TRect> whole{scene.BoundsRect()};
    const bool sceneKnown = changed && shown == TShown::Scene;
    for (const TRect& r : sceneKnown ? *changed : whole) {
      const SDL_Rect area = ClippedArea(r, scene, s);
      if (area.w <= 0 || area.h <= 0) continue;
      if (SameLayout(s)) {
        CopyDifferences(scene, s, area, rects);
      } else {
        BlitArea(scene, s, area, rects);
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  shown = changed ? TShown::Scene : TShown::OtherFrame;
  Send(window, rects);
  QuitAfterFirstFrameWhenAsked();
  return true;
}

}  // namespace

bool PresentBitmap(const TBitmap32& scene, const std::vector<TRect>& changed) { return Present(scene, &changed); }

bool PresentBitmap(const TBitmap32& scene) { return Present(scene, nullptr); }

void InvalidatePresenter() { shown = TShown::Unknown; }

void ReleasePresenter() {
  shown = TShown::Unknown;
  surfaceSeen = nullptr;
  pixelsSeen = nullptr;
  surfaceW = surfaceH = 0;
}

double RefreshPeriodSeconds() {
  SDL_Window* window = MainWindowHandle();
  SDL_DisplayMode mode;
  int hz = 60;
  if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  return 1.0 / hz;
}

const TPresentCounts& PresentCounts() { return counts; }

void ResetPresentCounts() { counts = TPresentCounts{}; }

}  // namespace platform
