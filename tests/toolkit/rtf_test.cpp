// The rich edit's RTF reader: the formatting it keeps, what it skips, a file
// as a word processor writes it, and input that is not RTF or is broken.
#include "toolkit/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using toolkit::ParseRtf;
using toolkit::TRichParagraph;
using toolkit::TSkinFont;

// Size 9, not bold, black: the look that \plain and colour index 0 are expected to bring back.
const TSkinFont kBase{9, false, 0x000000};

// Joins the runs, so a check of the text does not depend on where the formatting splits it.
std::string TextOf(const TRichParagraph& p) {
  std::string text;
  for (const auto& run : p.Runs) text += run.Text;
  return text;
}

// An empty paragraph stays as an empty string, so the number of paragraphs is compared as well.
std::vector<std::string> Texts(const std::vector<TRichParagraph>& paragraphs) {
  std::vector<std::string> out;
  for (const auto& p : paragraphs) out.push_back(TextOf(p));
  return out;
}

// The input is built from a string literal, so a case cannot hold a zero byte: the text would end
// there.
struct TextCase {
  const char* name;
  std::string rtf;
  std::vector<std::string> paragraphs;
};

// Characters above 127 are expected as single Windows-1252 bytes, such as \x80 for the euro sign.
// Where a literal is split before an "e", the split keeps that letter from being read as another
// hex digit.
TEST(RtfReader, TextOfEachParagraph) {
  const TextCase cases[] = {
      {"two paragraphs", R"({\rtf1 One\par Two\par})", {"One", "Two"}},
      {"text after the last mark", R"({\rtf1 One\par Two})", {"One", "Two"}},
      {"empty paragraph kept", R"({\rtf1 A\par\par B\par})", {"A", "", "B"}},
      {"line breaks in the source are no text", "{\\rtf1 Al\r\npha\\par}", {"Alpha"}},
      {"escaped braces and backslash", R"({\rtf1 \{a\}\\b\par})", {"{a}\\b"}},
      {"hex escapes are Windows-1252",
       R"({\rtf1 Gr\'f6\'dfe \'80\par})",
       {"Gr\xF6\xDF"
        "e \x80"}},
      {"unicode replaces its fallback", R"({\rtf1\uc1 \u8364?\u252u\par})", {"\x80\xFC"}},
      {"unicode the code page lacks shows its fallback", R"({\rtf1\uc1 x\u8721\'3fy\par})", {"x?y"}},
      {"two fallback characters", R"({\rtf1\uc2 \u228ae!\par})", {"\xE4!"}},
      {"negative unicode", R"({\rtf1 \u-4064?\par})", {"?"}},
      {"named characters",
       R"({\rtf1 \lquote a\rquote \endash \emdash \bullet\~\tab b\par})",
       {"\x91"
        "a\x92\x96\x97\x95\xA0 b"}},
      {"font, colour and style tables show nothing",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}Text\par})",
       {"Text"}},
      {"document information and generator skipped",
       R"({\rtf1{\info{\title T}{\author A}}{\*\generator Writer;}Body\par})",
       {"Body"}},
      {"unknown optional destinations skipped", R"({\rtf1{\*\shppict{\pict\pngblip 89504e47}}After\par})", {"After"}},
      {"field result shown, instruction skipped",
       R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}\par})",
       {"link"}},
      {"unknown control words skipped", R"({\rtf1\sectd\widctlpar\kerning1 Word\par})", {"Word"}},
      {"binary data skipped", "{\\rtf1 a{\\bin3 }}}b\\par}", {"ab"}},
      {"plain text reads line by line", "Line one\r\nLine two\nLine three", {"Line one", "Line two", "Line three"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Texts(ParseRtf(c.rtf, kBase)), c.paragraphs) << c.name;
  }
}

