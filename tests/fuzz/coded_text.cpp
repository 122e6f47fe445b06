// The decoding and line splitting every coded text file goes through. The input
// is the plain text; it is stored coded, read back with the game's reader, and
// the lines must hold no line break or byte 0, lose nothing before the first
// byte 0, and survive a save and a second read unchanged.
#include <string>

#include "datafiles/encrypt.h"
#include "platform/stringlist.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

const std::string Name = "Langs\\FUZZ.txt";

// The text up to the first byte 0 with every line break made CR LF and one
// ending the last line: what the lines must give back.
std::string Normalised(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += c;
    }
  }
  if (!out.empty() && !out.ends_with("\r\n")) out += "\r\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::EnterScratchFolder();
  const std::string_view plain = fuzzing::AsText(data, size);
  fuzzing::WriteCoded(Name, plain);

  platform::TStringList lines;
  datafiles::LoadCodedStrings(Name, datafiles::CodeDecode, datafiles::FileKey, lines);
  for (const auto& line : lines.Lines()) {
    fuzzing::Check(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos, "a line holds a break");
  }
  fuzzing::Check(lines.Text() == Normalised(plain), "the lines differ from the text");

  datafiles::SaveCodedStrings(Name, datafiles::CodeEncode, datafiles::FileKey, lines);
  platform::TStringList again;
  datafiles::LoadCodedStrings(Name, datafiles::CodeDecode, datafiles::FileKey, again);
  fuzzing::Check(again == lines, "a save and a read changed the lines");
  return 0;
}
