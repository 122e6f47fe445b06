#pragma once
// What every fuzz program shares: a private data folder made the current
// folder once per process, files written there coded as the game stores them,
// and the one rule every reader must keep: bad bytes end in one of the game's
// own errors, never in a crash or a foreign exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace fuzzing {

// Makes a fresh empty folder the current one and sets the game's file key.
// Idempotent; the folder is removed when the process ends.
void EnterScratchFolder();

// Writes `plain` coded under `logicalName`, as the game would store it,
// creating the folders of the name.
void WriteCoded(const std::string& logicalName, std::string_view plain);
void WriteCoded(const std::string& logicalName, const std::vector<std::uint8_t>& plain);
// Writes the bytes as they are, with no coding.
void WriteRaw(const std::string& logicalName, const std::vector<std::uint8_t>& bytes);

// The fuzz input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runs `read`. An error of the game's own kinds is the expected way to refuse
// bad input and gives false; anything else escapes, and libFuzzer reports it.
template <typename F>
bool Refused(F&& read) {
  try {
    read();
    return false;
  } catch (const platform::Error&) {
    return true;
  }
}

// Ends the run with a report when an invariant of a reader does not hold.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

}  // namespace fuzzing
