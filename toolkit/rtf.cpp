/*
 * Turns the bytes of a document into paragraphs of styled runs. ParseRtf looks for the RTF
 * signature and sends anything without it to PlainParagraphs; the rest goes to a TRtfReader made
 * for that one document. The reader works through the bytes in a single pass: braces save and
 * restore the formatting state, a backslash leads through Escape to a control word or symbol, and
 * other bytes become text. Text is collected into runs of equal look until a paragraph mark closes
 * the paragraph. Colours are looked up as characters are added, so the colour table has to come
 * before the text that uses it.
 */
#include "toolkit/rtf.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace toolkit {

// From the platform below.
using platform::Utf8ToCp1252;

namespace {

// Deeper groups still nest correctly but share their parent's state, so a
// hostile file cannot grow the stack without limit.
constexpr std::size_t kMaxDepth = 256;
// Entries past this number are dropped, and text that refers to them takes the base colour.
constexpr std::size_t kMaxColors = 1024;
// Further letters are read but not kept. The words known here are all shorter, so a word that was
// cut can't be mistaken for one of them.
constexpr std::size_t kMaxWord = 32;
constexpr int kMinPoints = 4, kMaxPoints = 96;
constexpr int kTwipsPerPixel = 15;  // 1440 twips an inch at 96 pixels an inch

// The state a group inherits from its parent and gives back at its closing brace. Skip and
// ColorTable are part of it, so a destination ends by itself when its group does.
struct TState {
  TSkinFont Font;
  bool Italic = false;
  bool Underline = false;
  int ColorIndex = -1;  // -1: the base colour
  // -1 means that no alignment was named; Control sets 0 for left, 1 for centre and 2 for right.
  int Align = -1;
  int LeftIndent = 0;   // twips
  int UnicodeSkip = 1;  // fallback characters after \u
  bool Skip = false;    // inside a destination that shows nothing
  bool ColorTable = false;
};

// Param is empty when the word had no number, which differs from 0: \b turns bold on and \b0 turns
// it off.
struct TControl {
  std::string Word;
  std::optional<long> Param;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text is not part of the document.
bool SkippedDestination(std::string_view word) {
  // Words are compared whole and with their case. The colour table is missing from the list
  // because the reader needs its contents.
  static constexpr std::string_view kSkipped[] = {"fonttbl",
                                                  "stylesheet",
                                                  "info",
                                                  "pict",
                                                  "object",
                                                  "header",
                                                  "headerl",
                                                  "headerr",
                                                  "headerf",
                                                  "footer",
                                                  "footerl",
                                                  "footerr",
                                                  "footerf",
                                                  "footnote",
                                                  "fldinst",
                                                  "themedata",
                                                  "datastore",
                                                  "latentstyles",
                                                  "listtable",
                                                  "listoverridetable",
                                                  "revtbl",
                                                  "rsidtbl",
                                                  "generator",
                                                  "xmlnstbl",
                                                  "filetbl",
                                                  "pgdsctbl",
                                                  "colorschememapping",
                                                  "mmathPr",
                                                  "nonshppict",
                                                  "userprops",
                                                  "docvar",
                                                  "template",
                                                  "bkmkstart",
                                                  "bkmkend",
                                                  "atnid",
                                                  "annotation",
                                                  "comment",
                                                  "author",
                                                  "operator",
                                                  "title",
                                                  "subject",
                                                  "keywords",
                                                  "creatim",
                                                  "revtim",
                                                  "printim",
                                                  "buptim",
                                                  "company",
                                                  "doccomm"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// The Windows-1252 byte of a code point, when the code page has one.
std::optional<char> Cp1252Of(long codePoint) {
  if (codePoint < 0) codePoint += 65536;  // \u takes signed 16-bit values
  if (codePoint <= 0 || codePoint > 0xFFFF) return std::nullopt;
  std::string utf8;
  const auto cp = static_cast<std::uint32_t>(codePoint);
  // Half of a surrogate pair is no character by itself, so the fallback text is shown for it.
  if (cp >= 0xD800 && cp <= 0xDFFF) return std::nullopt;
  if (cp < 0x80) {
    utf8 += static_cast<char>(cp);
  } else if (cp < 0x800) {
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes for the rest of the 16-bit range: the en dash 0x2013 becomes E2 80 93.
    utf8 += static_cast<char>(0xE0 | (cp >> 12));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  }
  const std::string byte = Utf8ToCp1252(utf8);
  // A '?' in the result is taken as the sign of a character the code page lacks, unless a question
  // mark was what went in.
  if (byte.size() != 1 || (byte[0] == '?' && cp != '?')) return std::nullopt;
  return byte[0];
}

// Reads one document once: Read moves the result out. The input is held by reference and must
// outlive the reader, while the base font is copied.
class TRtfReader {
 public:
  TRtfReader(const std::string& bytes, const TSkinFont& base) : in_(bytes), base_(base) { state_.Font = base; }

  std::vector<TRichParagraph> Read() {
    while (pos_ < in_.size()) Step();
    // Text after the last paragraph mark still makes a paragraph; an empty remainder does not.
    if (!paragraph_.Runs.empty()) EndParagraph();
    return std::move(paragraphs_);
  }

 private:
  void Step() {
    const char c = in_[pos_++];
    // Whether a control word opens its group decides if it names a destination.
    const bool atStart = groupStart_;
    // Line breaks in the source mean nothing in RTF, so a destination word may follow its brace on
    // the next line and still count as first.
    if (c != '\r' && c != '\n') groupStart_ = false;
    switch (c) {
      case '{':
        OpenGroup();
        break;
      case '}':
        CloseGroup();
        break;
      case '\\':
        Escape(atStart);
        break;
      case '\r':
      case '\n':
        break;
      case '\t':
        Char(' ');
        break;
      default:
        if (state_.ColorTable && c == ';') {
          EndColor();
        } else {
          Char(c);
        }
    }
  }

  void OpenGroup() {
    if (stack_.size() < kMaxDepth) {
      stack_.push_back(state_);
    } else {
      // Groups past the limit are only counted. Their formatting changes act on the shared state
      // and last until the deepest saved group closes.
      ++overflow_;
    }
    groupStart_ = true;
  }

  void CloseGroup() {
    // The counted groups are the innermost, so they close first. A closing brace without an
    // opening one is ignored.
    if (overflow_ > 0) {
      --overflow_;
    } else if (!stack_.empty()) {
      const bool wasColorTable = state_.ColorTable;
      state_ = stack_.back();
      stack_.pop_back();
      // Leaving the table stores a last colour that had no ';' after it. A group nested within the
      // table changes nothing, since the restored state is still in the table.
      if (wasColorTable && !state_.ColorTable && colorStarted_) EndColor();
    }
  }

  void Escape(bool first) {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetter(c)) {
      // The position stays on the first letter, because ReadControl reads the word from there.
      Control(ReadControl(), first);
      return;
    }
    ++pos_;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Char(c);
        break;
      case '~':
        Char('\xA0');
        break;
      case '_':
        Char('-');
        break;
      case '\'':
        Hex();
        break;
      case '*':
        // An optional destination: a reader that does not know it skips it.
        if (first) state_.Skip = true;
        break;
      case '\r':
      case '\n':
        // A backslash before a line break means the same as \par. With a CR LF pair the CR ends
        // the paragraph and Step then passes over the LF.
        Paragraph();
        break;
      default:  // \- and \| and the rest show nothing
        break;
    }
  }

  TControl ReadControl() {
    TControl control;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
      if (control.Word.size() < kMaxWord) control.Word += in_[pos_];
      ++pos_;
    }
    bool negative = false;
    // A minus sign belongs to the word only if a digit follows; otherwise it is left to be read as
    // text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < in_.size() && IsDigit(in_[pos_])) {
      long value = 0;
      while (pos_ < in_.size() && IsDigit(in_[pos_])) {
        // Once the value reaches 100,000,000, more digits are read but not added. The result is at
        // most 999,999,999, which fits a 32-bit long.
        if (value < 100000000) value = value * 10 + (in_[pos_] - '0');
        ++pos_;
      }
      control.Param = negative ? -value : value;
    }
    // Only one blank is taken; a second one is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    return control;
  }

