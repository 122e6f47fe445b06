#pragma once
// The text rules the whole program shares: the length of a name field, and the
// run-time's trimming, case and comparison helpers. Case rules are plain ASCII:
// the data is Windows-1252 and the program runs in the C locale, so bytes above
// 127 never change case.
#include <cstddef>
#include <string>

namespace platform {

// Names kept in a 255-character name field (settings, puzzle, saved game, set
// and picture names) keep at most their first 255 characters.
constexpr std::size_t NameFieldLength = 255;

// `text` without its leading and trailing characters of code 32 or less
// (spaces, tabs, line ends and the other control characters).
std::string Trim(const std::string& text);

// Only A to Z (a to z) change.
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);

// Equal but for the case of A to Z.
bool SameText(const std::string& a, const std::string& b);
// Below 0, 0 or above 0 as `a` sorts before, with or after `b` with both taken
// in lower case, so "_" sorts before the letters.
int CompareText(const std::string& a, const std::string& b);

}  // namespace platform
