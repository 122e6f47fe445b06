#pragma once
// The menu panel that holds the skinned controls, drawn over the scene with a
// caption bar; the hint window that shows a hovered control's hint; and the
// skinned message box. The panel routes mouse input to its controls: hover,
// enter and leave, presses, clicks, drags and the wheel; it keeps one focused
// control, moved by Tab and Shift+Tab and by a click, which gets the keys.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scenesize.h"
#include "toolkit/skin_controls.h"

namespace toolkit {

// From the platform below.
using platform::SceneHeight;
using platform::SceneWidth;
using platform::TBitmap32;
using platform::TRect;

// Shows a control's hint after the pointer has rested on it, near the pointer;
// hides on leave, on a press, or after a while.
class THintWindow {
 public:
  static constexpr std::uint32_t ShowDelayMs = 500;
  static constexpr std::uint32_t HideAfterMs = 5000;

  void Track(const TSkinControl* control, int sceneX, int sceneY, std::uint32_t nowMs);
  void Hide();
  // The hint text shown at `nowMs`, or empty.
  std::string Shown(std::uint32_t nowMs) const;
  // Where the hint box for `text` lies on a scene of that size.
  TRect Bounds(const std::string& text, int sceneWidth, int sceneHeight) const;
  void Paint(TBitmap32& scene, std::uint32_t nowMs) const;

  TSkinFont Font;

 private:
  const TSkinControl* control_ = nullptr;
  std::uint32_t since_ = 0;
  int x_ = 0, y_ = 0;
  bool dismissed_ = false;
};

class TSkinPanel {
 public:
  std::string Caption;
  bool ShowCloseButton = false;  // read from page files; our panel has no close button
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  bool Enabled = false;  // a disabled panel passes no input to its controls
  TSkinFont DefaultFont;

  // Adds a control on top of the others.
  void Add(TSkinControl& control);
  // Moves a control below all others.
  void SendToBack(TSkinControl& control);
  const std::vector<TSkinControl*>& Controls() const { return controls_; }

  // Mouse input in scene pixels; true when it fell on the shown panel (or a drag
  // started there), so the scene must not take it. Keys: true when Tab moved
  // the focus or the focused control took the key.
  bool HandleEvent(const TControlEvent& event);
  // The control the pointer is over, if any.
  TSkinControl* HoveredControl() const { return hovered_; }

  // The focused control while it can have the focus, else null.
  TSkinControl* FocusedControl() const;
  // Gives `control` the focus (null: none).
  void SetFocus(TSkinControl* control);
  // The focus goes to the first control Tab reaches, or to none.
  void FocusFirst();
  // Visible, enabled and a tab stop.
  bool CanFocus(const TSkinControl& control) const;
  // The controls by their TabOrder.
  std::vector<TSkinControl*> TabOrdered() const;

  // Draws the shown panel and its hint over `scene`.
  void Paint(TBitmap32& scene, std::uint32_t nowMs) const;

  // The panel's picture, kept between frames: brings it up to date by
  // repainting only the controls whose paint key changed (and what lies under
  // and over them), and answers the rectangles that changed, in panel pixels.
  std::vector<TRect> Refresh() const;
  const TBitmap32& Picture() const { return picture_; }
  // The next refresh repaints the whole picture.
  void Invalidate() { painted_.clear(); }

  THintWindow& HintWindow() { return hint_; }
  const THintWindow& HintWindow() const { return hint_; }

 private:
  struct TPainted {
    const TSkinControl* control;
    TPaintKey key;
    TRect rect;  // where it was painted; empty when hidden
  };
  TSkinControl* ControlAt(int x, int y) const;
  void SetHovered(TSkinControl* control);
  bool HandleKey(const TControlEvent& event);
  // Where Tab stops: a radio group stops once, at its checked box.
  bool IsTabStop(const TSkinControl& control) const;
  void MoveFocus(bool backward);
  std::vector<TRect> ChangedSincePainted() const;
  void RepaintRegion(const TRect& region) const;

  std::vector<TSkinControl*> controls_;
  mutable TBitmap32 picture_, scratch_;
  mutable TPaintKey panelKey_, key_;
  mutable std::vector<TPainted> painted_;
  TSkinControl* hovered_ = nullptr;
  TSkinControl* focused_ = nullptr;
  TSkinControl* captured_ = nullptr;
  bool pressTaken_ = false;  // the button now held went down on the panel
  THintWindow hint_;
};

// A message with an OK button, centred over the scene; while it is shown it
// takes all input. OK is its default and its cancel button and has the focus:
// a click on it, Enter, Esc or Space close it.
class TSkinMessageBox {
 public:
  void Show(const std::string& title, const std::string& text);
  bool Visible() const { return visible_; }
  const std::string& Text() const { return text_; }

  bool HandleEvent(const TControlEvent& event);
  void Paint(TBitmap32& scene) const;
  // Where the box lies on a scene of that size.
  TRect Bounds(int sceneWidth, int sceneHeight) const { return BoxRect(sceneWidth, sceneHeight); }

  std::function<void()> OnClose;
  TSkinFont Font;

 private:
  TRect BoxRect(int sceneWidth, int sceneHeight) const;
  TRect ButtonRect(const TRect& box) const;
  void Close();

  std::string title_, text_;
  bool visible_ = false;
  bool pressed_ = false;
  bool spaceDown_ = false;
  int sceneW_ = SceneWidth, sceneH_ = SceneHeight;
};

}  // namespace toolkit