  // Reads the two hex digits of \'hh: \'e9 gives 14 * 16 + 9 = 233. At a wrong digit the position
  // stays there, so that byte is then read in the normal way.
  void Hex() {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      const int digit = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
      if (digit < 0) return;  // a broken escape shows nothing
      value = value * 16 + digit;
      ++pos_;
    }
    Char(static_cast<char>(value));
  }

  static bool On(const TControl& c) { return !c.Param || *c.Param != 0; }
  static int Param(const TControl& c, int fallback) {
    if (!c.Param) return fallback;
    return static_cast<int>(std::clamp<long>(*c.Param, -1000000, 1000000));
  }

  // Applies one control word to the state or the text. A word it does not know changes nothing,
  // and the text after it still shows. The skipped destinations are tested first and only at the
  // start of a group.
  void Control(const TControl& c, bool first) {
    const std::string& w = c.Word;
    if (first && SkippedDestination(w)) {
      state_.Skip = true;
    } else if (w == "colortbl") {
      state_.ColorTable = true;
    } else if (w == "bin") {
      // Raw binary data of that length follows.
      const auto n = static_cast<std::size_t>(std::max(0, Param(c, 0)));
      // The bytes are jumped over unread, since braces or backslashes among them would upset the
      // nesting.
      pos_ = std::min(in_.size(), pos_ + n);
    } else if (w == "par" || w == "line" || w == "sect" || w == "page") {
      Paragraph();
    } else if (w == "pard") {
      // Resets the paragraph properties only; \plain below does the same for the character
      // properties.
      state_.Align = -1;
      state_.LeftIndent = 0;
    } else if (w == "plain") {
      state_.Font = base_;
      state_.Italic = state_.Underline = false;
      state_.ColorIndex = -1;
    } else if (w == "b") {
      state_.Font.Bold = On(c);
    } else if (w == "i") {
      state_.Italic = On(c);
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
      state_.Underline = On(c);
    } else if (w == "ulnone") {
      state_.Underline = false;
    } else if (w == "fs") {
      // The number is in half points and is rounded up: \fs24 gives 25 / 2 = 12 and \fs25 gives 26
      // / 2 = 13. Without a number the size stays as it is.
      if (c.Param) state_.Font.Size = std::clamp((Param(c, 24) + 1) / 2, kMinPoints, kMaxPoints);
    } else if (w == "cf") {
      state_.ColorIndex = Param(c, -1);
    } else if (w == "ql" || w == "qj" || w == "qd") {
      // Justified text is shown aligned left.
      state_.Align = 0;
    } else if (w == "qc") {
      state_.Align = 1;
    } else if (w == "qr") {
      state_.Align = 2;
    } else if (w == "li") {
      state_.LeftIndent = std::max(0, Param(c, 0));
    } else if (w == "uc") {
      state_.UnicodeSkip = std::clamp(Param(c, 1), 0, 16);
    } else if (w == "u") {
      Unicode(Param(c, 0));
    } else if (w == "red" || w == "green" || w == "blue") {
      ColorPart(w, Param(c, 0));
    } else if (w == "tab") {
      Char(' ');
    } else if (w == "emdash") {
      // This and the characters below are given as Windows-1252 bytes, the coding the runs are
      // kept in.
      Char('\x97');
    } else if (w == "endash") {
      Char('\x96');
    } else if (w == "bullet") {
      Char('\x95');
    } else if (w == "lquote") {
      Char('\x91');
    } else if (w == "rquote") {
      Char('\x92');
    } else if (w == "ldblquote") {
      Char('\x93');
    } else if (w == "rdblquote") {
      Char('\x94');
    }
  }

  // A character the code page has replaces its fallback; one it lacks shows
  // the fallback the writer put after it.
  void Unicode(long codePoint) {
    if (const auto byte = Cp1252Of(codePoint)) {
      Char(*byte);
      fallbackLeft_ = state_.UnicodeSkip;
    }
  }

  void ColorPart(const std::string& which, int value) {
    if (!state_.ColorTable) return;
    // Marks the entry as a real colour even when all its parts are 0, so black is told apart from
    // "auto".
    colorStarted_ = true;
    const auto v = static_cast<std::int32_t>(std::clamp(value, 0, 255));
    // Red is in the low byte, then green, then blue: 255, 128, 0 gives 0x0080FF. Each part
    // replaces only its own byte.
    if (which == "red") color_ = (color_ & ~0xFF) | v;
    if (which == "green") color_ = (color_ & ~0xFF00) | (v << 8);
    if (which == "blue") color_ = (color_ & ~0xFF0000) | (v << 16);
  }

  // A ';' ends a colour entry; an entry without components is "auto".
  void EndColor() {
    if (colors_.size() < kMaxColors) {
      // An "auto" entry takes a place too, so that \cf numbers keep matching: after ";\red255;"
      // index 0 is auto and index 1 is red.
      colors_.push_back(colorStarted_ ? std::optional<std::int32_t>(color_) : std::nullopt);
    }
    color_ = 0;
    colorStarted_ = false;
  }

  // Adds one character in the current look. Pending fallback characters are used up first, even
  // where text is hidden. The character joins the last run if font, colour, italic and underline
  // are equal, and starts a new run otherwise.
  void Char(char c) {
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
      return;
    }
    if (state_.Skip || state_.ColorTable) return;
    TRichRun look{"", state_.Font, state_.Italic, state_.Underline};
    if (state_.ColorIndex >= 0 && static_cast<std::size_t>(state_.ColorIndex) < colors_.size() &&
        colors_[static_cast<std::size_t>(state_.ColorIndex)]) {
      look.Font.Color = *colors_[static_cast<std::size_t>(state_.ColorIndex)];
    } else {
      look.Font.Color = base_.Color;
    }
    auto& runs = paragraph_.Runs;
    if (runs.empty() || !(runs.back().Font == look.Font) || runs.back().Italic != look.Italic ||
        runs.back().Underline != look.Underline) {
      runs.push_back(std::move(look));
    }
    runs.back().Text += c;
  }

  void Paragraph() {
    // A fallback never reaches past the end of its paragraph, so a missing one can't eat the next
    // paragraph's text.
    fallbackLeft_ = 0;
    if (state_.Skip || state_.ColorTable) return;
    EndParagraph();
  }

  // The paragraph takes the properties in force at its end, as RTF says.
  void EndParagraph() {
    paragraph_.Alignment = state_.Align;
    // Twips to whole pixels: 720 twips, half an inch, give 48.
    paragraph_.LeftIndent = state_.LeftIndent / kTwipsPerPixel;
    paragraphs_.push_back(std::move(paragraph_));
    paragraph_ = TRichParagraph{};
  }

  const std::string& in_;
  const TSkinFont base_;
  std::size_t pos_ = 0;
  TState state_;
  std::vector<TState> stack_;
  // Open groups that were counted and not saved on the stack.
  std::size_t overflow_ = 0;
  bool groupStart_ = false;
  int fallbackLeft_ = 0;
  std::vector<std::optional<std::int32_t>> colors_;
  std::int32_t color_ = 0;
  bool colorStarted_ = false;
  TRichParagraph paragraph_;
  std::vector<TRichParagraph> paragraphs_;
};

// Makes one paragraph per line, taking CR LF as a single break. An empty line gives a paragraph
// without runs. A break at the very end adds no extra paragraph.
std::vector<TRichParagraph> PlainParagraphs(const std::string& text, const TSkinFont& base) {
  std::vector<TRichParagraph> out;
  std::string line;
  auto add = [&] {
    TRichParagraph p;
    if (!line.empty()) p.Runs.push_back(TRichRun{line, base, false, false});
    out.push_back(std::move(p));
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      add();
    } else {
      line += c == '\t' ? ' ' : c;
    }
  }
  if (!line.empty()) add();
  return out;
}

}  // namespace

bool LooksLikeRtf(const std::string& bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t')) ++i;
  // A text shorter than the signature, or made only of blanks, compares as unequal and does not
  // throw, since i is at most the size.
  return bytes.compare(i, 5, "{\\rtf") == 0;
}

std::vector<TRichParagraph> ParseRtf(const std::string& bytes, const TSkinFont& base) {
  if (!LooksLikeRtf(bytes)) return PlainParagraphs(bytes, base);
  return TRtfReader(bytes, base).Read();
}

}  // namespace toolkit
