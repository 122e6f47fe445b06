#pragma once
// The text rules the whole program shares: the length of a name field, and the
// run-time's trimming, case and comparison helpers. Case rules are plain ASCII:
// the data is Windows-1252 and the program runs in the C locale, so bytes above
// 127 never change case.
#include <cstddef>

namespace platform {

// Names kept in a 255-character name field (settings, puzzle, saved game, set
// and picture names) keep at most their first 255 characters.
constexpr std::size_t NameFieldLength = 255;

}  // namespace platform
