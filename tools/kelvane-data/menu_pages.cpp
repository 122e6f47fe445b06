/*
 * Builds the menu's page files by joining one layout per page with one caption table per language.
 * The caption tables are read first, then each layout is read once and expanded against each table
 * in turn. A missing or repeated key, or a malformed caption line, stops the build with a
 * BuildError that names the source file and line.
 */
#include "tools/kelvane-data/menu_pages.h"

namespace kelvane_data::menus {

namespace {

// The pages the menu has.
constexpr int kPages[] = {1, 10, 11, 12, 20, 97, 98, 99};

// The suffix is the game's: page p in language n is "<p>-L<n>.txt".
struct Language {
  // Goes into both the caption file's name and the page file's name, so the two stay in step.
  const char* suffix;
  const char* name;
};
constexpr Language kLanguages[] = {{"", "English"}, {"-L1", "German"}};

// Only spaces and tabs: a caption keeps every other byte it was written with.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// `index` counts from 0, the message from 1: index 4 reads "file:5".
std::string Where(const std::string& file, std::size_t index) { return file + ":" + std::to_string(index + 1); }

// "{key}" on a line of its own.
bool IsKeyLine(const std::string& line) { return line.size() > 2 && line.front() == '{' && line.back() == '}'; }

}  // namespace

CaptionTable ReadCaptionTable(const std::string& file, const std::string& language,
                              const std::vector<std::string>& lines) {
  CaptionTable table{file, language, {}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // The first "=" splits the line, so "a = b=c" gives key "a" and text "b=c".
    const std::size_t equals = line.find('=');
    const std::string key = equals == std::string::npos ? "" : Trim(line.substr(0, equals));
    if (key.empty()) throw BuildError(Where(file, i) + ": not 'key = text'");
    // The text as it stands after the blanks that follow "=", so a hint keeps its "~".
    std::size_t from = equals + 1;
    while (from < line.size() && IsBlank(line[from])) ++from;
    // The text keeps its trailing blanks, and may be empty when nothing follows the "=".
    if (!table.captions.emplace(key, line.substr(from)).second) {
      throw BuildError(Where(file, i) + ": '" + key + "' is given twice");
    }
  }
  return table;
}

std::vector<std::string> ExpandLayout(const std::string& file, const std::vector<std::string>& layout,
                                      const CaptionTable& table) {
  std::vector<std::string> lines;
  lines.reserve(layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::string& line = layout[i];
    // The match is exact: an indented "{key}" or a bare "{}" is copied as plain text.
    if (!IsKeyLine(line)) {
      lines.push_back(line);
      continue;
    }
    const std::string key = line.substr(1, line.size() - 2);
    const auto caption = table.captions.find(key);
    if (caption == table.captions.end()) {
      throw BuildError(Where(file, i) + ": the caption '" + key + "' is missing from " + table.file + " (" +
                       table.language + ")");
    }
    // One line in, one line out, so line numbers in the page file match the layout's.
    lines.push_back(caption->second);
  }
  return lines;
}

std::vector<PageFile> ShippedPageFiles(const DataWriter& writer) {
  std::vector<CaptionTable> tables;
  for (const Language& language : kLanguages) {
    const std::string file = std::string("Menu/captions") + language.suffix + ".txt";
    tables.push_back(ReadCaptionTable(file, language.name, ReadAssetLines(writer, file)));
  }
  std::vector<PageFile> pages;
  for (const int page : kPages) {
    const std::string layoutFile = "Menu/layout/" + std::to_string(page) + ".txt";
    const std::vector<std::string> layout = ReadAssetLines(writer, layoutFile);
    // `tables` was filled in the order of kLanguages, so `n` picks the matching suffix.
    for (std::size_t n = 0; n < tables.size(); ++n) {
      pages.push_back(
          {page, std::to_string(page) + kLanguages[n].suffix + ".txt", ExpandLayout(layoutFile, layout, tables[n])});
    }
  }
  return pages;
}

}  // namespace kelvane_data::menus
