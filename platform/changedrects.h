#pragma once
// Lists of changed rectangles, as drawing reports them and the window takes
// them: overlapping ones merged, so no pixel is sent twice.
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// Adds `rect` (ignored when empty) to `rects`, merged with those it overlaps;
// past a handful of rectangles they become their bounding box, which costs
// less to send than many small pieces.
void AddChangedRect(std::vector<TRect>& rects, const TRect& rect);

}  // namespace platform
