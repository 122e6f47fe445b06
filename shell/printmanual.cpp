/*
 * Prints rich text in two passes: LayoutRichText wraps the paragraphs into pieces with a page and
 * a position, and PrintRichEdit then draws them. Layout carries the open line, the height used and
 * the page number along, so paragraphs must be fed in reading order. Widths are measured by the
 * document that prints, which therefore has to exist before the layout. The pieces come out in
 * page order, and the drawing loop relies on that.
 */
#include "shell/printmanual.h"

#include <algorithm>
#include <cstddef>

#include "toolkit/skin_style.h"

namespace shell {

using platform::TPrintDocument;
using platform::TPrintFont;
using toolkit::TRichParagraph;

namespace {

// The rich edit measures its indents in screen pixels.
constexpr int kScreenDpi = 96;

// A word with the blanks after it, in one run's font.
struct Word {
  std::string Text;
  std::size_t Blanks = 0;  // trailing blanks, not counted at a line's end
  TPrintFont Font;
};

// Blanks stay with the word before them: "one  two" gives "one  " with Blanks 2, then "two". A run
// that begins with blanks first yields a word of blanks alone, with no visible width.
std::vector<Word> SplitWords(const TRichParagraph& paragraph) {
  std::vector<Word> words;
  for (const auto& run : paragraph.Runs) {
    TPrintFont font = PrintFontOf(run);
    std::size_t i = 0;
    while (i < run.Text.size()) {
      std::size_t end = run.Text.find(' ', i);
      if (end == std::string::npos) end = run.Text.size();
      std::size_t next = run.Text.find_first_not_of(' ', end);
      if (next == std::string::npos) next = run.Text.size();
      words.push_back(Word{run.Text.substr(i, next - i), next - end, font});
      i = next;
    }
  }
  return words;
}

class Layout {
 public:
  Layout(const TPrintDocument& doc, int width, int height) : doc_(doc), width_(width), height_(height) {}

  void Paragraph(const TRichParagraph& p, toolkit::TTextAlign fallback, const TPrintFont& emptyFont) {
    align_ = p.Alignment >= 0 ? static_cast<toolkit::TTextAlign>(p.Alignment) : fallback;
    // Multiplied before dividing, so that the integer division loses little. The clamp leaves at
    // least half the width for text.
    indent_ = std::clamp(p.LeftIndent * platform::PrinterDpi / kScreenDpi, 0, width_ / 2);
    std::vector<Word> words = SplitWords(p);
    if (words.empty()) {
      line_.clear();
      lineFont_ = emptyFont;
      EndLine();
      return;
    }
    for (Word& w : words) Add(std::move(w));
    EndLine();
  }

  std::vector<TPrintedPiece> Pieces() && { return std::move(pieces_); }

 private:
  int Avail() const { return std::max(width_ - indent_, 1); }
  int WidthOf(const Word& w, bool withBlanks) const {
    std::string text = withBlanks ? w.Text : w.Text.substr(0, w.Text.size() - w.Blanks);
    return doc_.TextWidth(text, w.Font);
  }

  // Trailing blanks do not count in the fitting test but do count in the running width. With 100
  // available and 60 used, a word of 40, or 45 with its blanks, still fits; the line then stands
  // at 105 and the next visible word starts a new one.
  void Add(Word w) {
    int ink = WidthOf(w, false);
    if (!line_.empty() && lineWidth_ + ink > Avail()) EndLine();
    // A word wider than the whole line is cut where it no longer fits.
    while (line_.empty() && ink > Avail() && w.Text.size() - w.Blanks > 1) {
      // Starts one short of the visible length and stops at 1, so each round removes something and
      // the loop ends. If three characters fit, "abcdef" leaves "abc" on this line and goes on
      // with "def".
      std::size_t n = w.Text.size() - w.Blanks - 1;
      while (n > 1 && doc_.TextWidth(w.Text.substr(0, n), w.Font) > Avail()) --n;
      line_.push_back(Word{w.Text.substr(0, n), 0, w.Font});
      EndLine();
      w.Text.erase(0, n);
      ink = WidthOf(w, false);
    }
    lineWidth_ += WidthOf(w, true);
    line_.push_back(std::move(w));
  }

