/*
 * Draws and operates the button, label, check or radio box, track bar and image on top of a shared
 * base. The base keeps the hover, press and space-key state and turns a completed press into
 * Clicked; the track bar sets its value from the pointer or the keys instead. Paint gets the
 * position to draw at and works from the control's current fields. WritePaintKey writes the common
 * state into a key, and AddPaintState adds what belongs to the kind of control.
 */
#include "toolkit/skin_controls.h"

#include <algorithm>
#include <vector>

#include "platform/events.h"
#include "toolkit/skin_panel.h"

namespace toolkit {

// From the platform below.
using platform::MakeRect;
using platform::TBitmap32;
using platform::TRect;
using platform::VK_DOWN;
using platform::VK_END;
using platform::VK_HOME;
using platform::VK_LEFT;
using platform::VK_NEXT;
using platform::VK_PRIOR;
using platform::VK_RETURN;
using platform::VK_RIGHT;
using platform::VK_SPACE;
using platform::VK_UP;

namespace {

// Coordinates are held within this distance of zero, so that the sums and differences taken while
// drawing stay well inside an int.
constexpr std::int64_t kFarOff = 100000;

int Clamp64(std::int64_t v) { return static_cast<int>(std::clamp(v, -kFarOff, kFarOff)); }

void DrawCheckMark(TBitmap32& dst, const TRect& box, std::uint32_t color) {
  // A tick of two strokes, two pixels thick.
  const int x0 = box.Left + 3, y0 = box.Top + 6;
  // The short stroke goes down over three columns, and the long one then rises over five. Each
  // column is two pixels high.
  for (int i = 0; i < 3; ++i) dst.FillRect(MakeRect(x0 + i, y0 + i, x0 + i + 1, y0 + i + 2), color);
  for (int i = 0; i < 5; ++i) dst.FillRect(MakeRect(x0 + 3 + i, y0 + 1 - i, x0 + 4 + i, y0 + 3 - i), color);
}

// r2 is the squared radius. The loops reach four pixels from the centre, so the disc is complete
// only for values below 25.
void DrawDisc(TBitmap32& dst, int cx, int cy, int r2, std::uint32_t color) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (dx * dx + dy * dy <= r2) dst.FillRect(MakeRect(cx + dx, cy + dy, cx + dx + 1, cy + dy + 1), color);
    }
  }
}

}  // namespace

// The result has at least one line, even for an empty text, and a break at the end adds an empty
// last line. CR LF counts as one break.
std::vector<std::string> CaptionLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

// A text wider than the space starts left of it when centred or right-aligned; the caller's clip
// rectangle cuts it off.
int AlignedX(TTextAlign align, int left, int width, int textWidth) {
  switch (align) {
    case TTextAlign::Center:
      return left + (width - textWidth) / 2;
    case TTextAlign::Right:
      return left + width - textWidth;
    default:
      return left;
  }
}

// Adds in 64 bits, so a large position plus a large size can't overflow, and clamps afterwards.
// With x 99990 and width 50 the right edge is 100000. A negative size counts as zero, which gives
// the empty rectangle the Paint methods test for.
TRect ControlRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  const int l = Clamp64(x), t = Clamp64(y);
  const int r = Clamp64(x + std::max<std::int64_t>(width, 0));
  const int b = Clamp64(y + std::max<std::int64_t>(height, 0));
  return TRect{l, t, r, b};
}

// ---- paint key ----

TPaintKey& TPaintKey::Add(std::int64_t value) {
  // Numbers go in at a fixed width of eight bytes, so neighbouring values can't run together.
  bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  return *this;
}

TPaintKey& TPaintKey::Add(const std::string& text) {
  // The length first, so that two texts never read as one.
  Add(static_cast<std::int64_t>(text.size()));
  bytes_ += text;
  return *this;
}

TPaintKey& TPaintKey::Add(const TSkinFont& font) {
  return Add(font.Size).Add(font.Bold).Add(font.Color).Add(font.Italic);
}

// ---- base ----

