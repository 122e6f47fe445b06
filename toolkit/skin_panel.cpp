/*
 * Runs a panel of skinned controls together with two overlays, a delayed hint and a modal message
 * box. Mouse events arrive in scene coordinates, are made relative to the panel and go to the
 * topmost control under the pointer or to the one captured by a press; keys go to the focused
 * control. Painting works on a cached picture: each control's paint key is compared with the one
 * last painted, and the rectangles that differ are rebuilt through a scratch bitmap before the
 * picture is drawn to the scene. The message box tests clicks against the scene size stored by its
 * last Paint, so it has to be painted before it can be clicked.
 */
#include "toolkit/skin_panel.h"

#include <algorithm>
#include <vector>

#include "platform/changedrects.h"
#include "platform/events.h"

namespace toolkit {

// From the platform below.
using platform::MakeRect;
using platform::TBitmap32;
using platform::TRect;
using platform::TSize;
using platform::VK_ESCAPE;
using platform::VK_RETURN;
using platform::VK_SPACE;
using platform::VK_TAB;

namespace {

// Right and bottom edges are outside, so two rectangles that touch never both claim a point.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom; }

// A box of text lines in the hint colours; its size for placing it.
TSize TextBlockSize(const std::vector<std::string>& lines, const TSkinFont& font) {
  TSize size{0, LineHeight(font) * static_cast<int>(lines.size())};
  for (const auto& line : lines) size.Width = std::max(size.Width, TextSize(line, font).Width);
  return size;
}

}  // namespace

// ---- hint window ----

void THintWindow::Track(const TSkinControl* control, int sceneX, int sceneY, std::uint32_t nowMs) {
  // Moves within one control change nothing, so the delay counts from entering it, the hint stays
  // where the pointer came in, and a dismissed hint stays away until another control, or none, is
  // tracked.
  if (control == control_) return;
  control_ = control;
  since_ = nowMs;
  x_ = sceneX;
  y_ = sceneY;
  dismissed_ = false;
}

void THintWindow::Hide() { dismissed_ = true; }

std::string THintWindow::Shown(std::uint32_t nowMs) const {
  if (control_ == nullptr || dismissed_ || !control_->Visible || !control_->ShowHint || control_->Hint.empty())
    return {};
  // Unsigned subtraction stays right when the millisecond counter wraps: since_ 0xFFFFFFF0 and
  // nowMs 0x10 give 0x20, that is 32 ms.
  const std::uint32_t rested = nowMs - since_;
  if (rested < ShowDelayMs || rested >= ShowDelayMs + HideAfterMs) return {};
  return control_->Hint;
}

TRect THintWindow::Bounds(const std::string& text, int sceneWidth, int sceneHeight) const {
  if (text.empty()) return {};
  const TSize size = TextBlockSize(CaptionLines(text), Font);
  // The extra 8 and 6 are the margins Paint leaves around the text, 4 pixels at each side and 3
  // above and below; change them together.
  const int w = size.Width + 8, h = size.Height + 6;
  // Pushed left where it would leave the scene: with x_ 750, w 100 and a scene 800 wide, 762
  // becomes 700. A box wider than the scene starts at 0, since the upper bound is kept from going
  // negative.
  const int left = std::clamp(x_ + 12, 0, std::max(sceneWidth - w, 0));
  int top = y_ + 20;
  // With no room below the pointer the box goes above it: y_ 590 and h 20 in a scene 600 high give
  // top 610, which ends at 630, so top becomes 566.
  if (top + h > sceneHeight) top = std::max(y_ - h - 4, 0);
  return MakeRect(left, top, left + w, top + h);
}

void THintWindow::Paint(TBitmap32& scene, std::uint32_t nowMs) const {
  const std::string text = Shown(nowMs);
  if (text.empty()) return;
  const TRect box = Bounds(text, scene.Width(), scene.Height());
  scene.FillRect(box, skin::HintBack);
  DrawFrame(scene, box, skin::Dark);
  int ty = box.Top + 3;
  for (const auto& line : CaptionLines(text)) {
    DrawText(scene, box.Left + 4, ty, line, Font, skin::HintText, box);
    ty += LineHeight(Font);
  }
}

// ---- panel ----

void TSkinPanel::Add(TSkinControl& control) {
  // The panel keeps only the address, so the control must outlive its use here. The place in
  // controls_ is also the stacking order, a later control lying above earlier ones of its kind.
  control.Parent = this;
  controls_.push_back(&control);
}

void TSkinPanel::SendToBack(TSkinControl& control) {
  auto it = std::find(controls_.begin(), controls_.end(), &control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  controls_.insert(controls_.begin(), &control);
}

// Takes panel coordinates. Disabled controls are found too, so they still hover, show hints and
// cover what lies below them; callers check Enabled before passing on a press or a wheel turn.
TSkinControl* TSkinPanel::ControlAt(int x, int y) const {
  // Topmost first: windowed controls lie above the graphic ones.
  for (int pass = 0; pass < 2; ++pass) {
    const bool windowed = pass == 0;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      TSkinControl* c = *it;
      if (!c->Visible || c->Windowed() != windowed) continue;
      if (Inside(ControlRect(c->Left, c->Top, c->Width, c->Height), x, y)) return c;
    }
  }
  return nullptr;
}

void TSkinPanel::SetHovered(TSkinControl* control) {
  if (control == hovered_) return;
  TSkinControl* old = hovered_;
  // Stored before the callbacks run, so code called from them already sees the new hovered
  // control.
  hovered_ = control;
  if (old != nullptr) old->MouseLeft();
  if (control != nullptr) control->MouseEntered();
}

bool TSkinPanel::CanFocus(const TSkinControl& c) const {
  return c.Parent == this && c.Visible && c.Enabled && c.TabStop();
}

TSkinControl* TSkinPanel::FocusedControl() const {
  // A focused control that gets hidden or disabled receives no keys, but focused_ still remembers
  // it, so it has the focus again once it can take it.
  return focused_ != nullptr && CanFocus(*focused_) ? focused_ : nullptr;
}

// Does not test whether the control can take the focus; callers check that first. Null clears the
// focus.
void TSkinPanel::SetFocus(TSkinControl* control) {
  if (control == focused_) return;
  TSkinControl* old = focused_;
  focused_ = control;
  if (old != nullptr) old->FocusLost();
}

std::vector<TSkinControl*> TSkinPanel::TabOrdered() const {
  // Sorts a copy, because the order of controls_ decides painting and hit testing. The stable sort
  // keeps controls with equal TabOrder in their stacking order.
  std::vector<TSkinControl*> order = controls_;
  std::stable_sort(order.begin(), order.end(),
                   [](const TSkinControl* a, const TSkinControl* b) { return a->TabOrder < b->TabOrder; });
  return order;
}

namespace {

bool InRadioGroup(const TSkinControl& c) {
  // The Kind test must come first, as it is what makes the cast valid; SameRadioGroup relies on it
  // in the same way.
  return c.Kind() == TControlKind::CheckRadioBox && static_cast<const TSkinCheckRadioBox&>(c).Radio;
}

bool SameRadioGroup(const TSkinControl& a, const TSkinControl& b) {
  return InRadioGroup(a) && InRadioGroup(b) &&
         static_cast<const TSkinCheckRadioBox&>(a).GroupIndex == static_cast<const TSkinCheckRadioBox&>(b).GroupIndex;
}

}  // namespace

// Tab sees a radio group as a single stop. With boxes A, B and C of one group and B checked, only
// B answers true; with none checked, only A does. Members that cannot take the focus are passed
// over, so a hidden checked box does not make the group unreachable.
bool TSkinPanel::IsTabStop(const TSkinControl& c) const {
  if (!CanFocus(c)) return false;
  if (!InRadioGroup(c)) return true;
  // The group's checked box, or its first one when none is checked.
  const TSkinControl* first = nullptr;
  for (const TSkinControl* o : TabOrdered()) {
    if (!CanFocus(*o) || !SameRadioGroup(*o, c)) continue;
    if (static_cast<const TSkinCheckRadioBox*>(o)->Checked()) return o == &c;
    if (first == nullptr) first = o;
  }
  return first == &c;
}

void TSkinPanel::FocusFirst() {
  // Clearing first leaves nothing focused when no control is a tab stop.
  SetFocus(nullptr);
  for (TSkinControl* c : TabOrdered()) {
    if (IsTabStop(*c)) {
      SetFocus(c);
      return;
    }
  }
}

void TSkinPanel::MoveFocus(bool backward) {
  const std::vector<TSkinControl*> order = TabOrdered();
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  if (n == 0) return;
  const auto at = std::find(order.begin(), order.end(), focused_) - order.begin();
  // From no focus, Tab starts at the first control and Shift+Tab at the last.
  const std::ptrdiff_t start = at < n ? at : (backward ? 0 : n - 1);
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    // Adding n before the second remainder keeps the index from going negative: with n 4 and start
    // 0, the first backward step gives -1, then 3. The last step, n, comes back to the start, so a
    // lone tab stop keeps the focus.
    TSkinControl* c = order[static_cast<std::size_t>(((start + (backward ? -step : step)) % n + n) % n)];
    // Other members of the focused box's own group are skipped, otherwise Tab could land on the
    // group's checked box instead of going past the group. The at < n test also guards the use of
    // focused_, which may be null.
    const bool leavesGroup = at < n && c != focused_ && SameRadioGroup(*c, *focused_);
    if (IsTabStop(*c) && !leavesGroup) {
      SetFocus(c);
      return;
    }
  }
}

