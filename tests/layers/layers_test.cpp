// The source folders are layers: a folder includes only the folders below it,
// so no include runs upward or in a circle, and the outside libraries' headers
// stay in platform/ and in the programs around the game (tools, tests,
// benchmarks). A new folder of sources fails here until it is given its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  std::string folder;
  std::set<std::string> below;  // the folders it may include
  bool outsideHeaders;          // may include SDL, libjpeg, CUPS... directly
};

// Lowest first: a folder names only folders above it in this list.
const std::vector<Layer> kLayers = {
    {"platform", {}, true},
    {"toolkit", {"platform"}, false},
    {"datafiles", {"platform"}, false},
    {"game", {"datafiles", "platform"}, false},
    {"graphics", {"game", "datafiles", "platform"}, false},
    {"sound", {"game", "datafiles", "platform"}, false},
    {"shell", {"graphics", "sound", "toolkit", "game", "datafiles", "platform"}, false},
    {"tools", {"graphics", "sound", "toolkit", "game", "datafiles", "platform"}, true},
    {"tests", {"tools", "shell", "graphics", "sound", "toolkit", "game", "datafiles", "platform"}, true},
    {"bench", {"tests", "tools", "shell", "graphics", "sound", "toolkit", "game", "datafiles", "platform"}, true},
};

// The outside libraries' header names (first path component or prefix).
const std::vector<std::string> kOutsidePrefixes = {"SDL",  "jpeglib", "cups/",       "cairo", "vorbis/",
                                                   "ogg/", "X11/",    "fontconfig/", "zlib"};

struct Include {
  std::string file;  // relative to the source folder
  int line;
  std::string name;  // as written between the quotes or brackets
  bool angled;
};

bool IsSource(const fs::path& p) {
  const auto ext = p.extension();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc" || ext == ".c";
}

// The top-level folders holding sources, leaving out hidden ones and build
// trees (CMake writes its own .cpp files there).
std::vector<std::string> SourceFolders(const fs::path& top) {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(top)) {
    const auto name = entry.path().filename().string();
    if (!entry.is_directory() || name.starts_with(".") || fs::exists(entry.path() / "CMakeCache.txt")) continue;
    for (const auto& f : fs::recursive_directory_iterator(entry.path())) {
      if (f.is_regular_file() && IsSource(f.path())) {
        folders.push_back(name);
        break;
      }
    }
  }
  return folders;
}

std::vector<Include> IncludesIn(const fs::path& top, const std::string& folder) {
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  for (const auto& f : fs::recursive_directory_iterator(top / folder)) {
    if (!f.is_regular_file() || !IsSource(f.path())) continue;
    std::ifstream in(f.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (std::regex_search(text, m, directive)) {
        found.push_back({fs::relative(f.path(), top).string(), line, m[2].str(), m[1].str() == "<"});
      }
    }
  }
  return found;
}

std::string FolderOf(const std::string& includeName) {
  const auto slash = includeName.find('/');
  return slash == std::string::npos ? std::string() : includeName.substr(0, slash);
}

std::string Describe(const Include& i) { return i.file + ":" + std::to_string(i.line) + ": " + i.name; }

TEST(Layers, TheListRunsFromTheBottomUp) {
  std::set<std::string> seen;
  for (const auto& layer : kLayers) {
    for (const auto& b : layer.below) EXPECT_TRUE(seen.count(b)) << layer.folder << " names " << b << " above it";
    seen.insert(layer.folder);
  }
}

TEST(Layers, EveryFolderOfSourcesHasItsPlace) {
  std::set<std::string> known;
  for (const auto& layer : kLayers) known.insert(layer.folder);
  const auto folders = SourceFolders(KELVANE_SOURCE_DIR);
  for (const auto& f : folders) EXPECT_TRUE(known.count(f)) << f << "/ is in no layer";
  EXPECT_GE(folders.size(), 8u) << "the source folder was not found";
}

TEST(Layers, IncludesRunOnlyDownward) {
  std::set<std::string> known;
  for (const auto& layer : kLayers) known.insert(layer.folder);
  std::vector<std::string> upward;
  for (const auto& layer : kLayers) {
    if (!fs::exists(fs::path(KELVANE_SOURCE_DIR) / layer.folder)) continue;
    for (const auto& i : IncludesIn(KELVANE_SOURCE_DIR, layer.folder)) {
      const auto target = FolderOf(i.name);
      if (i.angled || !known.count(target) || target == layer.folder) continue;
      if (!layer.below.count(target)) upward.push_back(Describe(i));
    }
  }
  EXPECT_TRUE(upward.empty()) << "includes of a folder not below: " << ::testing::PrintToString(upward);
}

TEST(Layers, OutsideLibrariesStayOutOfTheGameLayers) {
  std::vector<std::string> leaks;
  for (const auto& layer : kLayers) {
    if (layer.outsideHeaders || !fs::exists(fs::path(KELVANE_SOURCE_DIR) / layer.folder)) continue;
    for (const auto& i : IncludesIn(KELVANE_SOURCE_DIR, layer.folder)) {
      for (const auto& prefix : kOutsidePrefixes) {
        if (i.name.starts_with(prefix)) leaks.push_back(Describe(i));
      }
    }
  }
  EXPECT_TRUE(leaks.empty()) << "outside library headers: " << ::testing::PrintToString(leaks);
}

}  // namespace
