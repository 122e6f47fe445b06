/*
 * Keeps the state of a modal print dialog: a scrolling list of destinations, a copy count and the
 * OK and Cancel buttons. Execute loads that state from the current printer's settings, HandleEvent
 * changes it from mouse and keys, and Paint draws it without changing it. Painting and hit testing
 * take their places from the same rectangle methods, so what is drawn is also what can be clicked.
 * The settings are written in Confirm alone; Cancel leaves them as they were. Both close the
 * dialog before they run their callback.
 */
#include "toolkit/skin_printdialog.h"

#include <algorithm>
#include <filesystem>

#include "platform/environment.h"
#include "platform/events.h"
#include "platform/scenesize.h"

namespace toolkit {

// From the platform below.
using platform::HomeFolder;
using platform::MakeRect;
using platform::PdfFileCaption;
using platform::Printer;
using platform::SceneHeight;
using platform::SceneWidth;
using platform::StartDestinationQuery;
using platform::TBitmap32;
using platform::TPrintDestination;
using platform::TPrinterSettings;
using platform::TRect;
using platform::VK_ADD;
using platform::VK_DOWN;
using platform::VK_ESCAPE;
using platform::VK_OEM_MINUS;
using platform::VK_OEM_PLUS;
using platform::VK_RETURN;
using platform::VK_SPACE;
using platform::VK_SUBTRACT;
using platform::VK_TAB;
using platform::VK_UP;

namespace {

// On an 800x600 scene the box spans x 220 to 580 and y 150 to 450.
constexpr int kBoxW = 360, kBoxH = 300, kRowH = 18;

// Right and bottom edges are exclusive, so rows that touch never claim the same pixel: row 0 ends
// at y 224, where row 1 begins.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom; }

// The frame takes the outermost pixel, the bevel lies one pixel inside it and the focus dots four
// pixels in, so none of them covers another. The caption is centred and clipped to the button.
void DrawButton(TBitmap32& scene, const TRect& r, const std::string& caption, bool pressed, const TSkinFont& font,
                bool focused = false) {
  DrawFrame(scene, r, skin::Frame);
  DrawBevel(scene, MakeRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), pressed ? skin::FacePressed : skin::Face,
            pressed);
  const TSize ts = TextSize(caption, font);
  DrawText(scene, r.Left + (r.Width() - ts.Width) / 2, r.Top + (r.Height() - ts.Height) / 2, caption, font, skin::Text,
           r);
  if (focused) DrawFocusFrame(scene, MakeRect(r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4), skin::Text);
}

// Both the keypad key and the main keyboard key count. The test is on the key code alone, so the
// main key works with or without Shift.
bool PlusKey(int vk) { return vk == VK_ADD || vk == VK_OEM_PLUS; }
bool MinusKey(int vk) { return vk == VK_SUBTRACT || vk == VK_OEM_MINUS; }

}  // namespace

std::string DefaultPdfFileName() {
  // Never the current folder: that is the data folder, which holds only the game's own files.
  const std::filesystem::path home = HomeFolder();
  return home.empty() ? std::string() : (home / "Kelvane.pdf").string();
}

void TSkinPrintDialog::Execute() {
  // The dialog opens at once with the PDF file; the queues come in when the
  // print service answers.
  StartDestinationQuery();
  // With a single entry each selection rule ends at row 0, so OK can already be used before the
  // queues arrive.
  TPrintDestination pdf;
  pdf.Name = PdfFileCaption;
  pdf.PdfFile = true;
  Execute({pdf});
}

// The selection and copies start from the printer's settings. A file name already set on the
// dialog wins over the printer's, which wins over the default one.
void TSkinPrintDialog::Execute(std::vector<TPrintDestination> destinations) {
  SelectFrom(std::move(destinations));
  const TPrinterSettings& current = Printer();
  SetCopies(current.Copies);
  if (FileName.empty()) FileName = current.FileName.empty() ? DefaultPdfFileName() : current.FileName;
  visible_ = true;
  // A press or a held Space from an earlier showing must not act on the new one.
  pressed_ = 0;
  focus_ = TPart::Destinations;
  spaceDown_ = false;
}

// Copies, file name and focus stay as they are; the list and its selection are replaced. An answer
// that comes after closing is dropped.
void TSkinPrintDialog::UpdateDestinations(std::vector<TPrintDestination> destinations) {
  if (visible_) SelectFrom(std::move(destinations));
}

