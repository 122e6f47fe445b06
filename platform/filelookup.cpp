#include "platform/filelookup.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (auto& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::vector<std::string> Components(const std::string& name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

const FileLookup::Listing& FileLookup::ListingOf(const fs::path& folder) {
  auto found = listings_.find(folder);
  if (found != listings_.end()) return found->second;
  Listing& listing = listings_[folder];
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    listing.byLowerName.emplace(Lower(entry), entry);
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
  for (const std::string& part : Components(logicalName)) {
    if (part == ".") continue;  // in no listing, but always there
    const Listing& listing = ListingOf(current);
    if (listing.names.count(part) != 0) {
      current /= part;
      continue;
    }
    auto match = listing.byLowerName.find(Lower(part));
    if (match == listing.byLowerName.end()) return false;
    current /= match->second;
  }
  return !current.empty() && fs::is_regular_file(current, ec);
}

}  // namespace platform
