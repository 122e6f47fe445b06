#include <fstream>
#include <iterator>
#include <string>

#include "platform/text.h"
#include "tools/kelvane-data/builder.h"

namespace kelvane_data {

namespace {

// A manual as written in assets/Info: RTF, plain ASCII with \'hh escapes; any
// UTF-8 that slipped in is converted to the game's code page all the same.
std::vector<std::uint8_t> ReadManual(const DataWriter& writer, const std::string& name) {
  const auto path = writer.Assets() / "Info" / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError(path.string() + ": missing");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.rfind("{\\rtf", 0) != 0) throw BuildError(path.string() + ": not an RTF document");
  const std::string bytes = platform::Utf8ToCp1252(text);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// The information texts and the manuals of the help page, English and German.
void BuildInfo(DataWriter& writer) {
  for (const std::string name : {"info.txt", "info1.txt"}) {
    writer.AddText("Info\\" + name, ReadAssetLines(writer, "Info/" + name));
  }
  for (const std::string name : {"manual.rtf", "manual1.rtf"}) {
    writer.AddFile("Info\\" + name, ReadManual(writer, name));
  }
}

}  // namespace kelvane_data