bool TSkinPanel::HandleKey(const TControlEvent& e) {
  // Keys with Alt are the window's, not the controls'.
  if (e.Alt) return false;
  // Tab is taken even when the focus has nowhere to go, so the focused control never gets its
  // key-down.
  if (e.Kind == TControlEventKind::KeyDown && e.VK == VK_TAB) {
    MoveFocus(e.Shift);
    return true;
  }
  TSkinControl* c = FocusedControl();
  if (c == nullptr) return false;
  return e.Kind == TControlEventKind::KeyDown ? c->KeyDown(e.VK, e.Shift) : c->KeyUp(e.VK);
}

bool TSkinPanel::HandleEvent(const TControlEvent& e) {
  const bool key = e.Kind == TControlEventKind::KeyDown || e.Kind == TControlEventKind::KeyUp;
  if (key) return Visible && Enabled && HandleKey(e);
  // A panel hidden or disabled in the middle of a press forgets the capture, the hover and the
  // hint at the next mouse event, and a later release is no longer claimed.
  if (!Visible || !Enabled) {
    captured_ = nullptr;
    pressTaken_ = false;
    SetHovered(nullptr);
    hint_.Track(nullptr, 0, 0, e.TimeMs);
    return false;
  }
  const int x = e.X - Left, y = e.Y - Top;
  const bool inside = x >= 0 && y >= 0 && x < Width && y < Height;
  TSkinControl* target = inside ? ControlAt(x, y) : nullptr;
  switch (e.Kind) {
    case TControlEventKind::MouseMove:
      SetHovered(target);
      hint_.Track(target, e.X, e.Y, e.TimeMs);
      // The captured control follows the pointer even outside its own bounds or the panel's, so
      // the coordinates can be negative; a thumb drag depends on this.
      if (captured_ != nullptr) captured_->MouseMove(x - captured_->Left, y - captured_->Top);
      return inside || captured_ != nullptr;
    case TControlEventKind::MouseDown:
      hint_.Hide();
      if (!inside) return false;
      // Set for a press on bare panel or on a disabled control as well, so that the matching
      // release is also reported as taken.
      pressTaken_ = true;
      SetHovered(target);
      if (target != nullptr && target->Enabled) {
        // Tests CanFocus and not IsTabStop, so a click can focus any box of a radio group, not
        // just the one Tab would reach.
        if (CanFocus(*target)) SetFocus(target);
        captured_ = target;
        if (target->OnMouseDown) target->OnMouseDown(*target, e.Button, x - target->Left, y - target->Top);
        target->MouseDown(x - target->Left, y - target->Top, e.Button);
      }
      return true;
    case TControlEventKind::MouseUp: {
      const bool taken = pressTaken_;
      pressTaken_ = false;
      if (captured_ != nullptr) {
        TSkinControl* c = captured_;
        // The capture is released before the call, so a handler run by MouseUp finds the panel
        // with no press in progress.
        captured_ = nullptr;
        c->MouseUp(x - c->Left, y - c->Top, e.Button);
        return true;
      }
      // A release whose press the panel never took belongs to whoever took it.
      return taken;
    }
    case TControlEventKind::MouseWheel:
      if (!inside) return false;
      if (target != nullptr && target->Enabled) target->MouseWheel(e.WheelDelta);
      return true;
    case TControlEventKind::KeyDown:
    case TControlEventKind::KeyUp:
      break;
  }
  return false;
}

