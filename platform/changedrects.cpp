#include "platform/changedrects.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kMaxRects = 16;

}  // namespace

TRect IntersectRect(const TRect& a, const TRect& b) {
  const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                std::min(a.Bottom, b.Bottom)};
  return r.Empty() ? TRect{} : r;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

bool RectsOverlap(const TRect& a, const TRect& b) { return !IntersectRect(a, b).Empty(); }

void AddChangedRect(std::vector<TRect>& rects, const TRect& rect) {
  if (rect.Empty()) return;
  TRect merged = rect;
  // A union can reach rectangles the first one missed: merge until none is left.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = rects.begin(); it != rects.end();) {
      if (RectsOverlap(*it, merged)) {
        merged = UnionRect(*it, merged);
        it = rects.erase(it);
        grew = true;
      } else {
        ++it;
      }
    }
  }
  rects.push_back(merged);
  if (rects.size() <= kMaxRects) return;
  TRect all;
  for (const TRect& r : rects) all = UnionRect(all, r);
  rects.assign(1, all);
}

}  // namespace platform
