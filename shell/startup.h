#pragma once
// The start-up's first steps, up to and including the data-file check: probe
// the machine, set the defaults, seed the generator, set the file key, make
// DATAS beside the program the current folder, read FIRSTINT.CFG (or take the
// language from the locale), load the start-up texts and check the data files.
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace shell {

// True when the start-up may go on to the loading picture and the main window.
// False when the program must end now with `exitCode`: 0 after a failed
// data-file check (its message was shown), 1 after an error shown in the error
// box. No window has been opened either way.
bool RunStartupChecks(int& exitCode);

// The same, with the data folder looked for beside `programFolder`.
bool RunStartupChecksIn(const std::filesystem::path& programFolder, int& exitCode);

// The generator's start value: the milliseconds since midnight, universal time.
std::uint32_t TimeOfDaySeed(std::chrono::system_clock::time_point now);

}  // namespace shell
