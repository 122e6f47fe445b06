#pragma once
// Shows the scene in the main window through the window's own surface, unscaled
// at its top-left corner: no renderer and no GL, which a 2D picture of this
// size needs neither of. Only the pixels that differ from what the window
// already shows are sent, so a frame that changes nothing sends nothing.
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// Shows the whole bitmap: every rectangle of it that differs from what the
// window shows. False, and nothing shown, while the window is hidden or
// minimised.
bool PresentBitmap(const TBitmap32& scene);
// Shows the `changed` rectangles of the scene, again only where they differ
// from what the window shows (all of it after an expose, a resize or a
// picture of another kind in between).
bool PresentBitmap(const TBitmap32& scene, const std::vector<TRect>& changed);
// The next present shows the whole scene (the window was uncovered).
void InvalidatePresenter();
// Forgets the window's surface (before the window goes).
void ReleasePresenter();

// The frame period the event loop paces itself by: the display's refresh,
// 60 Hz where the display does not say.
double RefreshPeriodSeconds();

// What the presents have sent to the window since the last reset, for the
// tests that check an idle game sends nothing.
struct TPresentCounts {
  std::uint64_t Updates = 0;  // window updates made
  std::vector<TRect> Sent;    // the rectangles sent, in order (the last 256)
};
const TPresentCounts& PresentCounts();
void ResetPresentCounts();

}  // namespace platform
