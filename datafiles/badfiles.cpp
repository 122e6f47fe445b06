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

void SetAsideBadFile(const std::string& name) {
  if (!IsBadFile(name)) return;
  if (platform::FileExists(name) && !platform::RenameFile(name, name + ".bad")) {
    throw platform::EFCreateError(name);
  }
  ForgetBadFile(name);
}

void ResetBadFilesState() { badFiles.clear(); }

}  // namespace datafiles
