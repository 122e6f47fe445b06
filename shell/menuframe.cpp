/*
 * Keeps a copy of the scene with the menu panel, hint and modal boxes on it, and rebuilds only the
 * parts that changed. Each call works out where those four lie now, compares that with the places
 * remembered from the last call, collects the changed rectangles, rebuilds them from the scene
 * upwards and remembers the new places. While nothing lies over the scene, the scene itself is
 * returned. The state lives in one static composer, so a call depends on the one before it.
 */
#include "shell/menuframe.h"

#include <algorithm>
#include <string>

#include "platform/changedrects.h"
#include "shell/menucontrols.h"

namespace shell {

namespace {

using platform::AddChangedRect;
using platform::TBitmap32;
using platform::TRect;

// What the kept frame holds over the scene, in scene pixels.
struct TComposer {
  TBitmap32 frame;
  bool active = false;  // the frame holds the scene with something over it
  TRect panel, hint, dialog, message;
  std::string hintText;
};

TComposer& Composer() {
  static TComposer composer;
  return composer;
}

// Nothing is clipped here: r must lie inside both bitmaps, so callers cut it to the scene's bounds
// first.
void CopyPixels(const TBitmap32& from, TBitmap32& to, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    std::copy(from.ScanLine(y) + r.Left, from.ScanLine(y) + r.Right, to.ScanLine(y) + r.Left);
}

std::vector<std::uint32_t> PixelsOf(const TBitmap32& bitmap, const TRect& r) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(r.Width()) * r.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    pixels.insert(pixels.end(), bitmap.ScanLine(y) + r.Left, bitmap.ScanLine(y) + r.Right);
  return pixels;
}

bool OverlapsAny(const TRect& r, const std::vector<TRect>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const TRect& c) { return r.Overlaps(c); });
}

// A modal box is painted whole on every frame it is shown (it is rare, and its
// state is its own); it counts as changed only where its pixels differ.
template <typename Box>
void PaintBox(const Box& box, const TRect& where, const std::vector<std::uint32_t>& before, TBitmap32& frame,
              std::vector<TRect>& changed) {
  if (where.Empty()) return;
  box.Paint(frame);
  if (PixelsOf(frame, where) != before) AddChangedRect(changed, where);
}

}  // namespace

TMenuFrame ComposeMenuFrame(const TBitmap32& scene, const std::vector<TRect>& sceneChanges, std::uint32_t nowMs) {
  TComposer& c = Composer();
  const auto& f = MenuForm();
  const TRect bounds = scene.BoundsRect();
  const auto& panel = f.MenuPanel;
  // Kept uncut beside panelNow, because its corner is the origin of the panel's own coordinates
  // even when the panel sticks out of the scene.
  const TRect panelRect = toolkit::ControlRect(panel.Left, panel.Top, panel.Width, panel.Height);
  const TRect panelNow = panel.Visible ? panelRect.Intersect(bounds) : TRect{};
  const std::string hintText = panel.Visible ? panel.HintWindow().Shown(nowMs) : std::string();
  const TRect hintNow = panel.HintWindow().Bounds(hintText, scene.Width(), scene.Height()).Intersect(bounds);
  const TRect dialogNow = f.PrintDialog1.Visible() ? f.PrintDialog1.BoxRect().Intersect(bounds) : TRect{};
  const TRect messageNow =
      f.MessageBox.Visible() ? f.MessageBox.Bounds(scene.Width(), scene.Height()).Intersect(bounds) : TRect{};
  const bool over = !panelNow.Empty() || !hintNow.Empty() || !dialogNow.Empty() || !messageNow.Empty();
  // When the last overlay vanishes, active is still set, so one more frame is composed to bring
  // the scene back where it lay.
  if (!over && !c.active) return TMenuFrame{&scene, sceneChanges};

  std::vector<TRect> changed;
  for (const TRect& r : sceneChanges) AddChangedRect(changed, r.Intersect(bounds));
  // Scene changes are not copied while nothing lies over the scene, so an inactive frame is stale
  // and is taken whole again.
  if (!c.active || c.frame.Width() != scene.Width() || c.frame.Height() != scene.Height()) {
    // The window shows the scene: only what comes over it differs.
    if (!c.frame.Empty() && (c.frame.Width() != scene.Width() || c.frame.Height() != scene.Height()))
      AddChangedRect(changed, bounds);
    c.frame.SetSize(scene.Width(), scene.Height());
    CopyPixels(scene, c.frame, bounds);
    // The temporary takes the frame over first, so its pixels survive while the remembered places
    // are blanked.
    c = TComposer{std::move(c.frame), true, {}, {}, {}, {}, {}};
  }

  // The panel keeps its picture; only what changed in it is copied.
  const std::vector<TRect> panelChanges = panelNow.Empty() ? std::vector<TRect>{} : panel.Refresh();
  if (panelNow != c.panel) {
    AddChangedRect(changed, c.panel);
    AddChangedRect(changed, panelNow);
  } else {
    // With the panel at left 100, a change at 10 in its picture lies at 110 in the scene; the
    // drawing below subtracts the 100 again.
    for (const TRect& r : panelChanges)
      AddChangedRect(changed, platform::MakeRect(r.Left + panelRect.Left, r.Top + panelRect.Top,
                                                 r.Right + panelRect.Left, r.Bottom + panelRect.Top)
                                  .Intersect(bounds));
  }
  if (hintText != c.hintText || hintNow != c.hint) {
    AddChangedRect(changed, c.hint);
    AddChangedRect(changed, hintNow);
  }
  // Only a box's old place is added here, when it moved or went; PaintBox adds the new one if its
  // pixels differ.
  AddChangedRect(changed, dialogNow != c.dialog ? c.dialog : TRect{});
  AddChangedRect(changed, messageNow != c.message ? c.message : TRect{});
  // Taken before the rebuild and before either box is painted, since both steps overwrite the last
  // frame's pixels.
  const auto dialogBefore = PixelsOf(c.frame, dialogNow);
  const auto messageBefore = PixelsOf(c.frame, messageNow);

  // What changed is rebuilt from the scene up, in the order things lie.
  for (const TRect& r : changed) {
    CopyPixels(scene, c.frame, r);
    const TRect onPanel = r.Intersect(panelNow);
    if (!onPanel.Empty())
      panel.Picture().DrawTo(c.frame, onPanel,
                             platform::MakeRect(onPanel.Left - panelRect.Left, onPanel.Top - panelRect.Top,
                                                onPanel.Right - panelRect.Left, onPanel.Bottom - panelRect.Top));
  }
  // The rebuild may have wiped part of an unchanged hint, so overlapping a changed rectangle is
  // reason enough to paint it again.
  if (!hintNow.Empty() && (hintText != c.hintText || hintNow != c.hint || OverlapsAny(hintNow, changed))) {
    panel.HintWindow().Paint(c.frame, nowMs);
    AddChangedRect(changed, hintNow);
  }
  PaintBox(f.PrintDialog1, dialogNow, dialogBefore, c.frame, changed);
  PaintBox(f.MessageBox, messageNow, messageBefore, c.frame, changed);

  c.active = over;
  c.panel = panelNow;
  c.hint = hintNow;
  c.hintText = hintText;
  c.dialog = dialogNow;
  c.message = messageNow;
  // The bitmap is the kept frame itself, which later calls draw on, so the result holds only until
  // the next call.
  return TMenuFrame{&c.frame, std::move(changed)};
}

void ResetMenuFrame() { Composer() = TComposer{}; }

}  // namespace shell
