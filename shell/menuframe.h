#pragma once
// The frame the window shows: the scene with what lies over it (the shown menu
// panel, its hint, the print dialog and the message box), composed on a kept
// copy of the scene and answered with the rectangles that changed since the
// last frame, so that only those are sent to the window. The scene itself is
// never drawn on.
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"

namespace shell {

struct TMenuFrame {
  const platform::TBitmap32* Bitmap = nullptr;  // the scene itself while nothing lies over it
  std::vector<platform::TRect> Changed;         // empty when no pixel changed
};

// `sceneChanges` are the scene's changed rectangles since the last frame.
TMenuFrame ComposeMenuFrame(const platform::TBitmap32& scene, const std::vector<platform::TRect>& sceneChanges,
                            std::uint32_t nowMs);
// The next frame is composed afresh (tests, a new scene).
void ResetMenuFrame();

}  // namespace shell
