#pragma once
// The scrolling controls: the vertical scroll bar, the list box (with a scroll
// bar of its own when its items overflow) and the read-only rich edit, whose
// text is a list of paragraphs of styled runs that a document reader fills.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/skin_controls.h"

namespace toolkit {

// From the platform below.
using platform::TBitmap32;
using platform::TRect;

// Position, range and page of a vertical scroll bar, and where its parts lie
// in a bar of a given height: two arrow buttons and a thumb between them.
struct TScrollModel {
  int Max = 0;  // positions 0..Max
  int Position = 0;
  int PageSize = 1;  // positions moved by a click on the track

  bool SetPosition(int position);  // clamped; true when it changed
  // The thumb's top and height inside a bar of height `barHeight`.
  std::pair<int, int> Thumb(int barHeight, int width) const;
  void Paint(TBitmap32& dst, const TRect& bar, bool enabled) const;
  // A press at `y` in the bar: arrows step by one, the track by a page; a
  // press on the thumb starts a drag (the answer), moved by DragTo.
  bool Press(int y, int barHeight, int width);
  void DragTo(int y, int barHeight, int width);

  int dragOffset = 0;
};

class TSkinScrollBar : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::ScrollBar; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseMove(int x, int y) override;
  void MouseWheel(int delta) override;

  void SetRange(int max, int pageSize);
  void SetPosition(int position);  // fires OnChange when it changed
  int Position() const { return model_.Position; }
  int Max() const { return model_.Max; }

  TNotifyEvent OnChange;

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  TScrollModel model_;
  bool dragging_ = false;
};

class TSkinListBox : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::ListBox; }
  bool TabStop() const override { return true; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  void MouseDown(int x, int y, TMouseButton button) override;
  void MouseMove(int x, int y) override;
  void MouseWheel(int delta) override;
  // Up, Down, Home, End, Page Up and Page Down move the selection; a move to
  // another item fires OnListBoxClick, as a click on that item does.
  bool KeyDown(int vk, bool shift) override;

  void Add(const std::string& item);  // in order, or sorted while Sorted is on
  void Clear();
  const std::vector<std::string>& Items() const { return items_; }
  // Sorting ignores ASCII letter case; equal names keep byte order.
  void SetSorted(bool sorted);
  bool Sorted() const { return sorted_; }

  // Selecting from code fires nothing; -1 selects nothing.
  void SetItemIndex(int index);
  int ItemIndex() const { return itemIndex_; }
  std::string SelectedItem() const;
  int TopIndex() const { return scroll_.Position; }

  void SetItemHeight(int height);  // DefaultItemHeight (and the caption height)
  int ItemHeight() const { return itemHeight_; }

  TTextAlign Alignment = TTextAlign::Left;
  TSkinFont DefaultFont;
  std::int32_t FontColor = static_cast<std::int32_t>(0x80000008);

  // A user click on an item, after the item is selected.
  TNotifyEvent OnListBoxClick;

  static constexpr int ScrollWidth = 14;

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  int VisibleRows() const;
  bool Overflows() const;
  void UpdateScroll();

  std::vector<std::string> items_;
  std::uint64_t itemsVersion_ = 0;  // counts the items' changes, for the paint key
  bool sorted_ = false;
  int itemIndex_ = -1;
  int itemHeight_ = 16;
  TScrollModel scroll_;
  bool dragging_ = false;
};

// A piece of text in one look.
struct TRichRun {
  std::string Text;  // Windows-1252, no line breaks
  TSkinFont Font;
  bool Italic = false;
  bool Underline = false;
};

struct TRichParagraph {
  std::vector<TRichRun> Runs;
  int Alignment = -1;  // a TTextAlign value, or -1 for the edit's own alignment
  int LeftIndent = 0;  // pixels
};

// A whole text; shared, never changed once set, so that a text loaded again
// keeps the layout made for it.
using TRichDocument = std::vector<TRichParagraph>;

// The read-only rich edit: wraps its paragraphs to its width and scrolls by
// its linked scroll bar and the wheel.
class TSkinRichEdit : public TSkinControl {
 public:
  using TSkinControl::TSkinControl;
  TControlKind Kind() const override { return TControlKind::RichEdit; }
  bool TabStop() const override { return true; }
  void Paint(TBitmap32& dst, int x, int y) const override;
  void MouseWheel(int delta) override;
  // Up and Down scroll by a line, Page Up and Page Down by the lines shown,
  // Home and End to the start and the end.
  bool KeyDown(int vk, bool shift) override;

  void Clear();
  // Appends a paragraph in the default font.
  void AddParagraph(const std::string& text);
  void SetParagraphs(std::vector<TRichParagraph> paragraphs);
  // Shows a shared text; the layout made for it at this width is reused.
  void SetDocument(std::shared_ptr<const TRichDocument> document);
  const std::vector<TRichParagraph>& Paragraphs() const { return *document_; }
  // Plain text: one line per paragraph, joined by CR LF.
  std::string Text() const;
  // Loads a text that is not a rich-text document: its lines become paragraphs.
  void LoadPlainText(const std::string& text);

  // The scroll bar that moves this edit's text, and follows it.
  void LinkScrollBar(TSkinScrollBar* bar);
  void ScrollTo(int line);
  int TopLine() const { return topLine_; }
  int LineCount() const;

  TTextAlign Alignment = TTextAlign::Left;
  TSkinFont Font;
  std::int32_t Color = static_cast<std::int32_t>(0x80000005);  // clWindow

  static constexpr int Margin = 4;

 protected:
  void AddPaintState(TPaintKey& key) const override;

 private:
  struct Piece {
    int x;
    const TRichRun* run;
    std::string text;
  };
  struct Line {
    std::vector<Piece> pieces;
    int height;
    int baseline;
  };
  // The lines of one text at one width, font and alignment; the pieces point
  // into the text, which the layout keeps alive.
  struct TLayout {
    std::shared_ptr<const TRichDocument> document;
    int width = -1;
    TSkinFont font;
    int align = -1;
    std::vector<Line> lines;
  };
  const std::vector<Line>& Layout() const;
  // The lines shown whole from the first line shown, at least one.
  int LinesShown() const;
  void ScrollToTop();
  std::vector<Line> LayOut() const;
  void TextChanged();

  std::shared_ptr<const TRichDocument> document_ = std::make_shared<const TRichDocument>();
  std::uint64_t textVersion_ = 0;  // counts the text's changes, for the paint key
  int topLine_ = 0;
  TSkinScrollBar* scrollBar_ = nullptr;
  mutable TLayout layout_;
  // The scroll range follows a new text even when its layout is reused.
  mutable bool rangeStale_ = true;
};

}  // namespace toolkit
