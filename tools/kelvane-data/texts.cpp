#include <cctype>
#include <set>

#include "platform/strings.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

namespace {

struct LanguageFile {
  const char* name;
  std::set<std::size_t> linesRead;   // the lines the game shows
  std::set<std::size_t> linesEmpty;  // lines the game reads that may be empty (then left out)
};

// The start-up set: the two lines of the failed data check and the one of a
// second copy on the same data folder. The game set: the
// level label, the print-size, solution and volume texts, the high-score
// title, the information text's last line and the print dialog's words (its
// title, labels, buttons and the PDF file destination); lines 1 to 5 are not
// read. The printed page's footer, the game's name and version, may be empty.
const LanguageFile kLanguageFiles[] = {
    {"SPLASH.txt", {0, 1, 2}, {}},
    {"SPLASH1.txt", {0, 1, 2}, {}},
    {"GAME.txt", {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {19}},
    {"GAME-L1.txt", {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {19}},
};

// A web address in a domain kept for examples is a placeholder, never a text
// to print on the player's page.
bool IsPlaceholderAddress(const std::string& text) {
  const std::string lower = platform::LowerCase(text);
  for (const char* domain : {".example", "example.com", "example.org", "example.net"}) {
    if (lower.find(domain) != std::string::npos) return true;
  }
  return false;
}

// A language file lacking a line the game reads would fail in the game with a
// list-index error; stop the build instead, naming the file and line.
void CheckLines(const DataWriter& writer, const LanguageFile& file, const std::vector<std::string>& lines) {
  std::string path = (writer.Assets() / "Langs" / file.name).string();
  auto where = [&](std::size_t line) { return path + ":" + std::to_string(line + 1) + ": "; };
  for (std::size_t line : file.linesRead) {
    if (line >= lines.size()) throw BuildError(where(line) + "missing line (the game reads it)");
    if (lines[line].empty()) throw BuildError(where(line) + "empty line (the game shows it)");
  }
  for (std::size_t line : file.linesEmpty) {
    if (line >= lines.size()) throw BuildError(where(line) + "missing line (the game reads it; it may be empty)");
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (IsPlaceholderAddress(lines[line]))
      throw BuildError(where(line) + "a placeholder address: '" + lines[line] + "'");
  }
}

}  // namespace

// The language texts come as written in assets/Langs (UTF-8), coded as Windows-1252.
void BuildTexts(DataWriter& writer) {
  for (const LanguageFile& file : kLanguageFiles) {
    std::vector<std::string> lines = ReadAssetLines(writer, std::string("Langs/") + file.name);
    CheckLines(writer, file, lines);
    writer.AddText(std::string("Langs\\") + file.name, lines);
  }
}

}  // namespace kelvane_data
