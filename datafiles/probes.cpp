/*
 * Asks the machine for its display and language, and leaves the choosing to two functions that
 * work only on their arguments. When video cannot start, the depth is 0 and no mode is available.
 */
#include "datafiles/probes.h"

#include "platform/environment.h"
#include "platform/strings.h"

namespace datafiles {

std::int32_t GetOSVersion() { return -1; }

std::uint8_t GetColorDepth() {
  if (!platform::StartVideo()) return 0;
  int bits = platform::DisplayBitsPerPixel();
  // A depth that does not fit a byte becomes 0, the unknown value, instead of wrapping: 257 would
  // otherwise turn into 1.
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
  // An unknown depth must not match a mode that also reports 0 bits.
  if (!modes || bitsPerPixel <= 0) return std::nullopt;
  for (const auto& mode : *modes) {
    if (mode.Width == width && mode.Height == height && mode.BitsPerPixel == bitsPerPixel) return mode;
  }
  return std::nullopt;
}

std::string LanguageFromLocale(const std::string& lcAll, const std::string& lcMessages, const std::string& lang) {
  // The first variable that is not empty decides alone: LC_ALL "C" with LANG "de_DE" gives "0".
  const std::string& locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // "de_AT.UTF-8@euro": the language is what comes before region, code set and modifier.
  std::string language = platform::LowerCase(platform::Trim(locale.substr(0, locale.find_first_of("_.@"))));
  // glibc also knows the locale by its English name.
  return language == "de" || language == "german" ? "1" : "0";
}

}  // namespace datafiles