void TSkinPanel::Paint(TBitmap32& scene, std::uint32_t nowMs) const {
  if (!Visible) return;
  const TRect r = ControlRect(Left, Top, Width, Height);
  if (!r.Empty()) {
    // Brings the picture up to date before it is copied. The hint is drawn straight onto the scene
    // and never enters the picture, so its coming and going repaints no control.
    Refresh();
    picture_.DrawTo(scene, r.Left, r.Top);
  }
  hint_.Paint(scene, nowMs);
}

std::vector<TRect> TSkinPanel::Refresh() const {
  std::vector<TRect> changed;
  // Painting may move another control's state (the rich edit sets its scroll
  // bar's range), so look again until nothing more changed.
  for (int pass = 0; pass < 3; ++pass) {
    const std::vector<TRect> dirty = ChangedSincePainted();
    if (dirty.empty()) break;
    for (const TRect& region : dirty) {
      RepaintRegion(region);
      AddChangedRect(changed, region);
    }
  }
  return changed;
}

// Returns the regions to repaint, in panel coordinates, and records the new keys at once, so the
// caller must repaint every region returned or the picture stays stale.
std::vector<TRect> TSkinPanel::ChangedSincePainted() const {
  const TRect r = ControlRect(Left, Top, Width, Height);
  const TRect whole = MakeRect(0, 0, r.Width(), r.Height());
  // What the whole picture depends on: its size, caption, font and the controls' order.
  panelKey_.Clear();
  panelKey_.Add(r.Width()).Add(r.Height()).Add(Caption).Add(DefaultFont);
  // The addresses in order make any insertion, removal or reordering a full repaint, which keeps
  // painted_[i] matched to controls_[i] below.
  for (const TSkinControl* c : controls_) panelKey_.Add(reinterpret_cast<std::intptr_t>(c));
  std::vector<TRect> dirty;
  const bool all = picture_.Width() != r.Width() || picture_.Height() != r.Height() ||
                   painted_.size() != controls_.size() || panelKey_.Bytes() != key_.Bytes();
  if (all) {
    key_ = panelKey_;
    picture_.SetSize(r.Width(), r.Height(), skin::PanelBody);
    painted_.clear();
    AddChangedRect(dirty, whole);
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const TSkinControl* c = controls_[i];
    TPaintKey key;
    c->WritePaintKey(key);
    const TRect now = c->Visible ? ControlRect(c->Left, c->Top, c->Width, c->Height).Intersect(whole) : TRect{};
    if (all) {
      painted_.push_back(TPainted{c, std::move(key), now});
      continue;
    }
    TPainted& was = painted_[i];
    // Equal keys mean no repaint, so whatever a control's look or place depends on has to be
    // written into its key.
    if (was.key.Bytes() == key.Bytes()) continue;
    // Both places are needed: the old one to uncover what lay beneath, the new one to show the
    // control. One that has just been hidden has an empty new rectangle.
    AddChangedRect(dirty, was.rect);
    AddChangedRect(dirty, now);
    was.key = std::move(key);
    was.rect = now;
  }
  return dirty;
}

