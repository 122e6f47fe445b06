/*
 * Runs and draws a vertical scroll bar, a list of text rows with one selection, and a word-wrapped
 * rich text view. TScrollModel holds the scroll arithmetic and the hit tests; the scroll bar and
 * the list box each work through one, while the rich edit drives a linked scroll bar whose change
 * event calls back into ScrollTo. Control sizes are plain fields, so the list box works out its
 * range again on presses, wheel turns and paints, and the rich edit wraps its text on demand in
 * Layout and caches the result. Changes to the items or the text raise a version number that goes
 * into the paint key in place of the text.
 */
#include "toolkit/skin_lists.h"

#include <algorithm>
#include <cctype>

#include "platform/events.h"
#include "platform/strings.h"

namespace toolkit {

// From the platform below.
using platform::CompareText;
using platform::MakeRect;
using platform::TBitmap32;
using platform::VK_DOWN;
using platform::VK_END;
using platform::VK_HOME;
using platform::VK_NEXT;
using platform::VK_PRIOR;
using platform::VK_UP;

namespace {

// The font a run is drawn in: its own, slanted when the run is italic.
TSkinFont RunFont(const TRichRun& run) {
  TSkinFont font = run.Font;
  font.Italic = font.Italic || run.Italic;
  return font;
}

// The font a run advances by: slanting leans the glyphs over the next text
// without moving it, so the upright face gives the step.
TSkinFont AdvanceFont(const TRichRun& run) {
  TSkinFont font = run.Font;
  font.Italic = false;
  return font;
}

// The arrow is four one-pixel rows, 1, 3, 5 and 7 wide, lying on rows cy - 2 to cy + 1 in both
// directions; only the end that holds the tip differs.
void DrawArrow(TBitmap32& dst, const TRect& r, bool up, bool enabled) {
  DrawBevel(dst, r, enabled ? skin::Face : skin::FaceDisabled, false);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  const std::uint32_t c = enabled ? skin::Text : skin::TextDisabled;
  for (int i = 0; i < 4; ++i) {
    const int row = up ? cy - 2 + i : cy + 1 - i;
    dst.FillRect(MakeRect(cx - i, row, cx + i + 1, row + 1), c);
  }
}

// The tie-break makes two texts equal only when they are identical, so "Ab" and "ab" have one
// fixed order. Add and SetSorted must share this order, because the binary search in Add relies on
// it.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const int order = CompareText(a, b);
  return order != 0 ? order < 0 : a < b;  // equal but for case: byte order
}

}  // namespace

// ---- scroll model ----

bool TScrollModel::SetPosition(int position) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // False tells the caller that nothing moved and no change event is due.
  const int p = std::clamp(position, 0, std::max(Max, 0));
  if (p == Position) return false;
  Position = p;
  return true;
}

// Gives the thumb's top, counted from the top of the bar, and its length. Max is the highest
// position, not the number of lines, so the thumb's share of the track is page / (Max + page).
// With height 100, width 16, Max 30, PageSize 10 and Position 15, the arrows take 16 each, the
// track is 68, the length 68 * 10 / 40 = 17 and the top 16 + 51 * 15 / 30 = 41.
std::pair<int, int> TScrollModel::Thumb(int barHeight, int width) const {
  const int arrow = std::min(width, barHeight / 2);
  const int track = std::max(barHeight - 2 * arrow, 0);
  // With nothing to scroll the thumb fills the track; this also keeps the division by Max below
  // away from zero.
  if (Max <= 0) return {arrow, track};
  const std::int64_t page = std::max(PageSize, 1);
  int len = static_cast<int>(std::int64_t{track} * page / (std::int64_t{Max} + page));
  // At least 8 pixels long, unless the track itself is shorter.
  len = std::min(std::max(len, 8), track);
  const int top = arrow + static_cast<int>(std::int64_t{track - len} * Position / Max);
  return {top, len};
}

