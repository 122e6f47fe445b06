#pragma once
// The loading-picture window: borderless, centred on the screen, alive while
// the main window is built.
#include "platform/bitmap32.h"

namespace platform {

// Opens the window at `width` x `height`, centred, and paints it at once with
// `picture` (nothing painted when it is empty).
void ShowSplashWindow(const TBitmap32& picture, int width, int height);
void CloseSplashWindow();
bool SplashWindowShown();

}  // namespace platform
