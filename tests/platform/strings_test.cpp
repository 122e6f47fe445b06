// The shared text helpers: what counts as a blank, which bytes change case,
// and the order the sorted lists show.
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace {

using platform::CompareText;
using platform::LowerCase;
using platform::SameText;
using platform::Trim;
using platform::UpperCase;

TEST(Strings, TrimStripsControlCharactersAndSpacesAtBothEnds) {
  const struct {
    std::string in, out;
  } cases[] = {
      {" \tAnn\r\n ", "Ann"},
      {"  ", ""},
      {"", ""},
      {"A b", "A b"},                    // inner blanks stay
      {std::string("\0x\x1F", 3), "x"},  // every code up to 32 is a blank
      {"\x7F"
       "a\xA0",
       "\x7F"
       "a\xA0"},                   // DEL and the no-break space are not
      {"\xE9t\xE9", "\xE9t\xE9"},  // high bytes are letters
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << c.in;
}

TEST(Strings, OnlyAsciiLettersChangeCase) {
  EXPECT_EQ(UpperCase("MenuImage 9_z"), "MENUIMAGE 9_Z");
  EXPECT_EQ(LowerCase("Saved\\GAME.K5S"), "saved\\game.k5s");
  EXPECT_EQ(UpperCase("\xE9\xFF"), "\xE9\xFF");  // Windows-1252 letters stay as they are
  EXPECT_EQ(LowerCase("\xC9\xDE"), "\xC9\xDE");
}

TEST(Strings, SameTextIgnoresOnlyTheCaseOfAsciiLetters) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Green", "GREEN", true}, {"Green", "Greens", false}, {"", "", true}, {"\xE9", "\xC9", false},  // é and É differ
      {"a_", "A_", true},       {"[", "{", false},  // 0x5B and 0x7B are not a case pair
  };
  for (const auto& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
  EXPECT_FALSE(SameText(std::string("ab\0", 3), "ab"));  // the length counts, NULs too
}

TEST(Strings, CompareTextOrdersByLowerCase) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"apple", "Banana", -1}, {"Banana", "apple", 1},
      {"Autumn", "AUTUMN", 0}, {"Sea", "Seaside", -1},  // a prefix first
      {"_x", "a", -1},                                  // "_" (95) sorts before the lower-case letters
      {"Z", "\xE9", -1},                                // bytes compare unsigned
  };
  for (const auto& c : cases) {
    const int order = CompareText(c.a, c.b);
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
  }
}

}  // namespace