// The arrow size is worked out alike here, in Thumb, in Press and in DragTo; changing one alone
// would part the picture from what the mouse hits.
void TScrollModel::Paint(TBitmap32& dst, const TRect& bar, bool enabled) const {
  if (bar.Empty()) return;
  const int arrow = std::min(bar.Width(), bar.Height() / 2);
  dst.FillRect(bar, skin::Dark);
  DrawArrow(dst, MakeRect(bar.Left, bar.Top, bar.Right, bar.Top + arrow), true, enabled);
  DrawArrow(dst, MakeRect(bar.Left, bar.Bottom - arrow, bar.Right, bar.Bottom), false, enabled);
  const auto [top, len] = Thumb(bar.Height(), bar.Width());
  if (len > 0)
    DrawBevel(dst, MakeRect(bar.Left, bar.Top + top, bar.Right, bar.Top + top + len),
              enabled ? skin::Face : skin::FaceDisabled, false);
}

// True only when the press lands on the thumb and so starts a drag. An arrow moves by one and the
// track beside the thumb by a page, both at once and with a false result.
bool TScrollModel::Press(int y, int barHeight, int width) {
  const int arrow = std::min(width, barHeight / 2);
  const auto [top, len] = Thumb(barHeight, width);
  if (y < arrow) {
    SetPosition(Position - 1);
  } else if (y >= barHeight - arrow) {
    SetPosition(Position + 1);
  } else if (y < top) {
    SetPosition(Position - std::max(PageSize, 1));
  } else if (y >= top + len) {
    SetPosition(Position + std::max(PageSize, 1));
  } else {
    // Remembers where on the thumb the pointer took hold, so that DragTo doesn't jump the thumb's
    // top to the pointer.
    dragOffset = y - top;
    return true;
  }
  return false;
}

// The reverse of Thumb: pixels along the free part of the track become a position. In the example
// there, 51 pixels are free; an offset of 25 gives (25 * 30 + 25) / 51 = 15, the position it was
// drawn from. Adding free / 2 rounds to the nearest position instead of down.
void TScrollModel::DragTo(int y, int barHeight, int width) {
  const int arrow = std::min(width, barHeight / 2);
  const auto [top, len] = Thumb(barHeight, width);
  (void)top;
  const int free = std::max(barHeight - 2 * arrow, 0) - len;
  if (free <= 0 || Max <= 0) return;
  const std::int64_t offset = std::clamp<std::int64_t>(y - dragOffset - arrow, 0, free);
  SetPosition(static_cast<int>((offset * Max + free / 2) / free));
}

// ---- scroll bar ----

void TSkinScrollBar::AddPaintState(TPaintKey& key) const {
  key.Add(model_.Max).Add(model_.Position).Add(model_.PageSize);
}

// Pulls the position into the new range without firing OnChange. The rich edit's Layout counts on
// that, since the event would call ScrollTo, and so Layout, again.
void TSkinScrollBar::SetRange(int max, int pageSize) {
  model_.Max = std::max(max, 0);
  model_.PageSize = std::max(pageSize, 1);
  model_.Position = std::clamp(model_.Position, 0, model_.Max);
}

void TSkinScrollBar::SetPosition(int position) {
  if (model_.SetPosition(position) && OnChange) OnChange(*this);
}

void TSkinScrollBar::Paint(TBitmap32& dst, int x, int y) const {
  model_.Paint(dst, ControlRect(x, y, Width, Height), Enabled);
}

void TSkinScrollBar::MouseDown(int x, int y, TMouseButton button) {
  TSkinControl::MouseDown(x, y, button);
  if (button != TMouseButton::Left) return;
  // Press moves the model directly, so the change is found by comparison and reported once here.
  const int before = model_.Position;
  dragging_ = model_.Press(y, Height, Width);
  if (model_.Position != before && OnChange) OnChange(*this);
}

void TSkinScrollBar::MouseMove(int, int y) {
  // dragging_ stays set after a drag until the next left press, so it can't stand alone as the
  // test.
  if (!pressed_ || !dragging_) return;
  const int before = model_.Position;
  model_.DragTo(y, Height, Width);
  if (model_.Position != before && OnChange) OnChange(*this);
}