void TSkinControl::WritePaintKey(TPaintKey& key) const {
  key.Add(Left).Add(Top).Add(Width).Add(Height).Add(Visible).Add(Enabled).Add(hovered_).Add(pressed_).Add(Focused());
  AddPaintState(key);
}

void TSkinControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

// The parent keeps the focus, so a control without a parent is never focused.
bool TSkinControl::Focused() const { return Parent != nullptr && Parent->FocusedControl() == this; }

bool TSkinControl::SpaceKeyDown(int vk) {
  if (vk != VK_SPACE) return false;
  spaceDown_ = true;  // auto-repeats keep it pressed
  return true;
}

// Space clicks on release, and only if this control also saw it go down. A key pressed elsewhere
// and released here does nothing.
bool TSkinControl::SpaceKeyUp(int vk) {
  if (vk != VK_SPACE || !spaceDown_) return false;
  spaceDown_ = false;
  Clicked();
  return true;
}

void TSkinControl::MouseDown(int, int, TMouseButton button) {
  if (button == TMouseButton::Left) pressed_ = true;
}

void TSkinControl::MouseMove(int, int) {}

void TSkinControl::MouseUp(int x, int y, TMouseButton button) {
  if (button != TMouseButton::Left) return;
  // A click needs the press to have begun on this control and the release to be inside it. The
  // press is cleared before Clicked runs, so a handler finds the control released.
  const bool click = pressed_ && Contains(x, y);
  pressed_ = false;
  if (click) Clicked();
}

void TSkinControl::MouseEntered() {
  // Repeated calls while the pointer stays inside fire the handler once.
  if (hovered_) return;
  hovered_ = true;
  if (OnMouseEnter) OnMouseEnter(*this);
}

void TSkinControl::MouseLeft() {
  if (!hovered_) return;
  hovered_ = false;
  if (OnMouseLeave) OnMouseLeave(*this);
}

// ---- button ----

void TSkinButton::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Empty()) return;
  std::uint32_t face = skin::Face;
  // While the mouse holds it, the button looks pressed only with the pointer over it, since
  // letting go elsewhere does not click.
  const bool down = (pressed_ && Hovered()) || spaceDown_;
  if (!Enabled) {
    face = skin::FaceDisabled;
  } else if (down) {
    face = skin::FacePressed;
  } else if (Hovered()) {
    face = skin::FaceHover;
  }
  DrawFrame(dst, r, skin::Frame);
  DrawBevel(dst, MakeRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), face, down);
  const TSize ts = TextSize(Caption, DefaultFont);
  const int shift = down ? 1 : 0;
  DrawText(dst, r.Left + (r.Width() - ts.Width) / 2 + shift, r.Top + (r.Height() - ts.Height) / 2 + shift, Caption,
           DefaultFont, Enabled ? skin::Text : skin::TextDisabled,
           MakeRect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2));
  if (Focused() && Enabled) DrawFocusFrame(dst, MakeRect(r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4), skin::Text);
}

bool TSkinButton::KeyDown(int vk, bool) {
  // Return clicks at once on key down; space waits for its release.
  if (vk == VK_RETURN) {
    Clicked();
    return true;
  }
  return SpaceKeyDown(vk);
}

bool TSkinButton::KeyUp(int vk) { return SpaceKeyUp(vk); }

void TSkinButton::AddPaintState(TPaintKey& key) const { key.Add(Caption).Add(DefaultFont); }

// ---- label ----

void TSkinLabel::AddPaintState(TPaintKey& key) const { key.Add(caption_).Add(font_).Add(static_cast<int>(Alignment)); }

void TSkinLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (autoSize_) Fit();
}

void TSkinLabel::SetFont(const TSkinFont& font) {
  font_ = font;
  if (autoSize_) Fit();
}

void TSkinLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_) Fit();
}

// Sets the size to the widest line and the number of lines. An empty caption still gets the height
// of one line.
void TSkinLabel::Fit() {
  const int lineHeight = LineHeight(font_);
  int width = 0, count = 0;
  for (const auto& line : CaptionLines(caption_)) {
    width = std::max(width, TextSize(line, font_).Width);
    ++count;
  }
  Width = width;
  Height = lineHeight * count;
}

