#pragma once
// The start-up's looks at the machine: the system version, the display's colour
// depth and modes, and whether the user's language is German. None of them
// raises an error; a machine that lacks what one asks for gets the safe answer.
// Each probe's logic is a pure function over what the platform reports.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace datafiles {

// The system version code; Linux is none of the systems the codes name, so -1.
std::int32_t GetOSVersion();

// Bits per pixel of the display; 0 when no display can be reached.
std::uint8_t GetColorDepth();

// True when the display offers a mode of exactly width x height at the current
// bits per pixel, at any refresh rate.
bool DisplayModeAvailable(std::uint16_t width, std::uint16_t height);

// "1" when the user's locale language is German, otherwise "0".
std::string GetSystemLanguage();

// The first mode of exactly width x height at `bitsPerPixel`; nothing when the
// list is missing or has none.
std::optional<platform::DisplayModeInfo> FindDisplayMode(
    const std::optional<std::vector<platform::DisplayModeInfo>>& modes, int width, int height, int bitsPerPixel);

// "1" when the locale named by the first set one of LC_ALL, LC_MESSAGES and
// LANG (in that order) has German as its language, whatever its region.
std::string LanguageFromLocale(const std::string& lcAll, const std::string& lcMessages, const std::string& lang);

}  // namespace datafiles
