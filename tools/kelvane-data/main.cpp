// kelvane-data OUT: builds the game's DATAS folder from assets/ and from code.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/kelvane-data/builder.h"

#ifndef KELVANE_ASSETS_DIR
#define KELVANE_ASSETS_DIR "assets"
#endif

// Returns 2 when OUT is not given, 1 when a build step throws and 0 on success.
int main(int argc, char** argv) {
  std::string assets = KELVANE_ASSETS_DIR;
  std::string out;
  // The last plain argument wins as OUT.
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
    // One writer serves all the steps, since it collects the names for the list.
    kelvane_data::DataWriter writer(out, assets);
    kelvane_data::BuildTexts(writer);
    kelvane_data::BuildPuzzles(writer);
    kelvane_data::BuildSounds(writer);
    kelvane_data::BuildMusic(writer);
    kelvane_data::BuildSplash(writer);
    kelvane_data::BuildMenus(writer);
    kelvane_data::BuildArt(writer);
    kelvane_data::BuildInfo(writer);
    writer.AddFolder("SAVED");
    // Names added after this call would be absent from the list.
    writer.WriteFileList();
  } catch (const std::exception& e) {
    // For a BuildError the text already names the file at fault.
    std::fprintf(stderr, "kelvane-data: %s\n", e.what());
    return 1;
  }
  return 0;
}