// Positive notches scroll up, hence the minus; each notch is three positions.
void TSkinScrollBar::MouseWheel(int delta) { SetPosition(model_.Position - 3 * delta); }

// ---- list box ----

int TSkinListBox::VisibleRows() const { return std::max(1, (Height - 2) / std::max(itemHeight_, 1)); }

bool TSkinListBox::Overflows() const { return static_cast<int>(items_.size()) > VisibleRows(); }

// Max is the first row shown when the list is at its end: 20 items with 6 rows in view give 14,
// which shows items 14 to 19. Call it after any change to the items, the row height or the
// control's height.
void TSkinListBox::UpdateScroll() {
  const int rows = VisibleRows();
  scroll_.Max = std::max(0, static_cast<int>(items_.size()) - rows);
  scroll_.PageSize = rows;
  scroll_.Position = std::clamp(scroll_.Position, 0, scroll_.Max);
}

void TSkinListBox::AddPaintState(TPaintKey& key) const {
  key.Add(static_cast<std::int64_t>(itemsVersion_)).Add(itemIndex_).Add(itemHeight_).Add(scroll_.Position);
  key.Add(static_cast<int>(Alignment)).Add(DefaultFont).Add(FontColor);
}

void TSkinListBox::Add(const std::string& item) {
  ++itemsVersion_;
  if (sorted_) {
    // The search needs items_ to be in LessIgnoringCase order already; an identical text goes in
    // after those present.
    items_.insert(std::upper_bound(items_.begin(), items_.end(), item, LessIgnoringCase), item);
  } else {
    items_.push_back(item);
  }
  UpdateScroll();
}

void TSkinListBox::Clear() {
  ++itemsVersion_;
  items_.clear();
  itemIndex_ = -1;
  scroll_.Position = 0;
  UpdateScroll();
}

// Turning sorting off leaves the items in their present order. Turning it on keeps the selection
// by its text, which must be read before the sort moves it; among identical texts the first
// becomes the selected one.
void TSkinListBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted_) return;
  ++itemsVersion_;
  const std::string selected = SelectedItem();
  std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
  if (itemIndex_ >= 0)
    itemIndex_ = static_cast<int>(std::find(items_.begin(), items_.end(), selected) - items_.begin());
}

// An index out of range clears the selection. Otherwise the list scrolls just far enough to show
// the row: with 6 rows in view from position 0, index 8 moves the position to 3, showing 3 to 8.
// No event is fired; KeyDown does that itself.
void TSkinListBox::SetItemIndex(int index) {
  itemIndex_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
  if (itemIndex_ < 0) return;
  UpdateScroll();
  if (itemIndex_ < scroll_.Position) scroll_.SetPosition(itemIndex_);
  if (itemIndex_ >= scroll_.Position + VisibleRows()) scroll_.SetPosition(itemIndex_ - VisibleRows() + 1);
}

// Indexing unchecked relies on itemIndex_ being -1 or a valid index.
std::string TSkinListBox::SelectedItem() const { return itemIndex_ >= 0 ? items_[itemIndex_] : std::string(); }

void TSkinListBox::SetItemHeight(int height) {
  itemHeight_ = height;
  UpdateScroll();
}

void TSkinListBox::MouseDown(int x, int y, TMouseButton button) {
  TSkinControl::MouseDown(x, y, button);
  if (button != TMouseButton::Left) return;
  UpdateScroll();
  // Cleared first, because a press on a row returns without setting it and an old drag would
  // otherwise go on.
  dragging_ = false;
  // The bar's column together with the frame pixel to its right. The bar starts one pixel down,
  // inside the frame, hence y - 1 and Height - 2 in the calls to the model.
  if (Overflows() && x >= Width - ScrollWidth - 1) {
    dragging_ = scroll_.Press(y - 1, Height - 2, ScrollWidth);
    return;
  }
  if (y < 1) return;
  // With rows 16 high and position 3, a press at y = 40 gives 39 / 16 + 3 = item 5.
  const std::int64_t row = (y - 1) / std::max(itemHeight_, 1) + std::int64_t{scroll_.Position};
  if (row >= static_cast<std::int64_t>(items_.size())) return;  // below the last item
  itemIndex_ = static_cast<int>(row);
  // Fires even when the pressed row was already selected, unlike the keys.
  if (OnListBoxClick) OnListBoxClick(*this);
}