// The letters a to i each differ in look from their neighbours, so nine runs must come out. The
// settings carry on from letter to letter until something takes them back.
TEST(RtfReader, CharacterFormattingSplitsRuns) {
  const auto paragraphs = ParseRtf(
      R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}a{\b b}\i c\i0\ul d\ulnone\fs36 e\cf1 f\cf2 g\cf0 h\plain i\par})",
      kBase);
  ASSERT_EQ(paragraphs.size(), 1u);
  const auto& runs = paragraphs[0].Runs;
  // Stops the test here on a wrong count, since the indexes below would run past the end.
  ASSERT_EQ(runs.size(), 9u);
  EXPECT_EQ(runs[0].Text, "a");
  EXPECT_EQ(runs[0].Font, kBase);
  EXPECT_TRUE(runs[1].Font.Bold);
  EXPECT_FALSE(runs[2].Font.Bold);  // the group's end took the bold back
  EXPECT_TRUE(runs[2].Italic);
  EXPECT_TRUE(runs[3].Underline);
  EXPECT_FALSE(runs[3].Italic);
  EXPECT_EQ(runs[4].Font.Size, 18);  // half points
  EXPECT_FALSE(runs[4].Underline);
  EXPECT_EQ(runs[5].Font.Color, 0x0000FF);  // a TColor: blue, green, red from high to low
  // \blue128 is 0x80, and blue is the high byte.
  EXPECT_EQ(runs[6].Font.Color, 0x800000);
  EXPECT_EQ(runs[7].Font.Color, kBase.Color);  // index 0 is "auto"
  // \cf0 resets the colour alone; the size set by \fs36 is still in force.
  EXPECT_EQ(runs[7].Font.Size, 18);
  EXPECT_EQ(runs[8].Font, kBase);  // \plain
}

// The second paragraph begins left-aligned and meets \qr between its words. It must come out
// right-aligned as a whole, because the setting is taken at \par and not where the text starts.
TEST(RtfReader, ParagraphTakesTheAlignmentAndIndentInForceAtItsEnd) {
  const auto p =
      ParseRtf(R"({\rtf1\pard\qc Centred\par\pard Left\qr right after all\par\pard\li300 In\par\pard x\par})", kBase);
  ASSERT_EQ(p.size(), 4u);
  // 1 is centred and 2 is right.
  EXPECT_EQ(p[0].Alignment, 1);
  EXPECT_EQ(p[1].Alignment, 2);
  // An inch is 1440 twips and, at 96 dots, 96 pixels, so 15 twips make a pixel and 300 / 15 = 20.
  EXPECT_EQ(p[2].LeftIndent, 20);  // twips to pixels
  EXPECT_EQ(p[3].Alignment, -1);   // \pard: the edit's own alignment
  EXPECT_EQ(p[3].LeftIndent, 0);
}

TEST(RtfReader, FontSizesStayWithinDrawableLimits) {
  // The number does not fit 32 bits, so it must neither wrap round nor turn negative on its way to
  // the upper limit of 96.
  EXPECT_EQ(ParseRtf(R"({\rtf1\fs99999999999 big\par})", kBase)[0].Runs[0].Font.Size, 96);
  // \fs1 is half a point, which is raised to the lower limit of 4.
  EXPECT_EQ(ParseRtf(R"({\rtf1\fs1 tiny\par})", kBase)[0].Runs[0].Font.Size, 4);
}

// Written the way LibreOffice Writer saves a short formatted document.
TEST(RtfReader, ReadsAWordProcessorsDocument) {
  std::ifstream in(KELVANE_SOURCE_DIR "/tests/toolkit/fixtures/wordprocessor.rtf", std::ios::binary);
  // Without this check a file that cannot be opened would look like an empty document.
  ASSERT_TRUE(in);
  // The extra brackets round the first iterator keep this from being parsed as the declaration of
  // a function.
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto p = ParseRtf(rtf, kBase);
  // An ASSERT, because the lines below index four paragraphs.
  ASSERT_EQ(Texts(p), (std::vector<std::string>{"Caf\xE9 r\xE8gles", "Plain text, bold, italic, underlined and red.",
                                                "Gr\xFC\xDF"
                                                "e \x80 5 ?",
                                                "a link in an indented paragraph."}));
  EXPECT_EQ(p[0].Alignment, 1);
  EXPECT_TRUE(p[0].Runs[0].Font.Bold);
  EXPECT_EQ(p[0].Runs[0].Font.Size, 14);
  // Four formatted pieces stand between five plain ones: "Plain text, ", bold, ", ", italic, ", ",
  // underlined, " and ", red, ".". The formatted ones are therefore at the odd indexes 1, 3, 5 and
  // 7.
  ASSERT_EQ(p[1].Runs.size(), 9u);
  EXPECT_EQ(p[1].Runs[1].Text, "bold");
  EXPECT_TRUE(p[1].Runs[1].Font.Bold);
  EXPECT_TRUE(p[1].Runs[3].Italic);
  EXPECT_TRUE(p[1].Runs[5].Underline);
  EXPECT_EQ(p[1].Runs[7].Text, "red");
  EXPECT_EQ(p[1].Runs[7].Font.Color, 0x0000FF);
  EXPECT_EQ(p[2].Alignment, 2);
  EXPECT_EQ(p[2].Runs[0].Font.Size, 10);
  EXPECT_EQ(p[3].LeftIndent, 37);
  EXPECT_EQ(p[3].Runs[0].Font.Color, 0x800000);
  EXPECT_TRUE(p[3].Runs[0].Underline);
}

