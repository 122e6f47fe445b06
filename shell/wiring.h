#pragma once
// Connects the shell's calls to the routines of the other subsystems.
namespace shell {

void InstallSubsystems();

}  // namespace shell