void TSkinListBox::MouseMove(int, int y) {
  if (pressed_ && dragging_) scroll_.DragTo(y - 1, Height - 2, ScrollWidth);
}

void TSkinListBox::MouseWheel(int delta) {
  UpdateScroll();
  scroll_.SetPosition(scroll_.Position - 3 * delta);
}

bool TSkinListBox::KeyDown(int vk, bool) {
  const int count = static_cast<int>(items_.size());
  // A page is one row less than the view, so one row of the old page stays in sight.
  const int page = std::max(VisibleRows() - 1, 1);
  int to = itemIndex_;
  switch (vk) {
    case VK_UP:
      to = itemIndex_ < 0 ? 0 : itemIndex_ - 1;
      break;
    case VK_DOWN:
      to = itemIndex_ + 1;  // with nothing selected, the first item
      break;
    case VK_HOME:
      to = 0;
      break;
    case VK_END:
      to = count - 1;
      break;
    case VK_PRIOR:
      to = itemIndex_ < 0 ? 0 : itemIndex_ - page;
      break;
    case VK_NEXT:
      to = itemIndex_ < 0 ? 0 : itemIndex_ + page;
      break;
    default:
      return false;
  }
  // The key still counts as taken. Going on would give std::clamp an upper bound of -1, below its
  // lower one.
  if (count == 0) return true;
  to = std::clamp(to, 0, count - 1);
  if (to == itemIndex_) return true;
  SetItemIndex(to);
  if (OnListBoxClick) OnListBoxClick(*this);
  return true;
}

void TSkinListBox::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Width() < 3 || r.Height() < 3) return;
  // The scroll range follows the size, which page files set directly.
  auto& self = const_cast<TSkinListBox&>(*this);
  self.UpdateScroll();
  DrawFrame(dst, r, skin::Dark);
  const TRect inner = MakeRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
  dst.FillRect(inner, Enabled ? skin::Field : skin::FieldDisabled);
  const bool bar = Overflows();
  const TRect text = MakeRect(inner.Left, inner.Top,
                              bar ? std::max(inner.Left, inner.Right - ScrollWidth) : inner.Right, inner.Bottom);
  const int h = std::max(itemHeight_, 1);
  const std::uint32_t color = Enabled ? ColorToArgb(FontColor) : skin::TextDisabled;
  // Starts at the scroll position and runs until a row begins below the box, so a last row that
  // fits only in part is drawn too, cut off by the clip.
  for (int i = scroll_.Position, row = 0; i < static_cast<int>(items_.size()); ++i, ++row) {
    const int top = text.Top + row * h;
    if (top >= text.Bottom) break;
    const bool selected = i == itemIndex_;
    if (selected) dst.FillRect(MakeRect(text.Left, top, text.Right, std::min(top + h, text.Bottom)), skin::Selection);
    const TSize ts = TextSize(items_[i], DefaultFont);
    const TRect clip = MakeRect(text.Left + 3, top, text.Right - 3, std::min(top + h, text.Bottom));
    DrawText(dst, AlignedX(Alignment, clip.Left, clip.Width(), ts.Width), top + (h - ts.Height) / 2, items_[i],
             DefaultFont, selected ? skin::SelectionText : color, clip);
    if (selected && Focused() && Enabled)
      DrawFocusFrame(dst, MakeRect(text.Left, top, text.Right, std::min(top + h, text.Bottom)), skin::SelectionText);
  }
  // With no item selected in sight, the mark goes round the list.
  const bool markShown = itemIndex_ >= scroll_.Position && itemIndex_ < scroll_.Position + VisibleRows();
  if (Focused() && Enabled && !markShown) DrawFocusFrame(dst, text, skin::Selection);
  if (bar) scroll_.Paint(dst, MakeRect(text.Right, inner.Top, inner.Right, inner.Bottom), Enabled);
}