void TSkinLabel::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Empty()) return;
  const int lineHeight = LineHeight(font_);
  const std::uint32_t color = Enabled ? ColorToArgb(font_.Color) : skin::TextDisabled;
  int ty = r.Top;
  for (const auto& line : CaptionLines(caption_)) {
    // Lines that would start below the control are not drawn; one that starts inside is clipped to
    // it.
    if (ty >= r.Bottom) break;
    DrawText(dst, AlignedX(Alignment, r.Left, r.Width(), TextSize(line, font_).Width), ty, line, font_, color, r);
    ty += lineHeight;
  }
}

// ---- check and radio box ----

void TSkinCheckRadioBox::SetChecked(bool checked) {
  const bool was = checked_;
  checked_ = checked;
  if (Radio && checked_ && Parent != nullptr) {
    for (TSkinControl* c : Parent->Controls()) {
      if (c == this || c->Kind() != TControlKind::CheckRadioBox) continue;
      auto* other = static_cast<TSkinCheckRadioBox*>(c);
      // The other boxes of the group are cleared directly and not through SetChecked, so their
      // OnClick does not fire.
      if (other->Radio && other->GroupIndex == GroupIndex) other->checked_ = false;
    }
  }
  // A radio box reports only when it turns on. A check box reports on every call, even if its
  // state stays the same.
  const bool fire = Radio ? (checked_ && !was) : true;
  if (fire && OnClick) OnClick(*this);
}

void TSkinCheckRadioBox::Clicked() {
  if (Radio) {
    // Clicking a radio box that is already on leaves it on; it goes off when another box of its
    // group is chosen.
    if (!checked_) SetChecked(true);
  } else {
    SetChecked(!checked_);
  }
}

void TSkinCheckRadioBox::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Empty()) return;
  constexpr int kBox = 13;
  const TRect box =
      MakeRect(r.Left + 1, r.Top + (r.Height() - kBox) / 2, r.Left + 1 + kBox, r.Top + (r.Height() - kBox) / 2 + kBox);
  const std::uint32_t field = Enabled ? skin::Field : skin::FieldDisabled;
  const std::uint32_t edge = Enabled && Hovered() ? skin::FaceHover : skin::Light;
  if (Radio) {
    const int cx = box.Left + kBox / 2, cy = box.Top + kBox / 2;
    for (int dy = -6; dy <= 6; ++dy) {
      for (int dx = -6; dx <= 6; ++dx) {
        const int d = dx * dx + dy * dy;
        // Squared distances up to 42 form the circle, and from 26 on they are its edge. Six pixels
        // to the side give 36, an edge pixel; five give 25, the field.
        if (d <= 42) dst.FillRect(MakeRect(cx + dx, cy + dy, cx + dx + 1, cy + dy + 1), d >= 26 ? edge : field);
      }
    }
    if (checked_) DrawDisc(dst, cx, cy, 8, Enabled ? skin::Mark : skin::TextDisabled);
  } else {
    DrawFrame(dst, box, edge);
    dst.FillRect(MakeRect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1), field);
    if (checked_) DrawCheckMark(dst, box, Enabled ? skin::Mark : skin::TextDisabled);
  }
  const TSize ts = TextSize(Caption, DefaultFont);
  const int ty = r.Top + (r.Height() - ts.Height) / 2;
  const std::uint32_t textColor = Enabled ? ColorToArgb(DefaultFont.Color) : skin::TextDisabled;
  DrawText(dst, box.Right + 6, ty, Caption, DefaultFont, textColor, r);
  if (Focused() && Enabled) {
    // The frame leaves three pixels on both sides of the caption, which starts six pixels after
    // the box, and is held within the control.
    const TRect mark = MakeRect(box.Right + 3, std::max(ty - 1, r.Top), std::min(box.Right + 9 + ts.Width, r.Right),
                                std::min(ty + ts.Height + 1, r.Bottom));
    DrawFocusFrame(dst, mark, textColor);
  }
}

