#include "tools/kelvane-data/builder.h"

namespace datagen {

// The language texts come as written in assets/Langs (UTF-8), coded as Windows-1252.
void BuildTexts(DataWriter& writer) {
  for (const char* name : {"SPLASH.txt", "SPLASH1.txt", "GAME.txt", "GAME-L1.txt"}) {
    writer.AddText(std::string("Langs\\") + name, ReadAssetLines(writer, std::string("Langs/") + name));
  }
}

}  // namespace datagen
