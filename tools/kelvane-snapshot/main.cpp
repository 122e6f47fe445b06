// kelvane-snapshot: renders a game's scene headless into a PNG file.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "platform/png.h"
#include "platform/text.h"
#include "tools/kelvane-snapshot/snapshot.h"

namespace fs = std::filesystem;

namespace {

// The DATAS folder beside the program, as the game finds its own.
fs::path DefaultDataFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path("DATAS") : self.parent_path() / "DATAS";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const snapshot::TCommandLine cl = snapshot::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // The output is named from where the tool was started; the game reads from its data folder.
    const fs::path output = fs::absolute(cl.Output);
    fs::current_path(cl.DataFolder.empty() ? DefaultDataFolder() : fs::path(cl.DataFolder));
    const auto png = platform::EncodePng(snapshot::RenderSnapshot(cl.Request));
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + output.string());
  } catch (const std::exception& e) {
    // The game's messages are Windows-1252; the terminal wants UTF-8.
    std::fprintf(stderr, "kelvane-snapshot: %s\n%s", platform::Cp1252ToUtf8(e.what()).c_str(), snapshot::Usage);
    return 1;
  }
  return 0;
}