bool TSkinCheckRadioBox::KeyDown(int vk, bool) {
  if (SpaceKeyDown(vk)) return true;
  const bool back = vk == VK_UP || vk == VK_LEFT;
  if (!Radio || Parent == nullptr || (!back && vk != VK_DOWN && vk != VK_RIGHT)) return false;
  // The group's boxes in tab order, wrapping, as arrows move in a radio group.
  std::vector<TSkinCheckRadioBox*> group;
  for (TSkinControl* c : Parent->TabOrdered()) {
    if (c->Kind() != TControlKind::CheckRadioBox) continue;
    auto* box = static_cast<TSkinCheckRadioBox*>(c);
    // This box goes in without the CanFocus test, so that the search below can find its place in
    // the group.
    if (box == this || (box->Radio && box->GroupIndex == GroupIndex && Parent->CanFocus(*box))) group.push_back(box);
  }
  const auto at = std::find(group.begin(), group.end(), this) - group.begin();
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // Going back adds n - 1 instead of subtracting 1, which keeps the index from turning negative:
  // from 0 in a group of three, (0 + 2) % 3 is 2.
  TSkinCheckRadioBox* next = group[static_cast<std::size_t>((at + (back ? n - 1 : 1)) % n)];
  if (next == this) return true;
  Parent->SetFocus(next);
  // The arrow chooses the box as well as focusing it, and its OnClick fires if it was off.
  next->Clicked();
  return true;
}

bool TSkinCheckRadioBox::KeyUp(int vk) { return SpaceKeyUp(vk); }

void TSkinCheckRadioBox::AddPaintState(TPaintKey& key) const {
  key.Add(Caption).Add(DefaultFont).Add(Radio).Add(checked_);
}

// ---- track bar ----

void TSkinTrackBar::AddPaintState(TPaintKey& key) const { key.Add(min_).Add(max_).Add(value_); }

void TSkinTrackBar::SetMinValue(int value) {
  min_ = value;
  // The other end moves along if needed, because std::clamp requires min_ not above max_. The
  // value is adjusted without calling OnChange; SetMaxValue does the same.
  if (max_ < min_) max_ = min_;
  value_ = std::clamp(value_, min_, max_);
}

void TSkinTrackBar::SetMaxValue(int value) {
  max_ = value;
  if (min_ > max_) min_ = max_;
  value_ = std::clamp(value_, min_, max_);
}

void TSkinTrackBar::SetValue(int value) {
  const int v = std::clamp(value, min_, max_);
  // OnChange fires only for a real change, so dragging within one value stays quiet.
  if (v == value_) return;
  value_ = v;
  if (OnChange) OnChange(*this);
}

// Gives the value whose thumb would be centred under x, rounded to the nearest. With 100 usable
// pixels and a range of 0 to 10, offset 24 gives (240 + 50) / 100 = 2 and offset 25 gives 3.
// Positions beyond the ends give the end values, and a bar without room or range gives min_.
int TSkinTrackBar::ValueAt(int x) const {
  const std::int64_t usable = std::int64_t{Width} - ThumbWidth;
  if (usable <= 0 || max_ <= min_) return min_;
  const std::int64_t offset = std::clamp<std::int64_t>(x - ThumbWidth / 2, 0, usable);
  const std::int64_t range = std::int64_t{max_} - min_;
  return static_cast<int>(min_ + (offset * range + usable / 2) / usable);
}

void TSkinTrackBar::MouseDown(int x, int y, TMouseButton button) {
  TSkinControl::MouseDown(x, y, button);
  if (button == TMouseButton::Left) SetValue(ValueAt(x));
}

void TSkinTrackBar::MouseMove(int x, int) {
  if (pressed_) SetValue(ValueAt(x));
}

int TSkinTrackBar::PageStep() const {
  // A tenth of the range but at least 1, so that short ranges still move. The difference is taken
  // in 64 bits because it can exceed an int.
  return static_cast<int>(std::max<std::int64_t>((std::int64_t{max_} - min_) / 10, 1));
}

