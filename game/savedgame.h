#pragma once
// Saved games: the whole game in play written to the coded text file
// "SAVED\" + name + ".G" + MaxIndex at shutdown and read back at start-up.
#include <string>

namespace game {

// "SAVED\" + name + ".G" + maxIndex.
std::string SavedGameFileName(const std::string& name, int maxIndex);

// Writes the game in play, creating SAVED\ when it is missing. A file of that
// name that failed to load is first moved aside to the same name + ".bad".
void SaveGame(const std::string& name);

// Reads the saved game of the current board size when it exists and makes it
// the game in play; does nothing when it does not exist. A file that cannot be
// read or is malformed raises its error with the game in play unchanged.
void LoadGame(const std::string& name);

}  // namespace game
