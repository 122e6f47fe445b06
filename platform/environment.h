#pragma once
// What the program learns from the process it runs in: environment variables,
// its own folder, and the current folder it works in.
#include <filesystem>
#include <string>

namespace platform {

// The variable's value; empty when it is not set.
std::string EnvironmentVariable(const std::string& name);

// The folder the running program's file is in.
std::filesystem::path ProgramFolder();

// The user's home folder: HOME, or where HOME is unset or empty, the user
// database's entry for this user; empty when neither gives one.
std::filesystem::path HomeFolder();

// Makes `folder` the current folder; EInOutError when it cannot.
void SetCurrentFolder(const std::filesystem::path& folder);

}  // namespace platform
