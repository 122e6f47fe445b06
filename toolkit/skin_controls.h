#pragma once
// The skinned menu controls in place of the skin pack's: a common base with the
// properties page files set, and the button, label, check or radio box, track
// bar and image. Each control paints itself into a bitmap at a given origin and
// takes mouse input in its own coordinates from the panel that owns it, and
// keys while it has the panel's focus.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap32.h"
#include "toolkit/skin_input.h"
#include "toolkit/skin_style.h"

namespace toolkit {

// From the platform below.
using platform::TBitmap32;
using platform::TRect;

enum class TControlKind { Button, Label, CheckRadioBox, TrackBar, ListBox, RichEdit, ScrollBar, Image };

class TSkinPanel;
class TSkinControl;

// Everything a control's picture depends on, written out as bytes: the panel
// repaints a control only when its key differs from the one it last painted.
class TPaintKey {
 public:
  TPaintKey& Add(std::int64_t value);
  TPaintKey& Add(const std::string& text);
  TPaintKey& Add(const TSkinFont& font);
  const std::string& Bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

using TNotifyEvent = std::function<void(TSkinControl& sender)>;
using TMouseEvent = std::function<void(TSkinControl& sender, TMouseButton button, int x, int y)>;

// Text alignment as page files number it: 0 left, 1 centred, 2 right.
enum class TTextAlign { Left = 0, Center = 1, Right = 2 };

// Where a line `textWidth` wide starts in a box `width` wide from `left`.
int AlignedX(TTextAlign align, int left, int width, int textWidth);

// A caption's lines, broken at CR LF, CR or LF; a closing break leaves an empty last line.
std::vector<std::string> CaptionLines(const std::string& text);

// The rectangle at (x, y) of a size, with negative sizes taken as 0 and far-off
// values pulled in, so no page-file number can make drawing overflow.
TRect ControlRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

class TSkinControl {
 public:
  explicit TSkinControl(std::string name) : Name(std::move(name)) {}
  virtual ~TSkinControl() = default;
  TSkinControl(const TSkinControl&) = delete;
  TSkinControl& operator=(const TSkinControl&) = delete;

  virtual TControlKind Kind() const = 0;
  // Windowed controls are painted above the graphic ones (images, labels).
  virtual bool Windowed() const { return true; }

  std::string Name;
  std::int32_t Tag = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // relative to the panel
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;  // lines joined by CR LF
  bool ShowHint = false;
  int Cursor = 0;
  TSkinPanel* Parent = nullptr;

  TNotifyEvent OnClick, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown;

  // Where the control comes when Tab walks the panel; equal numbers keep the
  // panel's order.
  int TabOrder = 0;
  // Controls that Tab and a click can give the focus to.
  virtual bool TabStop() const { return false; }
  bool Focused() const;

  void SetBounds(int left, int top, int width, int height);
  bool Hovered() const { return hovered_; }

  // Paints the control with its top-left corner at (x, y) of `dst`. It draws
  // nothing outside its bounds, so the panel can repaint a region alone.
  virtual void Paint(TBitmap32& dst, int x, int y) const = 0;
  // Writes into `key` everything Paint reads. A state that changes the picture
  // must be in it, or the panel keeps showing the old picture.
  void WritePaintKey(TPaintKey& key) const;

  // Input from the panel, in the control's coordinates; the panel sends it only
  // to visible, enabled controls (enter and leave to disabled ones too).
  virtual void MouseDown(int x, int y, TMouseButton button);
  virtual void MouseMove(int x, int y);
  virtual void MouseUp(int x, int y, TMouseButton button);
  virtual void MouseWheel(int /*delta*/) {}
  void MouseEntered();
  void MouseLeft();
  // Keys from the panel while the control has the focus; true when the
  // control takes the key.
  virtual bool KeyDown(int /*vk*/, bool /*shift*/) { return false; }
  virtual bool KeyUp(int /*vk*/) { return false; }
  // The focus went elsewhere: a key press not yet released is dropped.
  virtual void FocusLost() { spaceDown_ = false; }

