#pragma once
// What the menu pages do: each page's start action, its button actions, its
// list clicks and the track bar, registered in the pages' action table. The
// options page is in shell/options.h; this module holds the other pages.
#include <cstdint>
#include <functional>
#include <string>

namespace shell {

// The name stored when the player typed none.
inline constexpr const char* DefaultPlayerName = "John Doe";

// Print page, Label1: game text 6, the size, "%".
std::string PrintSizeCaption(int percent);

// Registers every page's actions and the track bar's handler.
void InstallPageActions();

}  // namespace shell
