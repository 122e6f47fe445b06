#include <set>

#include "tools/kelvane-data/builder.h"

namespace datagen {

namespace {

struct LanguageFile {
  const char* name;
  std::set<std::size_t> linesRead;  // the lines the game shows
};

// The start-up set: the two lines of the failed data check and the one of a
// second copy on the same data folder. The game set: the
// level label, the print-size, solution and volume texts, the high-score
// title and the information text's last line; lines 1 to 5 are not read.
const LanguageFile kLanguageFiles[] = {
    {"SPLASH.txt", {0, 1, 2}},
    {"SPLASH1.txt", {0, 1, 2}},
    {"GAME.txt", {0, 6, 7, 8, 9, 10, 11}},
    {"GAME-L1.txt", {0, 6, 7, 8, 9, 10, 11}},
};

// A language file lacking a line the game reads would fail in the game with a
// list-index error; stop the build instead, naming the file and line.
void CheckLines(const DataWriter& writer, const LanguageFile& file, const std::vector<std::string>& lines) {
  std::string path = (writer.Assets() / "Langs" / file.name).string();
  for (std::size_t line : file.linesRead) {
    if (line >= lines.size()) {
      throw BuildError(path + ":" + std::to_string(line + 1) + ": missing line (the game reads it)");
    }
    if (lines[line].empty()) {
      throw BuildError(path + ":" + std::to_string(line + 1) + ": empty line (the game shows it)");
    }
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

}  // namespace datagen
