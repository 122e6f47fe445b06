#pragma once
// One copy of the game per data folder: the first holds an advisory lock on
// the folder for its whole run. The kernel drops the lock when the process
// ends in any way, so a killed copy never keeps the next one out.
#include <filesystem>

namespace platform {

// Locks `folder`; false when another process holds its lock. The lock's
// descriptor is closed on exec, so no program the game starts keeps it. A folder that
// cannot be opened for the lock is no reason to refuse the start: true.
bool LockDataFolder(const std::filesystem::path& folder);

// Lets the lock go (tests).
void UnlockDataFolder();

}  // namespace platform
