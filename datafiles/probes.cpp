#include "datafiles/probes.h"

#include "platform/environment.h"

namespace datafiles {

namespace {

std::string LowerAscii(std::string s) {
  for (auto& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string Trimmed(const std::string& s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::int32_t GetOSVersion() { return -1; }

std::uint8_t GetColorDepth() {
  if (!platform::StartVideo()) return 0;
  int bits = platform::DisplayBitsPerPixel();
  return bits > 0 && bits <= 255 ? static_cast<std::uint8_t>(bits) : 0;
}

bool DisplayModeAvailable(std::uint16_t width, std::uint16_t height) {
  if (!platform::StartVideo()) return false;
  return FindDisplayMode(platform::DisplayModes(), width, height, platform::DisplayBitsPerPixel()).has_value();
}

std::string GetSystemLanguage() {
  return LanguageFromLocale(platform::EnvironmentVariable("LC_ALL"), platform::EnvironmentVariable("LC_MESSAGES"),
                            platform::EnvironmentVariable("LANG"));
}

std::optional<platform::DisplayModeInfo> FindDisplayMode(
    const std::optional<std::vector<platform::DisplayModeInfo>>& modes, int width, int height, int bitsPerPixel) {
  if (!modes || bitsPerPixel <= 0) return std::nullopt;
  for (const auto& mode : *modes) {
    if (mode.Width == width && mode.Height == height && mode.BitsPerPixel == bitsPerPixel) return mode;
  }
  return std::nullopt;
}

std::string LanguageFromLocale(const std::string& lcAll, const std::string& lcMessages, const std::string& lang) {
  const std::string& locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // "de_AT.UTF-8@euro": the language is what comes before region, code set and modifier.
  std::string language = LowerAscii(Trimmed(locale.substr(0, locale.find_first_of("_.@"))));
  // glibc also knows the locale by its English name.
  return language == "de" || language == "german" ? "1" : "0";
}

}  // namespace datafiles
