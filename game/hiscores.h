#pragma once
// The high-score list: the ten best times of each of the six levels, kept in
// memory while the program runs and in the coded file HISCORE.TXT between runs,
// and the two menu texts that follow the level chooser.
#include <cstdint>
#include <string>

#include "platform/stringlist.h"

namespace game {

constexpr int HiScoreLevels = 6;
constexpr int HiScorePlaces = 10;
constexpr int HiScoreLines = HiScoreLevels * HiScorePlaces;

// 60 empty places.
platform::TStringList EmptyHiScores();

// The high-score module's variables at their program-start values.
struct THiScoresVars {
  // Line 10 * level + place - 1: "-" for an empty place, else "hh:mm:ss - name".
  // Until a good file is read the list holds empty places, so a failed load
  // leaves a list the game can still file times into.
  platform::TStringList HiScores = EmptyHiScores();
};

extern THiScoresVars HiScoresVars;

inline platform::TStringList& HiScores = HiScoresVars.HiScores;

// Reads HISCORE.TXT when it exists, else starts with 60 empty places. A file
// that lacks one of the 60 places or holds a time that does not read raises
// its error and leaves the list as it was.
void LoadHiScores();
// Writes the list to HISCORE.TXT.
void SaveHiScores();
// Files PlayTimeMs with PlayerName into the list of Level; true when it took
// first place.
bool InsertHiScore();

// "hh:mm:ss" of a time in whole seconds.
std::string HiScoreTimeText(std::uint32_t secs);
// The high-score table of one level and the level caption, as the labels show them.
std::string HiScoreTable(int level);
std::string LevelCaption(int level);

// Writes HiScoreTable(ShownLevel) into Label3.
void ShowHiScores();
// Writes LevelCaption(ShownLevel) into Label5 and empties Label6.
void ShowLevelCaption();

void ResetHiScoresState();

}  // namespace game