 protected:
  // The subclass's own part of the paint key.
  virtual void AddPaintState(TPaintKey& /*key*/) const {}
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  // A left press that ends inside the control is a click.
  virtual void Clicked() {
    if (OnClick) OnClick(*this);
  }
  // Space presses the control and its release clicks it, as with push buttons
  // and check boxes on the desktop.
  bool SpaceKeyDown(int vk);
  bool SpaceKeyUp(int vk);
  bool pressed_ = false;
  bool spaceDown_ = false;

 private:
  bool hovered_ = false;
};

class TSkinButton : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::Button; }
  bool TabStop() const override { return true; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  // Space (on its release) and Enter click the button.
  bool KeyDown(int vk, bool shift) override;
  bool KeyUp(int vk) override;

  std::string SkinDataName = "button";
  std::string Caption;
  TSkinFont DefaultFont;

 protected:
  void AddPaintState(TPaintKey& key) const override;
};

// A transparent text over the panel's picture; several lines joined by CR LF.
class TSkinLabel : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::Label; }
  bool Windowed() const override { return false; }
  void Paint(TBitmap32& dst, int x, int y) const override;

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetFont(const TSkinFont& font);
  const TSkinFont& Font() const { return font_; }
  // With AutoSize on the label takes the size of its text, its left edge fixed.
  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }

  TTextAlign Alignment = TTextAlign::Left;

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  void Fit();
  std::string caption_;
  TSkinFont font_;
  bool autoSize_ = false;
};

class TSkinCheckRadioBox : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::CheckRadioBox; }
  bool TabStop() const override { return true; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  // Space clicks the box on its release; in a radio group the arrows move to
  // the group's previous or next box and click it, which checks it.
  bool KeyDown(int vk, bool shift) override;
  bool KeyUp(int vk) override;

  // Assigning fires OnClick at once, as the skin pack's box does: a check box on
  // every assignment, a radio box only when it becomes checked. Checking a radio
  // box unchecks the others of its group on the panel, without their events.
  void SetChecked(bool checked);
  bool Checked() const { return checked_; }

  std::string SkinDataName = "checkbox";
  std::string Caption;
  TSkinFont DefaultFont;
  bool Radio = false;
  int GroupIndex = 0;

 protected:
  void Clicked() override;  // a user click toggles a check box or checks a radio box
  void AddPaintState(TPaintKey& key) const override;

 private:
  bool checked_ = false;
};

// A horizontal slider. OnChange fires only when the position really changes,
// from code or from a drag; new limits pull the position inside them silently.
class TSkinTrackBar : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::TrackBar; }
  bool TabStop() const override { return true; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseMove(int x, int y) override;
  // Left and Right step by one, Page Down and Page Up by PageStep, Home and
  // End go to the limits.
  bool KeyDown(int vk, bool shift) override;
  // A tenth of the range, at least one.
  int PageStep() const;

  void SetMinValue(int value);
  void SetMaxValue(int value);
  void SetValue(int value);  // clamped to the limits
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Value() const { return value_; }

  TNotifyEvent OnChange;

  static constexpr int ThumbWidth = 13;

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  int ValueAt(int x) const;
  int min_ = 0, max_ = 10, value_ = 0;
};

// A picture. With AutoSize on it takes the size of its picture.
class TSkinImage : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::Image; }
  bool Windowed() const override { return false; }
  void Paint(TBitmap32& dst, int x, int y) const override;

  void SetPicture(TBitmap32 picture);
  const TBitmap32& Picture() const { return picture_; }
  // The picture to draw on; an empty one first becomes a bitmap of the
  // control's size, as a canvas does.
  TBitmap32& Canvas();
  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  TBitmap32 picture_;
  std::uint64_t pictureVersion_ = 0;  // counts the picture's changes, for the paint key
  bool autoSize_ = false;
};

}  // namespace toolkit