// ---- rich edit ----

void TSkinRichEdit::AddPaintState(TPaintKey& key) const {
  key.Add(static_cast<std::int64_t>(textVersion_)).Add(topLine_).Add(static_cast<int>(Alignment)).Add(Font).Add(Color);
}

// Every change of the text must end here: the version makes the panel repaint, and the stale flag
// makes Layout set the scroll range again.
void TSkinRichEdit::TextChanged() {
  ++textVersion_;
  rangeStale_ = true;
}

void TSkinRichEdit::Clear() { SetDocument(std::make_shared<const TRichDocument>()); }

void TSkinRichEdit::ScrollToTop() {
  topLine_ = 0;
  // The bar's thumb goes back with the text; its change handler would only
  // scroll to where the text already is.
  if (scrollBar_ != nullptr && scrollBar_->Position() != 0) {
    auto keep = std::move(scrollBar_->OnChange);
    scrollBar_->SetPosition(0);
    scrollBar_->OnChange = std::move(keep);
  }
}

// Keeps the scroll position, unlike SetDocument. Each call copies the whole document, so long
// texts are better built first and handed over through SetParagraphs.
void TSkinRichEdit::AddParagraph(const std::string& text) {
  // The shown text may be shared: the paragraph goes onto a copy.
  auto document = std::make_shared<TRichDocument>(*document_);
  TRichParagraph p;
  p.Runs.push_back(TRichRun{text, Font, false, false});
  document->push_back(std::move(p));
  document_ = std::move(document);
  TextChanged();
}

void TSkinRichEdit::SetParagraphs(std::vector<TRichParagraph> paragraphs) {
  SetDocument(std::make_shared<const TRichDocument>(std::move(paragraphs)));
}

// Takes a share of the document without copying it; null stands for an empty one. The view returns
// to the top.
void TSkinRichEdit::SetDocument(std::shared_ptr<const TRichDocument> document) {
  document_ = document ? std::move(document) : std::make_shared<const TRichDocument>();
  ScrollToTop();
  TextChanged();
}

// Breaks at CR LF, CR or LF. A closing break adds no empty paragraph: "a\r\nb" and "a\r\nb\r\n"
// both give two, and an empty text gives none.
void TSkinRichEdit::LoadPlainText(const std::string& text) {
  std::vector<TRichParagraph> paragraphs;
  std::string line;
  auto add = [&] {
    TRichParagraph p;
    p.Runs.push_back(TRichRun{line, Font, false, false});
    paragraphs.push_back(std::move(p));
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i < text.size() || !line.empty()) add();
      line.clear();
      // Steps over the LF of a CR LF pair, which would otherwise end a second, empty paragraph.
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  SetParagraphs(std::move(paragraphs));
}

// Paragraphs are joined by CR LF with none after the last; the breaks that wrapping makes are not
// included.
std::string TSkinRichEdit::Text() const {
  std::string out;
  for (std::size_t i = 0; i < document_->size(); ++i) {
    if (i > 0) out += "\r\n";
    for (const auto& run : (*document_)[i].Runs) out += run.Text;
  }
  return out;
}

// Replaces any OnChange the bar had. The handler keeps a plain pointer to this control, which must
// therefore outlive the bar's use of it.
void TSkinRichEdit::LinkScrollBar(TSkinScrollBar* bar) {
  scrollBar_ = bar;
  if (bar != nullptr)
    bar->OnChange = [this](TSkinControl& sender) { ScrollTo(static_cast<TSkinScrollBar&>(sender).Position()); };
}