// A break must cost no more than the broken piece: the text read before it is kept, and the reader
// does not throw.
TEST(RtfReader, BrokenInputGivesWhatCameBeforeTheBreak) {
  // Unclosed groups, a cut escape, stray closing braces, a cut control word.
  EXPECT_EQ(Texts(ParseRtf(R"({\rtf1 {\b kept)", kBase)), std::vector<std::string>{"kept"});
  // The escape needs two hex digits and has one, so no character comes of it.
  EXPECT_EQ(Texts(ParseRtf(R"({\rtf1 a\'4)", kBase)), std::vector<std::string>{"a"});
  // Closing braces beyond the outermost group do not end the reading: "b" still joins the same
  // paragraph.
  EXPECT_EQ(Texts(ParseRtf(R"({\rtf1 a}}}}b\par})", kBase)), std::vector<std::string>{"ab"});
  EXPECT_EQ(Texts(ParseRtf(R"({\rtf1 a\)", kBase)), std::vector<std::string>{"a"});
  // The count reaches far past the end of the input, so skipping has to stop at the last byte.
  EXPECT_EQ(Texts(ParseRtf(R"({\rtf1 a\bin999999999)", kBase)), std::vector<std::string>{"a"});
  // Empty input gives no paragraph at all, not one that is empty.
  EXPECT_TRUE(ParseRtf("", kBase).empty());
}

// Bold is switched on inside 100000 open groups and " flat" follows once they are closed. A reader
// that keeps only so many levels must still count the rest, or the closing braces would end the
// wrong groups.
TEST(RtfReader, DeepNestingIsBoundedAndStillBalanced) {
  const std::size_t depth = 100000;
  std::string rtf = "{\\rtf1 " + std::string(depth, '{') + "\\b deep" + std::string(depth, '}') + " flat\\par}";
  const auto p = ParseRtf(rtf, kBase);
  ASSERT_EQ(Texts(p), std::vector<std::string>{"deep flat"});
  // The last run holds the end of " flat", whether or not the bold text before it became a run of
  // its own.
  EXPECT_FALSE(p[0].Runs.back().Font.Bold);  // every group closed again
}

// What every read gives, whatever the bytes: runs that hold text, each in
// another look than the run before it (the reader joins equal looks), sizes in
// the reader's range or the base's, colours of 24 bits or the base's, the
// known alignments, no negative indent, and no more characters than bytes.
void ExpectWellFormed(const std::vector<TRichParagraph>& paragraphs, std::size_t bytes) {
  // Counted over the whole document, for the comparison with the input's size at the end.
  std::size_t characters = 0;
  for (std::size_t n = 0; n < paragraphs.size(); ++n) {
    const TRichParagraph& p = paragraphs[n];
    SCOPED_TRACE("paragraph " + std::to_string(n));
    EXPECT_GE(p.Alignment, -1);
    EXPECT_LE(p.Alignment, 2);
    EXPECT_GE(p.LeftIndent, 0);
    for (std::size_t r = 0; r < p.Runs.size(); ++r) {
      const auto& run = p.Runs[r];
      EXPECT_FALSE(run.Text.empty()) << "run " << r;
      EXPECT_TRUE(run.Font.Size == kBase.Size || (run.Font.Size >= 4 && run.Font.Size <= 96)) << run.Font.Size;
      EXPECT_TRUE(run.Font.Color == kBase.Color || (run.Font.Color >= 0 && run.Font.Color <= 0xFFFFFF))
          << run.Font.Color;
      if (r > 0) {
        const auto& before = p.Runs[r - 1];
        // Two neighbours that agree in font, italic and underline should have been one run.
        EXPECT_FALSE(before.Font == run.Font && before.Italic == run.Italic && before.Underline == run.Underline)
            << "run " << r << " looks as the one before it";
      }
      characters += run.Text.size();
    }
  }
  // A character takes at least one byte of source, and an escape such as \'e9 takes four for one
  // character. More characters than bytes would mean that some input was read twice.
  EXPECT_LE(characters, bytes);
}

