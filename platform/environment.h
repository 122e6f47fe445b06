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

// Makes `folder` the current folder; EInOutError when it cannot.
void SetCurrentFolder(const std::filesystem::path& folder);

}  // namespace platform
