#pragma once
// The scene: the one 800x600 bitmap the whole game is drawn into, and the list
// of its rectangles changed since the shell last presented it.
#include <cstdint>
#include <vector>

#include "platform/bitmap32.h"
#include "platform/scenesize.h"

namespace graphics {

using platform::SceneHeight;
using platform::SceneWidth;

// The scene control: its bitmap and the size the control has on the window.
struct TImage32 {
  platform::TBitmap32 Bitmap;
  int Width = SceneWidth;
  int Height = SceneHeight;

  // Sizes the bitmap to the control; a bitmap of that size keeps its pixels.
  void SetupBitmap();
};

// The scene module's variables at their program-start values; the changed
// rectangles are its own (MarkSceneChanged, TakeSceneChanges).
struct TSceneVars {
  TImage32 Scene;
};

extern TSceneVars SceneVars;

inline TImage32& Scene = SceneVars.Scene;

// Draws `srcRect` of `src` in its draw mode at (dstX, dstY) of the scene,
// clipped, and notes the changed rectangle.
void DrawToScene(const platform::TBitmap32& src, int dstX, int dstY, const platform::TRect& srcRect);
void DrawToScene(const platform::TBitmap32& src, int dstX, int dstY);

// As DrawToScene, for an opaque source: where the scene already shows those
// pixels nothing is copied and nothing noted, so redrawing an unchanged item
// (the clock in every frame) costs a comparison and sends nothing.
void CopyToSceneWhereChanged(const platform::TBitmap32& src, int dstX, int dstY, const platform::TRect& srcRect);

// Notes a changed rectangle of the scene (clipped to it; empty ones dropped).
void MarkSceneChanged(const platform::TRect& rect);

// One area of the scene watched for changes (the clock's): the count of the
// changes that touched it since it was set. While the count stays, nothing was
// drawn there, so what was drawn there before still shows.
void WatchSceneArea(const platform::TRect& area);
std::uint64_t WatchedAreaRevision();

// The changed rectangles since the last call, and forgets them. Many small
// ones are merged into their bounding box, so presenting them stays cheap.
std::vector<platform::TRect> TakeSceneChanges();

void ResetSceneState();

}  // namespace graphics
