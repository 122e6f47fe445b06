/*
 * Copies pictures into the scene bitmap and keeps a list of the rectangles that changed. The
 * drawing calls end in MarkSceneChanged, which clips the rectangle and adds it to Changes;
 * TakeSceneChanges hands the list over and starts an empty one. Beside the list runs
 * watchedRevision, raised when a noted change touches the watched area. Code that writes to
 * Scene.Bitmap directly must call MarkSceneChanged itself, or neither record learns of it.
 */
#include "graphics/scene.h"

#include <algorithm>

namespace graphics {

TSceneVars SceneVars;

namespace {

// Past this many rectangles in one frame, one bounding box is cheaper to present.
constexpr std::size_t kMaxChanges = 32;

std::vector<platform::TRect> Changes;
// One watched area, the clock's, and the count of changes that touched it.
platform::TRect watched{};
std::uint64_t watchedRevision = 0;

bool Contains(const platform::TRect& outer, const platform::TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

}  // namespace

void TImage32::SetupBitmap() {
  if (Bitmap.Width() == Width && Bitmap.Height() == Height) return;
  Bitmap.SetSize(Width, Height);
  // A new size does not promise the old pixels, so the watched area counts as changed too.
  ++watchedRevision;
}

void MarkSceneChanged(const platform::TRect& rect) {
  const platform::TRect r = rect.Intersect(Scene.Bitmap.BoundsRect());
  if (r.Empty()) return;
  // Counted before the containment test below: a redraw inside a rectangle already noted adds
  // nothing to the list but can still alter the watched pixels.
  if (r.Overlaps(watched)) ++watchedRevision;
  for (const auto& known : Changes) {
    if (Contains(known, r)) return;
  }
  if (Changes.size() >= kMaxChanges) {
    // The 33rd rectangle folds itself and the 32 before it into one box.
    platform::TRect all = r;
    for (const auto& known : Changes) all = all.Union(known);
    Changes.assign(1, all);
    return;
  }
  Changes.push_back(r);
}

void DrawToScene(const platform::TBitmap32& src, int dstX, int dstY, const platform::TRect& srcRect) {
  src.DrawTo(Scene.Bitmap, dstX, dstY, srcRect);
  // The part of the source that exists, where it lands.
  const platform::TRect s{std::max(srcRect.Left, 0), std::max(srcRect.Top, 0), std::min(srcRect.Right, src.Width()),
                          std::min(srcRect.Bottom, src.Height())};
  if (s.Empty()) return;
  // Maps source to scene: with srcRect.Left -5 and dstX 10, dx is 15, so source column 0 lands at
  // 15.
  const int dx = dstX - srcRect.Left, dy = dstY - srcRect.Top;
  MarkSceneChanged(platform::TRect{s.Left + dx, s.Top + dy, s.Right + dx, s.Bottom + dy});
}

void DrawToScene(const platform::TBitmap32& src, int dstX, int dstY) { DrawToScene(src, dstX, dstY, src.BoundsRect()); }

void CopyToSceneWhereChanged(const platform::TBitmap32& src, int dstX, int dstY, const platform::TRect& srcRect) {
  if (src.DrawMode != platform::TDrawMode::dmOpaque) {
    DrawToScene(src, dstX, dstY, srcRect);
    return;
  }
  const platform::TBitmap32& dst = Scene.Bitmap;
  // The source rectangle clipped to both bitmaps, as the copy would clip it.
  const int left = std::max({srcRect.Left, 0, srcRect.Left - dstX});
  const int top = std::max({srcRect.Top, 0, srcRect.Top - dstY});
  const int right = std::min({srcRect.Right, src.Width(), srcRect.Left + dst.Width() - dstX});
  const int bottom = std::min({srcRect.Bottom, src.Height(), srcRect.Top + dst.Height() - dstY});
  if (right <= left || bottom <= top) return;
  const int dx = dstX - srcRect.Left, dy = dstY - srcRect.Top;
  for (int y = top; y < bottom; ++y) {
    // One differing pixel redraws the entire rectangle, not just its row.
    if (!std::equal(src.ScanLine(y) + left, src.ScanLine(y) + right, dst.ScanLine(y + dy) + left + dx)) {
      DrawToScene(src, dstX, dstY, srcRect);
      return;
    }
  }
}

std::vector<platform::TRect> TakeSceneChanges() {
  std::vector<platform::TRect> taken;
  taken.swap(Changes);
  return taken;
}

void WatchSceneArea(const platform::TRect& area) {
  if (area == watched) return;
  watched = area;
  ++watchedRevision;
}

std::uint64_t WatchedAreaRevision() { return watchedRevision; }

void ResetSceneState() {
  SceneVars = {};
  Changes.clear();
  watched = {};
  // Raised, not zeroed, so a count remembered just before the reset does not match.
  ++watchedRevision;
}

}  // namespace graphics
