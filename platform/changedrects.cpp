#include "platform/changedrects.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::size_t kMaxRects = 16;

}  // namespace

void AddChangedRect(std::vector<TRect>& rects, const TRect& rect) {
  if (rect.Empty()) return;
  TRect merged = rect;
  // A union can reach rectangles the first one missed: merge until none is left.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = rects.begin(); it != rects.end();) {
      if (it->Overlaps(merged)) {
        merged = it->Union(merged);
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
  for (const TRect& r : rects) all = all.Union(r);
  rects.assign(1, all);
}

}  // namespace platform