// Fills each line with words until the next one doesn't fit. Pieces point at runs inside the
// document instead of copying them, so the lines are valid only while that document lives.
std::vector<TSkinRichEdit::Line> TSkinRichEdit::LayOut() const {
  std::vector<Line> lines;
  for (const auto& para : *document_) {
    const int indent = std::max(para.LeftIndent, 0);
    const int avail = std::max(Width - 2 * Margin - indent, 1);
    // A negative paragraph alignment means the control's own.
    const auto align = static_cast<TTextAlign>(para.Alignment >= 0 ? para.Alignment : static_cast<int>(Alignment));
    Line line{{}, 0, 0};
    int x = 0, inkWidth = 0;
    // Closes the current line and starts a new one. Only here is the line's full width known, so
    // pieces are placed from 0 and shifted now: ink 150 wide in 200 moves by 25 when centred and
    // by 50 when set right. An overlong word would give a negative shift, which is taken as 0.
    auto finish = [&]() {
      // A line without text, as from an empty paragraph, still takes the height of its font.
      if (line.height == 0) line.height = LineHeight(para.Runs.empty() ? Font : RunFont(para.Runs.front()));
      const int shift = align == TTextAlign::Center  ? (avail - inkWidth) / 2
                        : align == TTextAlign::Right ? avail - inkWidth
                                                     : 0;
      for (auto& piece : line.pieces) piece.x += indent + std::max(shift, 0);
      lines.push_back(std::move(line));
      line = Line{{}, 0, 0};
      x = 0;
      inkWidth = 0;
    };
    for (const auto& run : para.Runs) {
      const TSkinFont font = RunFont(run);
      const int runHeight = LineHeight(font);
      std::size_t i = 0;
      while (i < run.Text.size()) {
        // A word with the blanks after it; a word without blanks is measured once.
        std::size_t end = i;
        while (end < run.Text.size() && run.Text[end] != ' ') ++end;
        const std::size_t inkEnd = end;
        while (end < run.Text.size() && run.Text[end] == ' ') ++end;
        const std::string word = run.Text.substr(i, end - i);
        const int ink = TextSize(inkEnd == end ? word : run.Text.substr(i, inkEnd - i), font).Width;
        // Only the ink must fit, so blanks may hang over the edge. With 100 available and x at 80,
        // a word 20 wide stays and one 21 wide wraps. At x = 0 a word is placed whatever its
        // width, so one too long gets a line to itself.
        if (x > 0 && x + ink > avail) finish();
        const int w = TextSize(word, AdvanceFont(run)).Width;
        // Words of the same run on the same line join into one piece, drawn in one call.
        if (!line.pieces.empty() && line.pieces.back().run == &run) {
          line.pieces.back().text += word;
        } else {
          line.pieces.push_back(Piece{x, &run, word});
        }
        line.height = std::max(line.height, runHeight);
        inkWidth = x + ink;
        x += w;
        i = end;
      }
    }
    // Runs even for a paragraph without runs, so each paragraph gives at least one line.
    finish();
  }
  return lines;
}

const std::vector<TSkinRichEdit::Line>& TSkinRichEdit::Layout() const {
  const int align = static_cast<int>(Alignment);
  // Compares what LayOut reads. The cache holds a share of its document, which keeps the pieces'
  // run pointers valid and means a new document can't turn up at the old one's address.
  if (layout_.document != document_ || layout_.width != Width || !(layout_.font == Font) || layout_.align != align) {
    layout_ = TLayout{document_, Width, Font, align, LayOut()};
    rangeStale_ = true;
  }
  if (!rangeStale_) return layout_.lines;
  rangeStale_ = false;
  // Keep the first line shown within reach and the scroll bar in step.
  const auto& lines = layout_.lines;
  const int innerH = std::max(Height - 2 * Margin, 1);
  // Walks back from the end while whole lines fit, to find the first line of the last page. Ten
  // lines of 16 in a height of 50 give 7, so the bar gets a range of 7 and a page of 3.
  int lastTop = static_cast<int>(lines.size());
  for (int used = 0; lastTop > 0 && used + lines[lastTop - 1].height <= innerH; --lastTop)
    used += lines[lastTop - 1].height;
  auto& self = const_cast<TSkinRichEdit&>(*this);
  self.topLine_ = std::clamp(topLine_, 0, lastTop);
  if (scrollBar_ != nullptr) scrollBar_->SetRange(lastTop, std::max(static_cast<int>(lines.size()) - lastTop, 1));
  return lines;
}