// Picks the row in three steps: the printer's current destination, the first entry marked as
// default, then row 0. If two entries match the current destination, the later one is taken.
void TSkinPrintDialog::SelectFrom(std::vector<TPrintDestination> destinations) {
  destinations_ = std::move(destinations);
  const TPrinterSettings& current = Printer();
  itemIndex_ = -1;
  for (std::size_t i = 0; i < destinations_.size(); ++i) {
    // The name alone is not enough: a queue could bear the same name as the PDF file entry, so the
    // kind is compared too.
    if (!current.Destination.Name.empty() && destinations_[i].Name == current.Destination.Name &&
        destinations_[i].PdfFile == current.Destination.PdfFile) {
      itemIndex_ = static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; itemIndex_ < 0 && i < destinations_.size(); ++i) {
    if (destinations_[i].IsDefault) itemIndex_ = static_cast<int>(i);
  }
  // Goes through SetItemIndex so that the chosen row is scrolled into view, and so that an empty
  // list ends with -1.
  SetItemIndex(itemIndex_ < 0 ? 0 : itemIndex_);
}

// An index beyond either end stops at that end, so the arrow keys do not wrap. With an empty list
// the index is -1, which Confirm and Paint test before using it.
void TSkinPrintDialog::SetItemIndex(int index) {
  if (destinations_.empty()) {
    itemIndex_ = -1;
    return;
  }
  itemIndex_ = std::clamp(index, 0, static_cast<int>(destinations_.size()) - 1);
  // Scrolls just far enough to show the row. With six rows visible from 0, choosing index 9 sets
  // the top to 9 - 6 + 1 = 4, which shows 4 to 9.
  if (itemIndex_ < topRow_) topRow_ = itemIndex_;
  if (itemIndex_ >= topRow_ + VisibleRows) topRow_ = itemIndex_ - VisibleRows + 1;
}

void TSkinPrintDialog::SetCopies(int copies) { copies_ = std::clamp(copies, 1, MaxCopies); }

void TSkinPrintDialog::Close() {
  visible_ = false;
  pressed_ = 0;
  spaceDown_ = false;
}

void TSkinPrintDialog::Confirm() {
  // With no destination there is nothing to print to, so OK does nothing and the dialog stays
  // open.
  if (!visible_ || itemIndex_ < 0) return;
  TPrinterSettings& p = Printer();
  p.Destination = destinations_[static_cast<std::size_t>(itemIndex_)];
  p.Copies = copies_;
  p.FileName = FileName;
  // The settings are stored and the dialog is closed before the callback, which can therefore read
  // the new choice or open the dialog again without it being closed afterwards.
  Close();
  if (OnConfirm) OnConfirm();
}

void TSkinPrintDialog::Cancel() {
  if (!visible_) return;
  Close();
  if (OnCancel) OnCancel();
}

TRect TSkinPrintDialog::BoxRect() const {
  const int left = (SceneWidth - kBoxW) / 2, top = (SceneHeight - kBoxH) / 2;
  return MakeRect(left, top, left + kBoxW, top + kBoxH);
}

// Takes a position in the visible window, not an index into the list; add topRow_ to get the
// destination. Row 0 lies at y 150 + 22 + 34 = 206 and the last row ends at 314.
TRect TSkinPrintDialog::RowRect(int visibleRow) const {
  const TRect b = BoxRect();
  const int top = b.Top + skin::CaptionHeight + 34 + visibleRow * kRowH;
  return MakeRect(b.Left + 17, top, b.Right - 17, top + kRowH);
}

// Placed from the row count and height, so the copies line moves down if VisibleRows grows. The
// box height is fixed and does not follow.
TRect TSkinPrintDialog::MinusRect() const {
  const TRect b = BoxRect();
  const int top = b.Top + skin::CaptionHeight + 34 + VisibleRows * kRowH + 40;
  return MakeRect(b.Left + 120, top, b.Left + 144, top + 22);
}

// Leaves a gap of 56 pixels after the minus button, in which Paint centres the number.
TRect TSkinPrintDialog::PlusRect() const {
  const TRect m = MinusRect();
  return MakeRect(m.Left + 80, m.Top, m.Left + 104, m.Bottom);
}

// OK spans x 300 to 390 and Cancel 410 to 500, evenly about the box's centre at 400.
TRect TSkinPrintDialog::OkRect() const {
  const TRect b = BoxRect();
  const int cx = b.Left + b.Width() / 2;
  return MakeRect(cx - 100, b.Bottom - 38, cx - 10, b.Bottom - 12);
}

TRect TSkinPrintDialog::CancelRect() const {
  const TRect ok = OkRect();
  return MakeRect(ok.Right + 20, ok.Top, ok.Right + 110, ok.Bottom);
}

// Answers an index into the list, or -1 outside the rows and on blank rows below the last entry,
// so a click there keeps the selection.
int TSkinPrintDialog::RowAt(int x, int y) const {
  for (int r = 0; r < VisibleRows; ++r) {
    if (Inside(RowRect(r), x, y) && topRow_ + r < static_cast<int>(destinations_.size())) return topRow_ + r;
  }
  return -1;
}

bool TSkinPrintDialog::HandleEvent(const TControlEvent& e) {
  if (!visible_) return false;
  // The positions match the codes in pressed_; 0 means no button and has no rectangle.
  const TRect* rects[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  const TRect ok = OkRect(), cancel = CancelRect(), minus = MinusRect(), plus = PlusRect();
  rects[1] = &ok;
  rects[2] = &cancel;
  rects[3] = &minus;
  rects[4] = &plus;
  switch (e.Kind) {
    case TControlEventKind::MouseDown: {
      // A new press forgets the one before, whichever mouse button it comes from.
      pressed_ = 0;
      if (e.Button != TMouseButton::Left) break;
      for (int i = 1; i <= 4; ++i) {
        if (Inside(*rects[i], e.X, e.Y)) pressed_ = i;
      }
      int row = RowAt(e.X, e.Y);
      if (row >= 0) SetItemIndex(row);
      // A click gives its part the focus, as Tab would.
      if (row >= 0) focus_ = TPart::Destinations;
      if (pressed_ == 1) focus_ = TPart::Ok;
      if (pressed_ == 2) focus_ = TPart::Cancel;
      if (pressed_ == 3 || pressed_ == 4) focus_ = TPart::Copies;
      break;
    }
    case TControlEventKind::MouseUp: {
      int was = pressed_;
      pressed_ = 0;
      // A button acts when the release falls on the one that was pressed; sliding off before
      // letting go drops the press. Testing for 0 first keeps the null entry from being read.
      if (was == 0 || !Inside(*rects[was], e.X, e.Y)) break;
      if (was == 1) Confirm();
      if (was == 2) Cancel();
      // SetCopies holds the range, so minus at 1 and plus at 99 change nothing.
      if (was == 3) SetCopies(copies_ - 1);
      if (was == 4) SetCopies(copies_ + 1);
      break;
    }
    case TControlEventKind::MouseWheel:
      // The wheel moves the view and not the selection, which may scroll out of sight. With 8
      // entries the top runs from 0 to 2; the inner max keeps the upper limit from going negative
      // for short lists.
      topRow_ =
          std::clamp(topRow_ - e.WheelDelta, 0, std::max(static_cast<int>(destinations_.size()) - VisibleRows, 0));
      break;
    case TControlEventKind::KeyDown:
      KeyDown(e);
      break;
    case TControlEventKind::KeyUp:
      KeyUp(e.VK);
      break;
    default:
      break;
  }
  return true;  // modal: nothing reaches what lies below
}

void TSkinPrintDialog::KeyDown(const TControlEvent& e) {
  if (e.Alt) return;
  const int vk = e.VK;
  if (vk == VK_TAB) {
    // Otherwise releasing Space after Tab would press the button that has just received the focus.
    spaceDown_ = false;
    const int n = static_cast<int>(TPart::Cancel) + 1;
    // Adding n - 1 steps back without a negative remainder: from Destinations, Shift+Tab gives (0
    // + 3) % 4 = 3, Cancel.
    focus_ = static_cast<TPart>((static_cast<int>(focus_) + (e.Shift ? n - 1 : 1)) % n);
  } else if (vk == VK_ESCAPE) {
    Cancel();
  } else if (vk == VK_RETURN) {
    // Enter answers the focused button, else the default one, OK.
    if (focus_ == TPart::Cancel) {
      Cancel();
    } else {
      Confirm();
    }
  } else if (vk == VK_SPACE && (focus_ == TPart::Ok || focus_ == TPart::Cancel)) {
    // Space only arms the button here; KeyUp carries it out, and Paint shows it pressed meanwhile.
    spaceDown_ = true;
  } else if (focus_ == TPart::Destinations && (vk == VK_UP || vk == VK_DOWN)) {
    SetItemIndex(itemIndex_ + (vk == VK_UP ? -1 : 1));
  } else if (focus_ == TPart::Copies && (vk == VK_UP || PlusKey(vk))) {
    SetCopies(copies_ + 1);
  } else if (focus_ == TPart::Copies && (vk == VK_DOWN || MinusKey(vk))) {
    SetCopies(copies_ - 1);
  }
}

// Acts only if the Space press was also seen by this dialog, so a Space held since before it
// opened does not confirm it.
void TSkinPrintDialog::KeyUp(int vk) {
  if (vk != VK_SPACE || !spaceDown_) return;
  spaceDown_ = false;
  if (focus_ == TPart::Ok) Confirm();
  if (focus_ == TPart::Cancel) Cancel();
}

void TSkinPrintDialog::Paint(TBitmap32& scene) const {
  if (!visible_) return;
  const TRect box = BoxRect();
  scene.FillRect(box, skin::PanelBody);
  DrawGradient(scene, MakeRect(box.Left, box.Top, box.Right, box.Top + skin::CaptionHeight), skin::CaptionTop,
               skin::CaptionBottom);
  // One sample height is used for the labels and rows, so their vertical place does not depend on
  // their own letters.
  const int textH = TextSize("Ag", Font).Height;
  DrawText(scene, box.Left + 8, box.Top + (skin::CaptionHeight - textH) / 2, Texts.Title, Font, skin::CaptionText, box);
  DrawText(scene, box.Left + 16, box.Top + skin::CaptionHeight + 12, Texts.Printer, Font, skin::Text, box);

  const TRect first = RowRect(0), last = RowRect(VisibleRows - 1);
  // One pixel larger than the rows on each side, so the frame does not cut into the selection bar.
  const TRect list = MakeRect(first.Left - 1, first.Top - 1, first.Right + 1, last.Bottom + 1);
  scene.FillRect(list, skin::Field);
  DrawFrame(scene, list, skin::Frame);
  for (int r = 0; r < VisibleRows && topRow_ + r < static_cast<int>(destinations_.size()); ++r) {
    const TPrintDestination& d = destinations_[static_cast<std::size_t>(topRow_ + r)];
    const TRect row = RowRect(r);
    const bool selected = topRow_ + r == itemIndex_;
    if (selected) scene.FillRect(row, skin::Selection);
    std::string caption = d.PdfFile ? Texts.PdfFile : d.Name + (d.Info.empty() ? "" : "  (" + d.Info + ")");
    DrawText(scene, row.Left + 4, row.Top + (kRowH - textH) / 2, caption, Font,
             selected ? skin::SelectionText : skin::HintText, row);
    if (selected && focus_ == TPart::Destinations) DrawFocusFrame(scene, row, skin::SelectionText);
  }
  // With nothing selected the focus still needs a place, so the first row is outlined, in a colour
  // that shows on the light field.
  if (itemIndex_ < 0 && focus_ == TPart::Destinations) DrawFocusFrame(scene, first, skin::Selection);

  const TRect minus = MinusRect(), plus = PlusRect();
  DrawText(scene, box.Left + 16, minus.Top + (minus.Height() - textH) / 2, Texts.Copies, Font, skin::Text, box);
  DrawButton(scene, minus, "-", pressed_ == 3, Font);
  DrawButton(scene, plus, "+", pressed_ == 4, Font);
  const std::string n = std::to_string(copies_);
  DrawText(scene, minus.Right + (plus.Left - minus.Right - TextSize(n, Font).Width) / 2,
           minus.Top + (minus.Height() - textH) / 2, n, Font, skin::Text, box);
  if (focus_ == TPart::Copies)
    DrawFocusFrame(scene, MakeRect(minus.Right + 2, minus.Top, plus.Left - 2, minus.Bottom), skin::Text);
  // The file name matters just for the PDF destination. Its clip ends 16 pixels before the box
  // edge, so a long path is cut off there.
  if (itemIndex_ >= 0 && destinations_[static_cast<std::size_t>(itemIndex_)].PdfFile) {
    DrawText(scene, box.Left + 16, minus.Bottom + 10, Texts.File + " " + FileName, Font, skin::Text,
             MakeRect(box.Left + 16, minus.Bottom, box.Right - 16, minus.Bottom + 30));
  }
  const bool okDown = pressed_ == 1 || (spaceDown_ && focus_ == TPart::Ok);
  const bool cancelDown = pressed_ == 2 || (spaceDown_ && focus_ == TPart::Cancel);
  DrawButton(scene, OkRect(), Texts.Ok, okDown, Font, focus_ == TPart::Ok);
  DrawButton(scene, CancelRect(), Texts.Cancel, cancelDown, Font, focus_ == TPart::Cancel);
  // Drawn last, so the caption gradient does not cover the outline.
  DrawFrame(scene, box, skin::Frame);
}

}  // namespace toolkit