// Compares paragraph settings as well as runs. The form of std::equal with four iterators returns
// false for lists of different lengths and does not read past the shorter one.
bool SameParagraphs(const std::vector<TRichParagraph>& a, const std::vector<TRichParagraph>& b) {
  auto sameRun = [](const toolkit::TRichRun& x, const toolkit::TRichRun& y) {
    return x.Text == y.Text && x.Font == y.Font && x.Italic == y.Italic && x.Underline == y.Underline;
  };
  auto same = [&](const TRichParagraph& x, const TRichParagraph& y) {
    return x.Alignment == y.Alignment && x.LeftIndent == y.LeftIndent &&
           std::equal(x.Runs.begin(), x.Runs.end(), y.Runs.begin(), y.Runs.end(), sameRun);
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// Random bytes after the signature, random RTF words in groups that open and
// close, and random plain text: each reads into well-formed paragraphs, the
// same each time.
TEST(RtfReader, AnyBytesGiveAResult) {
  // No lone backslash or \bin: they would swallow a brace and unbalance the groups.
  static const char* const kWords[] = {"\\b ",      "\\b0 ",    "\\i ",     "\\ul ",     "\\ulnone ",
                                       "\\plain ",  "\\fs1 ",   "\\fs17 ",  "\\fs255 ",  "\\fs99999999999 ",
                                       "\\cf1 ",    "\\cf2 ",   "\\cf99 ",  "\\cf-1 ",   "\\li300 ",
                                       "\\li-300 ", "\\uc2 ",   "\\u8364?", "\\u-4064 ", "\\u",
                                       "\\'",       "\\'e9",    "\\*",      "\\par ",    "\\pard ",
                                       "\\qc ",     "\\qr ",    "\\qj ",    "\\tab ",    "\\~",
                                       "\\line ",   "\\red300", "\\green7", "\\blue255", "\\blue300",
                                       ";",         "text ",    "\\{",      "\\}",       "\r\n",
                                       "\t",        "\xE9"};
  // The plain brace is listed three times, so half of the six picks open an ordinary group and the
  // others a colour table, a font table or an optional destination.
  static const char* const kGroups[] = {"{", "{", "{", "{\\colortbl;", "{\\fonttbl ", "{\\*\\x "};
  // A fixed start gives the same inputs on each run, so a failure can be repeated.
  std::uint32_t state = 1;
  // A linear congruential generator in 32 bits that wrap round. It returns the top byte because
  // the low bits of such a generator repeat after a few steps. The first call makes the state
  // 134775814 and returns 8.
  auto next = [&state] {
    state = state * 134775813u + 1;
    return state >> 24;
  };
  // Only the first two begin with the RTF signature; the third has none in front and is meant to
  // be read as plain text.
  std::string bytes = "{\\rtf1 ", words = "{\\rtf1 ", plain;
  // Appending single characters lets zero bytes in, which a literal could not carry.
  for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(next());
  int depth = 0;
  for (int i = 0; i < 6000; ++i) {
    // The two draws are made in this order, since one declarator is finished before the next
    // begins; swapping them would change the generated input.
    const std::uint32_t kind = next() % 8, which = next();
    if (kind == 0) {
      // One kind in eight opens a group and two in eight close one, if any is open. Groups still
      // open after the loop stay open, so the end of the input may be unbalanced too.
      words += kGroups[which % std::size(kGroups)];
      ++depth;
    } else if (kind <= 2 && depth > 0) {  // closing more often keeps the groups shallow
      words += '}';
      --depth;
    } else {
      words += kWords[which % std::size(kWords)];
    }
  }
  for (int i = 0; i < 4000; ++i) plain += static_cast<char>(next());
  for (const std::string* input : {&bytes, &words, &plain}) {
    SCOPED_TRACE(input == &bytes ? "random bytes" : input == &words ? "random words" : "random plain text");
    std::vector<TRichParagraph> first;
    ASSERT_NO_THROW(first = ParseRtf(*input, kBase));
    EXPECT_FALSE(first.empty());
    ExpectWellFormed(first, input->size());
    // A difference between two reads would point to state left over from the first or to memory
    // that was never set.
    EXPECT_TRUE(SameParagraphs(first, ParseRtf(*input, kBase))) << "a second read gives other paragraphs";
  }
}

}  // namespace
