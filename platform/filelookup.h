#pragma once
// Many existence tests in one go, as the data-file check makes: the answer is
// FileExists's, found the way DiskPath finds a name (the exact entry, else the
// first that matches ignoring case), but each folder is listed only once, so
// thousands of names cost thousands of lookups rather than folder scans.
// Meant for one pass: a folder changed meanwhile is not seen again.
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

class FileLookup {
 public:
  bool FileExists(const std::string& logicalName);

 private:
  struct Listing {
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::string> byLowerName;  // the first entry of each spelling
  };
  const Listing& ListingOf(const std::filesystem::path& folder);

  std::map<std::filesystem::path, Listing> listings_;
};

}  // namespace platform