int TSkinRichEdit::LineCount() const { return static_cast<int>(Layout().size()); }

void TSkinRichEdit::ScrollTo(int line) {
  // Needed first, since it brings the bar's Max, read next, up to date.
  Layout();
  const int maxTop = scrollBar_ != nullptr ? scrollBar_->Max() : LineCount();
  topLine_ = std::clamp(line, 0, std::max(maxTop, 0));
  if (scrollBar_ != nullptr && scrollBar_->Position() != topLine_) {
    // The handler is taken off while the bar moves, or the bar would call back into ScrollTo.
    auto keep = std::move(scrollBar_->OnChange);
    scrollBar_->SetPosition(topLine_);
    scrollBar_->OnChange = std::move(keep);
  }
}

void TSkinRichEdit::MouseWheel(int delta) { ScrollTo(topLine_ - 3 * delta); }

// Counts the whole lines in view, with a minimum of 1 so that the page keys still move when a
// single line is taller than the view.
int TSkinRichEdit::LinesShown() const {
  const auto& lines = Layout();
  const int innerH = std::max(Height - 2 * Margin, 1);
  int used = 0, n = 0;
  for (std::size_t i = static_cast<std::size_t>(std::max(topLine_, 0)); i < lines.size(); ++i) {
    used += lines[i].height;
    if (used > innerH) break;
    ++n;
  }
  return std::max(n, 1);
}

bool TSkinRichEdit::KeyDown(int vk, bool) {
  switch (vk) {
    case VK_UP:
      ScrollTo(topLine_ - 1);
      return true;
    case VK_DOWN:
      ScrollTo(topLine_ + 1);
      return true;
    case VK_PRIOR:
      ScrollTo(topLine_ - LinesShown());
      return true;
    case VK_NEXT:
      ScrollTo(topLine_ + LinesShown());
      return true;
    case VK_HOME:
      ScrollTo(0);
      return true;
    case VK_END:
      ScrollTo(LineCount());
      return true;
    default:
      return false;
  }
}

void TSkinRichEdit::Paint(TBitmap32& dst, int x, int y) const {
  const TRect r = ControlRect(x, y, Width, Height);
  if (r.Width() < 3 || r.Height() < 3) return;
  // Comes before topLine_ is read, because it may pull topLine_ back into range.
  const auto& lines = Layout();
  DrawFrame(dst, r, skin::Dark);
  dst.FillRect(MakeRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), ColorToArgb(Color));
  const TRect clip = MakeRect(r.Left + Margin, r.Top + Margin, r.Right - Margin, r.Bottom - Margin);
  int ty = clip.Top;
  for (std::size_t i = static_cast<std::size_t>(std::max(topLine_, 0)); i < lines.size() && ty < clip.Bottom; ++i) {
    for (const auto& piece : lines[i].pieces) {
      const std::uint32_t color = Enabled ? ColorToArgb(RunFont(*piece.run).Color) : skin::TextDisabled;
      const int px = clip.Left + piece.x;
      const int py = ty + lines[i].height - LineHeight(RunFont(*piece.run));
      DrawText(dst, px, py, piece.text, RunFont(*piece.run), color, clip);
      if (piece.run->Underline) {
        const int uy = py + LineHeight(RunFont(*piece.run)) - 2;
        // FillRect is given no clip, unlike DrawText, so the underline is cut to the text area by
        // hand.
        if (uy >= clip.Top && uy < clip.Bottom) {
          dst.FillRect(MakeRect(std::max(px, clip.Left), uy,
                                std::min(px + TextSize(piece.text, RunFont(*piece.run)).Width, clip.Right), uy + 1),
                       color);
        }
      }
    }
    ty += lines[i].height;
  }
  if (Focused() && Enabled)
    DrawFocusFrame(dst, MakeRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), skin::Selection);
}

}  // namespace toolkit
