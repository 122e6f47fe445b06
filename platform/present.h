#pragma once
// Shows the scene in the main window: the bitmap goes to a streaming texture
// and is presented with vsync. Where the display gives no vsync (a virtual
// display) the present is paced to the display's refresh, 60 Hz when unknown,
// so the frame loop never keeps a processor busy.
#include <vector>

#include "platform/bitmap32.h"

namespace platform {

// Shows the whole bitmap. False, and nothing shown, while the window is hidden
// or minimised.
bool PresentBitmap(const TBitmap32& scene);
// Shows only the `changed` rectangles of the scene (the whole of it after an
// expose or a new texture); with nothing changed the frame only waits for the
// next refresh, so an idle game costs next to nothing.
bool PresentBitmap(const TBitmap32& scene, const std::vector<TRect>& changed);
// The next present shows the whole scene (the window was uncovered).
void InvalidatePresenter();
// Frees the renderer and its texture (before the window goes).
void ReleasePresenter();

}  // namespace platform
