/*
 * Answers existence tests from folder listings kept in memory. A name whose exact path exists is
 * settled at once; otherwise it is followed part by part from the root or the current folder, each
 * step using the listing of the folder reached so far. Listings are read on first need and stay
 * until the object goes.
 */
#include "platform/filelookup.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/strings.h"

namespace platform {

namespace fs = std::filesystem;

const FileLookup::Listing& FileLookup::ListingOf(const fs::path& folder) {
  auto found = listings_.find(folder);
  if (found != listings_.end()) return found->second;
  // The entry is made before the scan, so an unreadable folder is remembered as empty and not
  // tried again. References into a std::map survive later insertions.
  Listing& listing = listings_[folder];
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // emplace leaves an existing key alone, so the first entry found wins. It copies entry, which
    // the next line moves away.
    listing.byLowerName.emplace(LowerCase(entry), entry);
    listing.names.insert(std::move(entry));
  }
  return listing;
}

bool FileLookup::FileExists(const std::string& logicalName) {
  std::string plain = logicalName;
  std::replace(plain.begin(), plain.end(), '\\', '/');
  std::error_code ec;
  const fs::path exact(plain);
  if (fs::exists(exact, ec)) return fs::is_regular_file(exact, ec);

  fs::path current = (!plain.empty() && plain[0] == '/') ? fs::path("/") : fs::path();
  for (const std::string& part : LogicalNameParts(logicalName)) {
    if (part == ".") continue;  // in no listing, but always there
    const Listing& listing = ListingOf(current);
    if (listing.names.count(part) != 0) {
      current /= part;
      continue;
    }
    auto match = listing.byLowerName.find(LowerCase(part));
    if (match == listing.byLowerName.end()) return false;
    current /= match->second;
  }
  return !current.empty() && fs::is_regular_file(current, ec);
}

}  // namespace platform
