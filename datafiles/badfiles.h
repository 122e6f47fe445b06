#pragma once
// Files the game writes (settings, high scores, saved games) that failed to
// load. Such a file may still hold the player's data, so the next save over it
// first moves it aside to the same name with ".bad" added instead of losing it.
#include <string>

namespace datafiles {

// Remembers that loading the file `name` (a logical name) failed.
void NoteBadFile(const std::string& name);
// Forgets `name`, after it loaded well.
void ForgetBadFile(const std::string& name);
bool IsBadFile(const std::string& name);

// Runs `read`, the reading of the file `name`: when it raises, the file is
// noted as bad and the error goes on to the caller; when it returns, the file
// is forgotten as bad. The reader changes nothing of the game before it returns.
template <typename Read>
void WatchedLoad(const std::string& name, Read&& read) {
  try {
    read();
  } catch (...) {
    NoteBadFile(name);
    throw;
  }
  ForgetBadFile(name);
}

// Called before a save over `name`: when it failed to load and is still there,
// renames it to `name` + ".bad", or, when earlier damaged copies are there, to
// the next of `name` + ".bad.2" .. ".bad.5"; with all five taken the newest
// replaces ".bad.5". EFCreateError when the rename fails, so the save does not
// go on and overwrite it.
void SetAsideBadFile(const std::string& name);
inline constexpr int MaxBadCopies = 5;
// The logical name of damaged copy number `copy` (1 .. MaxBadCopies) of `name`.
std::string BadCopyName(const std::string& name, int copy);

// Forgets every file (tests).
void ResetBadFilesState();

}  // namespace datafiles
