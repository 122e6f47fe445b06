// The run-time stand-ins: the generator, conversions and string lists behave as
// the game's text files and draws rely on.
#include <gtest/gtest.h>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/stringlist.h"
#include "platform/text.h"

using namespace platform;

// Pins exact results for the generator, number and truth-value parsing, checked arithmetic, line
// splitting and code page conversion. RandSeed is shared state that Random advances, so each
// generator test sets it before drawing. Failures are checked by exception type and, in several
// cases, by the exact message bytes in Windows-1252.
TEST(Random, KnownDrawsFromStateOne) {
  RandSeed = 1;
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random(256));
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{8, 220, 51, 69, 171, 81, 41, 95}));
}

TEST(Random, StaysBelowN) {
  RandSeed = 12345;
  // With n = 1 the only result allowed is 0. The seed is not reset between limits, so they
  // continue one sequence.
  for (std::uint32_t n : {1u, 2u, 9u, 240u, 1000000u}) {
    for (int i = 0; i < 1000; ++i) EXPECT_LT(Random(n), n);
  }
}

struct IntCase {
  const char* text;
  bool ok;
  std::int32_t value;
};

TEST(Convert, StrToIntFollowsTheRunTime) {
  // Leading blanks are accepted but trailing ones are not, and both $ and 0x introduce hex digits:
  // $1F is 31. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an
  // int.
  const IntCase cases[] = {
      {"0", true, 0},
      {"-1", true, -1},
      {" 200", true, 200},
      {"+7", true, 7},
      {"$1F", true, 31},
      {"0x10", true, 16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"200 ", false, 0},
      {"", false, 0},
      {"abc", false, 0},
      {"1.5", false, 0},
      {"-", false, 0},
      {"$", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.ok) {
      EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        // The message quotes the text exactly as passed, including the trailing blank of "200 ".
        EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' ist kein g\xFCltiger Integerwert");
      }
    }
  }
  EXPECT_EQ(StrToIntDef("abc", 999999), 999999);
}

TEST(Convert, StrToBoolAcceptsNumbersAndWords) {
  EXPECT_TRUE(StrToBool("True"));
  EXPECT_FALSE(StrToBool("false"));
  // A number counts as true unless it is 0, so the "-1" that BoolToStr writes for true reads back
  // as true.
  EXPECT_TRUE(StrToBool("5"));
  EXPECT_TRUE(StrToBool("-1"));
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_THROW(StrToBool("yes"), EConvertError);
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
}

TEST(Convert, RangeAndOverflowRaise) {
  EXPECT_EQ(RangeChecked<std::uint8_t>(255), 255);
  EXPECT_THROW(RangeChecked<std::uint8_t>(256), ERangeError);
  EXPECT_THROW(RangeChecked<std::uint8_t>(-1), ERangeError);
  // One less than the lowest 32-bit value cannot be represented, so the subtraction must throw
  // instead of wrapping.
  EXPECT_THROW(CheckedSub(std::numeric_limits<std::int32_t>::min(), 1), EIntOverflow);
  EXPECT_STREQ(ERangeError().what(),
               "Fehler bei Bereichspr\xFC"
               "fung");
}

// CR LF is one break, while LF CR is two and leaves an empty line between. A final break adds no
// extra line. The last case passes its length, 9, so that the NUL gets into the string; reading
// stops there and "b" is the last line.
TEST(StringList, SplitsAtEveryLineBreak) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {" x \r\n", {" x "}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines);
  }
}

TEST(StringList, WritesCrLfAfterEveryLineAndChecksIndexes) {
  TStringList list{"1", "", "x"};
  EXPECT_EQ(list.Text(), "1\r\n\r\nx\r\n");
  EXPECT_EQ(TStringList{}.Text(), "");
  // Three lines have indexes 0 to 2, so 3 is the first one refused.
  try {
    (void)list[3];
    ADD_FAILURE();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(),
                 "Listenindex \xFC"
                 "berschreitet das Maximum (3)");
  }
}

TEST(Text, Cp1252RoundTripsThroughUtf8) {
  // The bytes 0x80, 0x93 and 0x94 are the euro sign and curly quotes in Windows-1252 but control
  // codes in Latin-1. Each becomes three UTF-8 bytes, so copying byte values as code points would
  // fail here.
  std::string cp =
      "Gr\xF6\xDF"
      "e \x80 \x93z\x94";
  std::string utf8 = Cp1252ToUtf8(cp);
  EXPECT_EQ(utf8,
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x82\xAC \xE2\x80\x9Cz\xE2\x80\x9D");
  EXPECT_EQ(Utf8ToCp1252(utf8), cp);
  // These three bytes encode one character that the code page lacks, so a single question mark
  // replaces them.
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");
}