void TSkinPanel::RepaintRegion(const TRect& region) const {
  // Everything that lies in the region, painted afresh in order: the body, the
  // caption bar, the controls (graphic ones below windowed ones), the caption
  // text and the frame. Each is clipped to the region by painting it shifted
  // onto a bitmap of the region's size.
  const int dx = -region.Left, dy = -region.Top;
  const int w = picture_.Width(), h = picture_.Height();
  scratch_.SetSize(region.Width(), region.Height(), skin::PanelBody);
  const int bar = std::min(skin::CaptionHeight, h);
  if (region.Top < bar)
    DrawGradient(scratch_, MakeRect(dx, dy, w + dx, bar + dy), skin::CaptionTop, skin::CaptionBottom);
  // The same layering as ControlAt, read from the bottom up; the two must agree or clicks would
  // reach a control other than the one seen.
  for (const bool windowed : {false, true}) {
    for (const TSkinControl* c : controls_) {
      if (!c->Visible || c->Windowed() != windowed) continue;
      if (!ControlRect(c->Left, c->Top, c->Width, c->Height).Overlaps(region)) continue;
      c->Paint(scratch_, c->Left + dx, c->Top + dy);
    }
  }
  if (region.Top < bar) {
    const TSize ts = TextSize(Caption, DefaultFont);
    DrawText(scratch_, 8 + dx, (bar - ts.Height) / 2 + dy, Caption, DefaultFont, skin::CaptionText,
             MakeRect(dx, dy, w + dx, bar + dy));
  }
  // Drawn after the controls, so one that reaches the panel's edge does not cover the frame.
  DrawFrame(scratch_, MakeRect(dx, dy, w + dx, h + dy), skin::Frame);
  scratch_.DrawTo(picture_, region.Left, region.Top);
}

// ---- message box ----

void TSkinMessageBox::Show(const std::string& title, const std::string& text) {
  title_ = title;
  text_ = text;
  visible_ = true;
  pressed_ = false;
  spaceDown_ = false;
}

