#include "datafiles/badfiles.h"

#include <set>

#include "platform/errors.h"
#include "platform/files.h"

namespace datafiles {

namespace {
std::set<std::string> badFiles;
}  // namespace

void NoteBadFile(const std::string& name) { badFiles.insert(name); }

void ForgetBadFile(const std::string& name) { badFiles.erase(name); }

bool IsBadFile(const std::string& name) { return badFiles.count(name) != 0; }

std::string BadCopyName(const std::string& name, int copy) {
  return copy == 1 ? name + ".bad" : name + ".bad." + std::to_string(copy);
}

void SetAsideBadFile(const std::string& name) {
  if (!IsBadFile(name)) return;
  if (platform::FileExists(name)) {
    // The first free place; when all are taken, the last one takes the newest
    // copy, so the earliest, most likely still the player's, are kept.
    int copy = 1;
    while (copy < MaxBadCopies && platform::FileExists(BadCopyName(name, copy))) ++copy;
    if (!platform::RenameFile(name, BadCopyName(name, copy))) throw platform::EFCreateError(name);
  }
  ForgetBadFile(name);
}

void ResetBadFilesState() { badFiles.clear(); }

}  // namespace datafiles