bool TSkinTrackBar::KeyDown(int vk, bool) {
  // Steps are worked out in 64 bits and clamped before SetValue, so a step from the largest int
  // can't overflow.
  const std::int64_t v = value_;
  std::int64_t to = v;
  switch (vk) {
    case VK_LEFT:
      to = v - 1;
      break;
    case VK_RIGHT:
      to = v + 1;
      break;
    case VK_NEXT:
      to = v - PageStep();
      break;
    case VK_PRIOR:
      to = v + PageStep();
      break;
    case VK_HOME:
      to = min_;
      break;
    case VK_END:
      to = max_;
      break;
    default:
      return false;
  }
  SetValue(static_cast<int>(std::clamp<std::int64_t>(to, min_, max_)));
  return true;
}

void TSkinTrackBar::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Empty()) return;
  const int mid = r.Top + r.Height() / 2;
  // The groove is inset by half a thumb at both ends, so its ends lie under the middle of the
  // thumb at the lowest and highest values.
  DrawBevel(dst, MakeRect(r.Left + ThumbWidth / 2, mid - 3, r.Right - ThumbWidth / 2, mid + 3),
            Enabled ? skin::FacePressed : skin::FaceDisabled, true);
  const std::int64_t usable = std::int64_t{r.Width()} - ThumbWidth;
  std::int64_t offset = 0;
  // The reverse of ValueAt, rounded down: value 3 in a range of 0 to 10 with 100 usable pixels
  // puts the thumb at 30.
  if (usable > 0 && max_ > min_) offset = (std::int64_t{value_} - min_) * usable / (std::int64_t{max_} - min_);
  const int tx = r.Left + static_cast<int>(offset);
  std::uint32_t face =
      Enabled ? (pressed_ ? skin::FacePressed : (Hovered() ? skin::FaceHover : skin::Face)) : skin::FaceDisabled;
  DrawFrame(dst, MakeRect(tx, r.Top + 1, tx + ThumbWidth, r.Bottom - 1), skin::Frame);
  DrawBevel(dst, MakeRect(tx + 1, r.Top + 2, tx + ThumbWidth - 1, r.Bottom - 2), face, false);
  if (Focused() && Enabled) DrawFocusFrame(dst, r, skin::Text);
}

// ---- image ----

void TSkinImage::AddPaintState(TPaintKey& key) const { key.Add(static_cast<std::int64_t>(pictureVersion_)); }

void TSkinImage::SetPicture(TBitmap32 picture) {
  picture_ = std::move(picture);
  // The paint key holds this counter in place of the pixels, so it has to go up with each new
  // picture.
  ++pictureVersion_;
  if (autoSize_) {
    Width = picture_.Width();
    Height = picture_.Height();
  }
}

// An empty picture is first made black at the control's size. The counter goes up only on this
// call, so ask for the canvas again for each round of drawing and do not keep the reference.
TBitmap32& TSkinImage::Canvas() {
  // Whoever asks for the canvas draws on it.
  ++pictureVersion_;
  if (picture_.Empty()) picture_.SetSize(std::max(Width, 0), std::max(Height, 0), Color32(0, 0, 0));
  return picture_;
}

void TSkinImage::SetAutoSize(bool on) {
  autoSize_ = on;
  // Without a picture the bounds are left alone, so the control keeps the size it was given.
  if (autoSize_ && !picture_.Empty()) {
    Width = picture_.Width();
    Height = picture_.Height();
  }
}

void TSkinImage::Paint(TBitmap32& dst, int x, int y) const {
  // Clipping to the target moves the start within the picture by the same amount: at x = -10
  // drawing begins at its column 10.
  const TRect r = ControlRect(x, y, Width, Height).Intersect(dst.BoundsRect());
  if (r.Empty() || picture_.Empty()) return;
  // Only the part of the picture inside the control's bounds shows.
  picture_.DrawTo(dst, r.Left, r.Top, MakeRect(r.Left - x, r.Top - y, r.Right - x, r.Bottom - y));
}

}  // namespace toolkit