void TSkinMessageBox::Close() {
  visible_ = false;
  pressed_ = false;
  spaceDown_ = false;
  // Called last, with the state already reset, so the handler may call Show for a further message
  // and that box stays open.
  if (OnClose) OnClose();
}

// The width leaves 24 pixels on each side of the text and is at least 280, yet never more than the
// scene: a text 300 wide gives 348, placed at left 146 in a scene 640 wide. Of the 76 extra in
// height, 16 lie above the text and 60 below, where the button takes its place.
TRect TSkinMessageBox::BoxRect(int sceneWidth, int sceneHeight) const {
  const TSize text = TextBlockSize(CaptionLines(text_), Font);
  const int w = std::min(std::max(text.Width + 48, 280), sceneWidth);
  const int h = std::min(skin::CaptionHeight + text.Height + 76, sceneHeight);
  const int left = (sceneWidth - w) / 2, top = (sceneHeight - h) / 2;
  return MakeRect(left, top, left + w, top + h);
}

TRect TSkinMessageBox::ButtonRect(const TRect& box) const {
  const int cx = box.Left + box.Width() / 2;
  return MakeRect(cx - 45, box.Bottom - 38, cx + 45, box.Bottom - 12);
}

bool TSkinMessageBox::HandleEvent(const TControlEvent& e) {
  if (!visible_) return false;
  // Uses the scene size kept by the last Paint, so the tested rectangle is the one on screen.
  const TRect button = ButtonRect(BoxRect(sceneW_, sceneH_));
  switch (e.Kind) {
    case TControlEventKind::MouseDown:
      pressed_ = e.Button == TMouseButton::Left && Inside(button, e.X, e.Y);
      break;
    case TControlEventKind::MouseUp:
      // Both the press and the release must fall on the button; sliding off before letting go
      // cancels the click.
      if (pressed_ && Inside(button, e.X, e.Y)) Close();
      pressed_ = false;
      break;
    case TControlEventKind::KeyDown:
      // Its one button is the default and the cancel one, so Tab and the
      // arrows have nowhere else to go.
      if (e.VK == VK_RETURN || e.VK == VK_ESCAPE) Close();
      if (e.VK == VK_SPACE) spaceDown_ = true;
      break;
    case TControlEventKind::KeyUp:
      // Space acts on release, and only after a key-down seen since Show, so letting go of a Space
      // pressed earlier does not by itself close the box.
      if (e.VK == VK_SPACE && spaceDown_) Close();
      break;
    default:
      break;
  }
  return true;  // modal: nothing reaches what lies below
}

void TSkinMessageBox::Paint(TBitmap32& scene) const {
  if (!visible_) return;
  // Painting is const but has to leave the scene size for HandleEvent, hence the cast; the object
  // itself must not be defined const.
  auto& self = const_cast<TSkinMessageBox&>(*this);
  self.sceneW_ = scene.Width();
  self.sceneH_ = scene.Height();
  const TRect box = BoxRect(scene.Width(), scene.Height());
  scene.FillRect(box, skin::PanelBody);
  DrawGradient(scene, MakeRect(box.Left, box.Top, box.Right, box.Top + skin::CaptionHeight), skin::CaptionTop,
               skin::CaptionBottom);
  const TSize ts = TextSize(title_, Font);
  DrawText(scene, box.Left + 8, box.Top + (skin::CaptionHeight - ts.Height) / 2, title_, Font, skin::CaptionText, box);
  int ty = box.Top + skin::CaptionHeight + 16;
  for (const auto& line : CaptionLines(text_)) {
    DrawText(scene, box.Left + 24, ty, line, Font, skin::Text, box);
    ty += LineHeight(Font);
  }
  const TRect button = ButtonRect(box);
  const bool down = pressed_ || spaceDown_;
  DrawFrame(scene, button, skin::Frame);
  DrawBevel(scene, MakeRect(button.Left + 1, button.Top + 1, button.Right - 1, button.Bottom - 1),
            down ? skin::FacePressed : skin::Face, down);
  const TSize ok = TextSize("OK", Font);
  DrawText(scene, button.Left + (button.Width() - ok.Width) / 2, button.Top + (button.Height() - ok.Height) / 2, "OK",
           Font, skin::Text, button);
  DrawFocusFrame(scene, MakeRect(button.Left + 4, button.Top + 4, button.Right - 4, button.Bottom - 4), skin::Text);
  DrawFrame(scene, box, skin::Frame);
}

}  // namespace toolkit
