// kelvane-data OUT: builds the game's DATAS folder from assets/ and from code.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/kelvane-data/builder.h"

#ifndef KELVANE_ASSETS_DIR
#define KELVANE_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
  std::string assets = KELVANE_ASSETS_DIR;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      assets = argv[++i];
    } else {
      out = argv[i];
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: kelvane-data [--assets DIR] OUT\n");
    return 2;
  }
  try {
    datagen::DataWriter writer(out, assets);
    datagen::BuildTexts(writer);
    datagen::BuildPuzzles(writer);
    datagen::BuildSounds(writer);
    datagen::BuildMusic(writer);
    datagen::BuildSplash(writer);
    datagen::BuildMenus(writer);
    datagen::BuildArt(writer);
    datagen::BuildInfo(writer);
    writer.AddFolder("SAVED");
    writer.WriteFileList();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvane-data: %s\n", e.what());
    return 1;
  }
  return 0;
}
