#pragma once
// Lists of changed rectangles, as drawing reports them and the window takes
// them: overlapping ones merged, so no pixel is sent twice.
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// The common part of two rectangles; an empty TRect{} when they do not meet.
TRect IntersectRect(const TRect& a, const TRect& b);
TRect UnionRect(const TRect& a, const TRect& b);
bool RectsOverlap(const TRect& a, const TRect& b);

// Adds `rect` (ignored when empty) to `rects`, merged with those it overlaps;
// past a handful of rectangles they become their bounding box, which costs
// less to send than many small pieces.
void AddChangedRect(std::vector<TRect>& rects, const TRect& rect);

}  // namespace platform