  void EndLine() {
    int ascent = 0, height = 0;
    int inkWidth = 0;
    for (std::size_t i = 0; i < line_.size(); ++i) {
      ascent = std::max(ascent, doc_.Ascent(line_[i].Font));
      height = std::max(height, doc_.LineHeight(line_[i].Font));
      // The last word's blanks are left out, so that right-aligned text ends flush and centred
      // text is not shifted.
      inkWidth += WidthOf(line_[i], i + 1 < line_.size());
    }
    if (line_.empty()) height = doc_.LineHeight(lineFont_);
    // A line taller than the page stays on a page that is still empty; without the second test it
    // would leave a blank page before it.
    if (y_ + height > height_ && y_ > 0) {
      ++page_;
      y_ = 0;
    }
    int x = indent_;
    if (align_ == toolkit::TTextAlign::Center) x += std::max(Avail() - inkWidth, 0) / 2;
    if (align_ == toolkit::TTextAlign::Right) x += std::max(Avail() - inkWidth, 0);
    for (std::size_t i = 0; i < line_.size(); ++i) {
      const Word& w = line_[i];
      // Words of different fonts share a baseline: beside an ascent of 30, one of 20 is placed 10
      // lower.
      pieces_.push_back(TPrintedPiece{page_, x, y_ + ascent - doc_.Ascent(w.Font), w.Text, w.Font});
      x += WidthOf(w, true);
    }
    y_ += height;
    line_.clear();
    lineWidth_ = 0;
  }

  const TPrintDocument& doc_;
  int width_, height_;
  int page_ = 0, y_ = 0;
  toolkit::TTextAlign align_ = toolkit::TTextAlign::Left;
  int indent_ = 0;
  std::vector<Word> line_;
  int lineWidth_ = 0;
  TPrintFont lineFont_;
  std::vector<TPrintedPiece> pieces_;
};

// A sheet with no unprintable border (a PDF file) keeps text off its edges by
// the quarter inch a desktop printer would leave.
int TextMargin(const platform::TPaper& paper) {
  bool borderless = paper.Left == 0 && paper.Top == 0 && paper.Right == 0 && paper.Bottom == 0;
  return borderless ? platform::PrinterDpi / 4 : 0;
}

}  // namespace

TPrintFont PrintFontOf(const toolkit::TRichRun& run) {
  TPrintFont font;
  font.Size = run.Font.Size;
  font.Bold = run.Font.Bold;
  font.Italic = run.Italic;
  font.Underline = run.Underline;
  font.Color = toolkit::ColorToArgb(run.Font.Color);
  return font;
}

std::vector<TPrintedPiece> LayoutRichText(const TPrintDocument& doc, const std::vector<TRichParagraph>& paragraphs,
                                          toolkit::TTextAlign alignment, int width, int height) {
  Layout layout(doc, width, height);
  // Follows the last run seen; empty paragraphs ahead of any text are measured with the default
  // font.
  TPrintFont emptyFont;
  for (const auto& p : paragraphs) {
    // An empty paragraph is one line as high as the font it would have.
    if (!p.Runs.empty()) emptyFont = PrintFontOf(p.Runs.back());
    layout.Paragraph(p, alignment, emptyFont);
  }
  return std::move(layout).Pieces();
}

void PrintRichEdit(const toolkit::TSkinRichEdit& edit, const std::string& title) {
  TPrintDocument doc(platform::Printer(), title);
  int margin = TextMargin(doc.Paper());
  std::vector<TPrintedPiece> pieces = LayoutRichText(doc, edit.Paragraphs(), edit.Alignment,
                                                     doc.PageWidth() - 2 * margin, doc.PageHeight() - 2 * margin);
  int page = 0;
  for (const auto& piece : pieces) {
    // Page 0 needs no call. Counting up also produces pages that hold only empty lines, which
    // leave no piece; such lines at the very end add no page.
    for (; page < piece.Page; ++page) doc.NewPage();
    doc.TextOut(margin + piece.X, margin + piece.Y, piece.Text, piece.Font);
  }
  doc.EndDoc();
}

}  // namespace shell
