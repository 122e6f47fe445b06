#pragma once
// The menu page files from their sources: one layout per page in
// assets/Menu/layout/, whose caption lines name keys, and one caption table
// per language (assets/Menu/captions*.txt). Both formats: assets/Menu/README.md.
#include <map>
#include <string>
#include <vector>

#include "tools/kelvane-data/builder.h"

namespace kelvane_data::menus {

// One language's captions, key to the whole line the page file gets.
struct CaptionTable {
  std::string file;      // for messages, "Menu/captions-L1.txt"
  std::string language;  // for messages, "German"
  std::map<std::string, std::string> captions;
};

// The table of `lines`; BuildError naming file and line for a line that is
// neither "key = text", a comment nor blank, and for a key given twice.
CaptionTable ReadCaptionTable(const std::string& file, const std::string& language,
                              const std::vector<std::string>& lines);

// The layout with every "{key}" line replaced by the table's text; BuildError
// naming the layout's file and line, the key and the language for a key the
// table lacks.
std::vector<std::string> ExpandLayout(const std::string& file, const std::vector<std::string>& layout,
                                      const CaptionTable& table);

// One page file as the game reads it.
struct PageFile {
  int page = 0;
  std::string name;  // "10-L1.txt"
  std::vector<std::string> lines;
};

// Every page in every language, from the sources under `writer`'s assets.
std::vector<PageFile> ShippedPageFiles(const DataWriter& writer);

}  // namespace kelvane_data::menus
